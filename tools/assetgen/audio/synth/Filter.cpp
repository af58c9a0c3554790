/*
 * Implements both filters. The state-variable filter keeps two integrator states; Tune sets the
 * coefficients, and Process runs one shared update and returns its low, high or band output.
 * Cutoffs are clamped between 10 Hz and 0.45 of the sample rate, which keeps the tangent finite.
 */
#include "tools/assetgen/audio/synth/Filter.h"

#include "tools/assetgen/audio/synth/Signal.h"

#include <algorithm>
#include <cmath>

namespace tw::audiogen {
namespace {

constexpr float kPi = 3.14159265f;

float ClampCutoff(float hz) {
    return std::clamp(hz, 10.0f, 0.45f * kSampleRate);
}

} // namespace

void StateVariableFilter::Tune(float cutoffHz, float q) {
    const float g = std::tan(kPi * ClampCutoff(cutoffHz) / kSampleRate);
    // Q is floored at 0.1, so the damping term k is at most 10.
    k_ = 1.0f / std::max(q, 0.1f);
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

float StateVariableFilter::Process(float x) {
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    switch (mode_) {
    case FilterMode::LowPass:
        return v2;
    case FilterMode::HighPass:
        return x - k_ * v1 - v2;
    case FilterMode::BandPass:
        return v1;
    case FilterMode::Off:
        break;
    }
    return x;
}

OnePole::OnePole(FilterMode mode, float cutoffHz)
    : mode_(mode), coefficient_(1.0f - std::exp(-2.0f * kPi * ClampCutoff(cutoffHz) / kSampleRate)) {}

float OnePole::Process(float x) {
    state_ += coefficient_ * (x - state_);
    return mode_ == FilterMode::HighPass ? x - state_ : mode_ == FilterMode::LowPass ? state_ : x;
}

} // namespace tw::audiogen
