#pragma once
// Sample buffers and the few unit conversions every part of the synthesiser shares.

#include <cmath>
#include <cstddef>
#include <vector>

namespace tw::audiogen {

// Every sound and song is rendered and written at this rate.
constexpr int kSampleRate = 44100;

using Mono = std::vector<float>;

struct Stereo {
    Mono Left, Right;

    Stereo() = default;
    explicit Stereo(std::size_t frames) : Left(frames), Right(frames) {}
    std::size_t Frames() const { return Left.size(); }
};

inline std::size_t FramesOf(double seconds) {
    return seconds <= 0 ? 0 : static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

// MIDI note numbers: 69 is A4 at 440 Hz, 60 is middle C.
inline double PitchToHz(double pitch) {
    return 440.0 * std::exp2((pitch - 69.0) / 12.0);
}

inline float DbToGain(float db) {
    return std::pow(10.0f, db / 20.0f);
}
inline float GainToDb(float gain) {
    return gain > 0 ? 20.0f * std::log10(gain) : -200.0f;
}

// Constant-power pan: -1 is hard left, 0 the centre, 1 hard right.
struct PanGains {
    float Left, Right;
};
inline PanGains Pan(float pan) {
    const float angle = (pan + 1.0f) * 0.25f * 3.14159265f;
    return {std::cos(angle) * 1.41421356f, std::sin(angle) * 1.41421356f};
}

} // namespace tw::audiogen
