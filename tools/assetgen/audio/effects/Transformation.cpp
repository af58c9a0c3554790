#include "tools/assetgen/audio/effects/EffectParts.h"
#include "tools/assetgen/audio/effects/Effects.h"

namespace tw::audiogen {

// The fighter refolding itself over its 21 frames: a latch releases, servos whine up through
// a ratcheting gear train, and the new shape locks home with a clunk.
Mono Transformation() {
    constexpr double kLock = 0.92;
    auto clunk = [](double at, float hz) {
        return std::vector<Layer>{Thump(at, hz, hz * 0.5f, 0.12, 0.9f),
                                  {.Start = at,
                                   .Pitch = Curve(hz * 9.0f),
                                   .Level = {{0.0, 0.0f}, {0.002, 0.35f}, {0.15, 0.0f}},
                                   .FmRatio = 2.76f,
                                   .FmIndex = 3.0f},
                                  NoiseBurst(at, 0.04, FilterMode::BandPass, Curve(2200.0f), 0.5f, 43)};
    };
    std::vector<Layer> layers = clunk(0.0, 180.0f);
    Append(layers, clunk(kLock, 140.0f));
    // Servo: a filtered saw whose pitch climbs as the load moves, then settles.
    layers.push_back({.Start = 0.06,
                      .Shape = Wave::Saw,
                      .Pitch = {{0.0, 240.0f}, {0.45, 520.0f}, {0.8, 460.0f}},
                      .Level = {{0.0, 0.0f}, {0.06, 0.5f}, {0.75, 0.45f}, {0.86, 0.0f}},
                      .Filter = FilterMode::BandPass,
                      .Cutoff = {{0.0, 900.0f}, {0.45, 1800.0f}, {0.86, 1200.0f}},
                      .Resonance = 2.5f,
                      .Gain = 0.7f});
    // Ratchet: clicks chopped out of bright noise, quickening as the gears speed up.
    layers.push_back({.Start = 0.08,
                      .Shape = Wave::Noise,
                      .Seed = 47,
                      .Pitch = Curve(44100.0f),
                      .Level = {{0.0, 0.0f}, {0.02, 0.5f}, {0.78, 0.4f}, {0.82, 0.0f}},
                      .Filter = FilterMode::BandPass,
                      .Cutoff = Curve(3200.0f),
                      .Resonance = 1.5f,
                      .TremoloRate = 18.0f,
                      .TremoloDepth = 0.95f});
    return FinishEffect(RenderLayers(layers), {.LoudnessDb = -15.0f, .Room = 0.1f, .RoomSize = 0.2f});
}

} // namespace tw::audiogen
