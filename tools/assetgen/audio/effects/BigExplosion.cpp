#include "tools/assetgen/audio/effects/EffectParts.h"
#include "tools/assetgen/audio/effects/Effects.h"

namespace tw::audiogen {

// A large blast: a deeper, longer roar with a second burst and debris crackling as it fades.
Mono BigExplosion() {
    std::vector<Layer> layers = Explosion(0.0, 2.2f, 7);
    Append(layers, Explosion(0.12, 1.3f, 8));
    layers.push_back({.Start = 0.2,
                      .Shape = Wave::Noise,
                      .Seed = 9,
                      .Pitch = Curve(60.0f),
                      .Level = {{0.0, 0.0f}, {0.05, 0.35f}, {0.9, 0.0f}},
                      .Filter = FilterMode::BandPass,
                      .Cutoff = Curve(2500.0f),
                      .Resonance = 1.5f});
    return FinishEffect(RenderLayers(layers), {.LoudnessDb = -11.0f, .Room = 0.3f, .RoomSize = 0.6f});
}

} // namespace tw::audiogen
