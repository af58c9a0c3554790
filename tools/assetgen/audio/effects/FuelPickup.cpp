#include "tools/assetgen/audio/effects/EffectParts.h"
#include "tools/assetgen/audio/effects/Effects.h"

namespace tw::audiogen {

// A bright rising arpeggio (C major, up to the high C) with a bell shimmer on top: a reward.
// The shimmer's modulator sits an octave below it so every partial lands on a harmonic of C.
Mono FuelPickup() {
    std::vector<Layer> layers;
    constexpr double kSpacing = 0.055;
    const float notes[] = {1046.5f, 1318.5f, 1568.0f, 2093.0f};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        layers.push_back({.Start = i * kSpacing,
                          .Shape = Wave::Pulse,
                          .Width = 0.25f,
                          .Pitch = Curve(notes[i]),
                          .Level = {{0.0, 0.0f}, {0.003, 0.6f}, {last ? 0.35 : 0.1, 0.0f}},
                          .Filter = FilterMode::LowPass,
                          .Cutoff = Curve(7000.0f),
                          .Gain = 0.6f});
    }
    layers.push_back({.Start = 3 * kSpacing,
                      .Pitch = Curve(4186.0f),
                      .Level = {{0.0, 0.0f}, {0.003, 0.3f}, {0.4, 0.0f}},
                      .FmRatio = 0.5f,
                      .FmIndex = 1.0f});
    return FinishEffect(RenderLayers(layers), {.LoudnessDb = -15.0f, .Room = 0.2f, .RoomSize = 0.2f});
}

} // namespace tw::audiogen
