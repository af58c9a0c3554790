#pragma once
// Band-limited oscillators. Saw and pulse use polynomial corrections at their edges so high
// notes do not alias into a harsh whistle; noise can be held at a rate for retro crunch.

#include "tools/assetgen/audio/synth/Noise.h"

#include <cstdint>

namespace tw::audiogen {

enum class Wave { Sine, Triangle, Saw, Square, Pulse, Noise };

class Oscillator {
public:
    // `width` is the pulse's duty cycle; `seed` only matters for noise.
    explicit Oscillator(Wave wave, double phase = 0.0, float width = 0.25f, std::uint32_t seed = 1);

    // One sample at `hz`, then advances. `phaseOffset` (in cycles) is added for phase modulation.
    // Noise ignores the offset and draws a new value once per cycle; `hz` at or above the
    // sample rate gives plain white noise.
    float Next(double hz, double phaseOffset = 0.0);

private:
    Wave wave_;
    double phase_;
    float width_;
    Noise noise_;
    float held_ = 0.0f;
};

} // namespace tw::audiogen
