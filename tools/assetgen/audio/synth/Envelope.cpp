/*
 * Evaluates note envelopes and breakpoint curves. Adsr::Level takes the held level from Held and,
 * after the gate, scales the level reached at the gate by the falling release shape. Curve checks
 * its points once at construction, and Find then serves both the linear and the geometric readers
 * by binary search.
 */
#include "tools/assetgen/audio/synth/Envelope.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tw::audiogen {
namespace {

// Falls fast then settles, like a natural decay, but reaches the end exactly at x = 1.
float Fall(double x) {
    const double r = 1.0 - std::clamp(x, 0.0, 1.0);
    // The cube of the remaining distance: Fall(0) = 1, Fall(0.5) = 0.125, Fall(1) = 0.
    return static_cast<float>(r * r * r);
}

} // namespace

float Adsr::Held(double t) const {
    if (t < Attack) return static_cast<float>(t / Attack);
    const double d = t - Attack;
    if (Decay <= 0 || d >= Decay) return Sustain;
    return Sustain + (1.0f - Sustain) * Fall(d / Decay);
}

float Adsr::Level(double t, double gate) const {
    if (t < 0) return 0.0f;
    if (t < gate) return Held(t);
    if (Release <= 0) return 0.0f;
    // The release starts from the level reached at the gate: a note released halfway through its
    // attack falls from 0.5.
    return Held(gate) * Fall((t - gate) / Release);
}

Curve::Curve(std::initializer_list<Point> points) : points_(points) {
    if (points_.empty()) throw std::invalid_argument("a curve needs at least one point");
    for (std::size_t i = 1; i < points_.size(); ++i)
        if (points_[i].Time < points_[i - 1].Time)
            throw std::invalid_argument("curve points must not go back in time");
}

Curve::Span Curve::Find(double t) const {
    if (points_.empty()) return {0.0f, 0.0f, 0.0};
    if (t <= points_.front().Time) return {points_.front().Value, points_.front().Value, 0.0};
    const auto next = std::upper_bound(points_.begin(), points_.end(), t,
                                       [](double time, const Point& p) { return time < p.Time; });
    if (next == points_.end()) return {points_.back().Value, points_.back().Value, 0.0};
    const Point& a = *(next - 1);
    // Here a.Time <= t < next->Time, so the divisor is never zero, even when points repeat a time.
    return {a.Value, next->Value, (t - a.Time) / (next->Time - a.Time)};
}

float Curve::At(double t) const {
    const Span s = Find(t);
    return static_cast<float>(s.From + (s.To - s.From) * s.Fraction);
}

float Curve::AtExp(double t) const {
    const Span s = Find(t);
    if (s.From <= 0 || s.To <= 0) return static_cast<float>(s.From + (s.To - s.From) * s.Fraction);
    // Example: from 100 Hz to 400 Hz, halfway gives 100 * 4^0.5 = 200 Hz, where the linear reading
    // would give 250 Hz.
    return static_cast<float>(s.From * std::pow(static_cast<double>(s.To) / s.From, s.Fraction));
}

} // namespace tw::audiogen
