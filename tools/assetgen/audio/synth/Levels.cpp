/*
 * Measures and sets the level of finished buffers: peak and RMS readings, plain gain, a memoryless
 * soft clipper and click-free fades. Each function reads or rewrites a span sample by sample.
 */
#include "tools/assetgen/audio/synth/Levels.h"

#include <algorithm>
#include <cmath>

namespace tw::audiogen {

float Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

float Rms(std::span<const float> samples) {
    if (samples.empty()) return 0.0f;
    double sum = 0.0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / samples.size()));
}

float LoudestRms(std::span<const float> samples, double windowSeconds) {
    const std::size_t window = std::max<std::size_t>(1, FramesOf(windowSeconds));
    if (samples.size() <= window) return Rms(samples);
    double sum = 0.0, loudest = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
        if (i >= window) sum -= static_cast<double>(samples[i - window]) * samples[i - window];
        // Sliding window: each square enters once and leaves window frames later, and the maximum
        // is taken only once a full window has been summed.
        if (i + 1 >= window) loudest = std::max(loudest, sum);
    }
    // Clamped at zero because the running subtraction can leave a tiny negative sum in floating
    // point.
    return static_cast<float>(std::sqrt(std::max(0.0, loudest) / window));
}

void Scale(std::span<float> samples, float gain) {
    for (float& s : samples)
        s *= gain;
}

void SoftClip(std::span<float> samples, float knee, float ceiling) {
    const float room = ceiling - knee;
    for (float& s : samples) {
        const float magnitude = std::fabs(s);
        // Above the knee the overshoot is squashed by tanh, which stays below 1, so the output
        // stays under the ceiling. Example: knee 0.8, ceiling 1.0 and input 1.0 give 0.8 + 0.2 *
        // tanh(1) ≈ 0.952.
        if (magnitude > knee) s = std::copysign(knee + room * std::tanh((magnitude - knee) / room), s);
    }
}

void FadeEnds(std::span<float> samples, double inSeconds, double outSeconds) {
    const std::size_t in = std::min(samples.size(), FramesOf(inSeconds));
    const std::size_t out = std::min(samples.size(), FramesOf(outSeconds));
    auto ramp = [](std::size_t i, std::size_t n) {
        return static_cast<float>(0.5 - 0.5 * std::cos(3.14159265358979 * (i + 0.5) / n));
    };
    for (std::size_t i = 0; i < in; ++i)
        samples[i] *= ramp(i, in);
    for (std::size_t i = 0; i < out; ++i)
        samples[samples.size() - 1 - i] *= ramp(i, out);
}

} // namespace tw::audiogen
