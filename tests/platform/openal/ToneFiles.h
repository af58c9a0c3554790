#pragma once
// Test support for real audio output: sine-wave files written with libsndfile into a fresh
// temporary folder, and level measurements on the interleaved stereo mix of a loopback device.

#include "tests/platform/null/TempFolder.h"

#include <cmath>
#include <numbers>
#include <sndfile.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace tw::test {

struct Tone {
    std::vector<double> Hertz; // one per channel; 0 leaves that channel silent
    double Seconds = 1.0;
    int SampleRate = 48000;
    double Amplitude = 0.5;
    int Format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
};

// Writes the tone to `path` and returns the path.
inline std::string WriteTone(const std::string& path, const Tone& tone) {
    const int channels = static_cast<int>(tone.Hertz.size());
    SF_INFO info{};
    info.samplerate = tone.SampleRate;
    info.channels = channels;
    info.format = tone.Format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) throw std::runtime_error("cannot write " + path + ": " + sf_strerror(nullptr));
    const auto frames = static_cast<size_t>(std::lround(tone.Seconds * tone.SampleRate));
    std::vector<float> samples(frames * channels);
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            samples[f * channels + c] = static_cast<float>(
                tone.Amplitude * std::sin(2 * std::numbers::pi * tone.Hertz[c] * f / tone.SampleRate));
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(frames));
    sf_close(file);
    return path;
}

// Interleaved stereo frames of a loopback mix.
struct StereoBlock {
    std::vector<float> Samples;
    int SampleRate = 48000;
    size_t Frames() const { return Samples.size() / 2; }
};

enum Side { kLeft = 0, kRight = 1 };

// Amplitude of the sinusoid at `hertz` in one side of the block (the block should hold whole
// periods of every tone it is tested for, so the tones do not leak into one another).
inline double ToneLevel(const StereoBlock& block, Side side, double hertz) {
    double s = 0, c = 0;
    for (size_t f = 0; f < block.Frames(); ++f) {
        const double phase = 2 * std::numbers::pi * hertz * f / block.SampleRate;
        s += block.Samples[2 * f + side] * std::sin(phase);
        c += block.Samples[2 * f + side] * std::cos(phase);
    }
    return 2.0 * std::hypot(s, c) / static_cast<double>(block.Frames());
}

inline double Peak(const StereoBlock& block, Side side) {
    double peak = 0;
    for (size_t f = 0; f < block.Frames(); ++f)
        peak = std::max(peak, std::fabs(double(block.Samples[2 * f + side])));
    return peak;
}

// Renders the next `seconds` of a loopback device (anything with Render and SampleRate).
template <class Loopback> StereoBlock RenderSeconds(Loopback& device, double seconds) {
    StereoBlock block;
    block.SampleRate = device.SampleRate();
    block.Samples.resize(2 * static_cast<size_t>(std::lround(seconds * block.SampleRate)));
    device.Render(block.Samples.data(), block.Frames());
    return block;
}

// A gain in hundredths of a decibel as an amplitude ratio.
inline double AmplitudeOf(int hundredthsOfDecibel) {
    return std::pow(10.0, hundredthsOfDecibel / 2000.0);
}

} // namespace tw::test
