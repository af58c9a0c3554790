/*
 * Produces one sample per call to Next from a phase in cycles kept in [0, 1). Sine and triangle
 * read the phase plus the offset directly. Saw and pulse subtract polynomial corrections within
 * one step of each jump. Noise holds a value from the Noise generator until the phase wraps.
 */
#include "tools/assetgen/audio/synth/Oscillator.h"

#include "tools/assetgen/audio/synth/Signal.h"

#include <cmath>

namespace tw::audiogen {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Residual that turns a naive step at phase 0 into a band-limited one.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double phase) {
    return phase - std::floor(phase);
}

} // namespace

Oscillator::Oscillator(Wave wave, double phase, float width, std::uint32_t seed)
    : wave_(wave), phase_(Wrap(phase)), width_(width), noise_(seed) {
    if (wave_ == Wave::Square) width_ = 0.5f;
}

float Oscillator::Next(double hz, double phaseOffset) {
    const double step = hz / kSampleRate;
    // dt is the size of the step, capped at 0.5 so that the correction windows before and after a
    // jump cannot overlap.
    const double dt = step < 0.5 ? (step < 0 ? -step : step) : 0.5;
    const double t = phase_;
    double out = 0.0;
    switch (wave_) {
    case Wave::Sine:
        out = std::sin(kTwoPi * (t + phaseOffset));
        break;
    case Wave::Triangle:
        out = 4.0 * std::fabs(Wrap(t + phaseOffset) - 0.5) - 1.0;
        break;
    case Wave::Saw:
        out = 2.0 * t - 1.0 - PolyBlep(t, dt);
        break;
    case Wave::Square:
    case Wave::Pulse:
        // The pulse rises at phase 0 and falls at width, so the second correction is shifted by
        // the width.
        out = (t < width_ ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(Wrap(t + 1.0 - width_), dt);
        break;
    case Wave::Noise:
        // A held_ of exactly 0 also forces a draw, which gives the first sample a fresh value.
        if (step >= 1.0 || t + step >= 1.0 || held_ == 0.0f) held_ = noise_.Next();
        out = held_;
        break;
    }
    // Steps stay below one cycle, so one subtraction wraps the phase.
    phase_ = t + step;
    if (phase_ >= 1.0) phase_ -= 1.0;
    // A negative frequency steps the phase backwards, so the phase is also wrapped from below.
    if (phase_ < 0.0) phase_ += 1.0;
    return static_cast<float>(out);
}

} // namespace tw::audiogen
