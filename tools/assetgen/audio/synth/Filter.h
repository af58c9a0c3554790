#pragma once
// A state-variable filter (low, high and band pass from one structure) that stays stable
// while its cutoff sweeps, and a one-pole filter for gentle tone shaping.

namespace tw::audiogen {

enum class FilterMode { Off, LowPass, HighPass, BandPass };

class StateVariableFilter {
public:
    explicit StateVariableFilter(FilterMode mode = FilterMode::LowPass) : mode_(mode) {}

    // `q` of 0.707 is flat; higher values ring at the cutoff.
    void Tune(float cutoffHz, float q);
    float Process(float x);

private:
    FilterMode mode_;
    float k_ = 1.414f, a1_ = 1.0f, a2_ = 0.0f, a3_ = 0.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

class OnePole {
public:
    OnePole(FilterMode mode, float cutoffHz);
    float Process(float x);

private:
    FilterMode mode_;
    float coefficient_;
    float state_ = 0.0f;
};

} // namespace tw::audiogen
