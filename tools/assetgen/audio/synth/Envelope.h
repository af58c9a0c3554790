#pragma once
// Envelopes: the ADSR shape of a played note, and free breakpoint curves for pitch sweeps,
// filter sweeps and the level of a sound effect layer.

#include <initializer_list>
#include <vector>

namespace tw::audiogen {

struct Adsr {
    float Attack = 0.005f; // seconds from 0 to full level
    float Decay = 0.1f;    // seconds from full level down to the sustain level
    float Sustain = 1.0f;  // level held while the note is down
    float Release = 0.05f; // seconds from the level at note-off down to silence

    // Level at `t` seconds after the note starts, for a note held `gate` seconds.
    float Level(double t, double gate) const;
    // Seconds from the start until the note is silent.
    double Length(double gate) const { return gate + Release; }

private:
    float Held(double t) const;
};

// Piecewise curve through (time, value) points; holds the first and last values outside them.
class Curve {
public:
    struct Point {
        double Time;
        float Value;
    };

    Curve() = default;
    Curve(std::initializer_list<Point> points);
    explicit Curve(float constant) : points_{{0.0, constant}} {}

    float At(double t) const;    // linear between points
    float AtExp(double t) const; // geometric between points: even steps in pitch or cutoff
    double End() const { return points_.empty() ? 0.0 : points_.back().Time; }
    bool Empty() const { return points_.empty(); }

private:
    // The segment holding `t` and how far along it `t` lies.
    struct Span {
        float From, To;
        double Fraction;
    };
    Span Find(double t) const;

    std::vector<Point> points_;
};

} // namespace tw::audiogen
