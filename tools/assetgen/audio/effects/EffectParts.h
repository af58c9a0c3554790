#pragma once
// Pieces several sound effects are built from, and the finishing every effect goes through.

#include "tools/assetgen/audio/synth/Layer.h"

#include <vector>

namespace tw::audiogen {

// A low sine whose pitch drops: the weight under a shot or an explosion.
Layer Thump(double start, float fromHz, float toHz, double length, float gain);

// Noise through a filter whose cutoff moves along `cutoff`, fading out over `length`.
Layer NoiseBurst(double start, double length, FilterMode filter, Curve cutoff, float gain,
                 std::uint32_t seed);

// An explosion: a crunchy noise blast that darkens as it dies, a thump and a rumble.
// `size` 1 is a small one; larger sizes last longer and reach lower.
std::vector<Layer> Explosion(double start, float size, std::uint32_t seed);

struct EffectMix {
    float LoudnessDb;  // RMS of the loudest 50 ms, in dB below full scale
    float Room = 0.0f; // how much reverb
    float RoomSize = 0.5f;
};

// Adds the room, trims the silent tail, smooths both ends against clicks and sets the level,
// keeping peaks below -1 dBFS.
Mono FinishEffect(Mono sound, const EffectMix& mix);

// Appends `more` to `layers`.
void Append(std::vector<Layer>& layers, const std::vector<Layer>& more);

} // namespace tw::audiogen
