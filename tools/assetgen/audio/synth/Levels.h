#pragma once
// Measuring and setting the level of finished sounds.

#include "tools/assetgen/audio/synth/Signal.h"

#include <span>

namespace tw::audiogen {

float Peak(std::span<const float> samples);
float Rms(std::span<const float> samples);
// The RMS of the loudest stretch of `windowSeconds`: how loud a short sound feels.
float LoudestRms(std::span<const float> samples, double windowSeconds);

void Scale(std::span<float> samples, float gain);

// Rounds off peaks above `knee` so nothing passes `ceiling`, without memory: a looping piece
// stays seamless. Below the knee the signal is untouched.
void SoftClip(std::span<float> samples, float knee, float ceiling);

// Short raised-cosine ramps at both ends so a sound starts and stops without a click.
void FadeEnds(std::span<float> samples, double inSeconds, double outSeconds);

} // namespace tw::audiogen
