#include "tools/assetgen/audio/effects/EffectParts.h"
#include "tools/assetgen/audio/effects/Effects.h"

namespace tw::audiogen {

// The plunge (a hollow bloop and a rush of spray), then droplets falling back.
Mono WaterSplash() {
    std::vector<Layer> layers{
        {.Pitch = {{0.0, 520.0f}, {0.07, 170.0f}}, .Level = {{0.0, 0.0f}, {0.004, 0.9f}, {0.09, 0.0f}}},
        NoiseBurst(0.0, 0.55, FilterMode::BandPass, {{0.0, 1400.0f}, {0.08, 3200.0f}, {0.55, 900.0f}}, 1.0f,
                   17),
        NoiseBurst(0.02, 0.3, FilterMode::HighPass, Curve(6000.0f), 0.35f, 19),
    };
    // Droplets: tiny rising blips, scattered the way spray lands.
    struct Drop {
        double At;
        float Hz;
    };
    for (const Drop drop : {Drop{0.14, 1300.0f},
                            {0.21, 1900.0f},
                            {0.26, 1550.0f},
                            {0.34, 2300.0f},
                            {0.41, 1700.0f},
                            {0.52, 2100.0f}})
        layers.push_back({.Start = drop.At,
                          .Pitch = {{0.0, drop.Hz}, {0.035, drop.Hz * 1.8f}},
                          .Level = {{0.0, 0.0f}, {0.002, 0.3f}, {0.04, 0.0f}}});
    return FinishEffect(RenderLayers(layers), {.LoudnessDb = -16.0f, .Room = 0.25f, .RoomSize = 0.4f});
}

} // namespace tw::audiogen
