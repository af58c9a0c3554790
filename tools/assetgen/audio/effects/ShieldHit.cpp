/*
 * Builds sound effect 3 from four layers mixed together: an FM clang, a band-passed saw chopped by
 * a 35 Hz tremolo, a burst of high-passed noise and a falling thump. The sum is finished at -14 dB
 * loudness with a small, short room.
 */
#include "tools/assetgen/audio/effects/EffectParts.h"
#include "tools/assetgen/audio/effects/Effects.h"

namespace tw::audiogen {

// An energy field struck: a metallic clang with an electric crackle that buzzes out.
Mono ShieldHit() {
    // The clang's FM ratio of 1.414 is not a whole number, so its sidebands fall off the harmonic
    // series, which makes it sound like struck metal rather than a pitched note.
    std::vector<Layer> layers{
        {.Pitch = {{0.0, 880.0f}, {0.4, 820.0f}},
         .Level = {{0.0, 0.0f}, {0.002, 1.0f}, {0.08, 0.4f}, {0.4, 0.0f}},
         .FmRatio = 1.414f,
         .FmIndex = 5.0f,
         .Gain = 0.6f},
        {.Shape = Wave::Saw,
         .Pitch = {{0.0, 220.0f}, {0.3, 110.0f}},
         .Level = {{0.0, 0.0f}, {0.005, 0.8f}, {0.3, 0.0f}},
         .Filter = FilterMode::BandPass,
         .Cutoff = {{0.0, 2500.0f}, {0.3, 800.0f}},
         .Resonance = 2.0f,
         .TremoloRate = 35.0f,
         .TremoloDepth = 0.8f,
         .Gain = 0.7f},
        NoiseBurst(0.0, 0.12, FilterMode::HighPass, Curve(3500.0f), 0.5f, 37),
        Thump(0.0, 300.0f, 120.0f, 0.12, 0.5f),
    };
    return FinishEffect(RenderLayers(layers), {.LoudnessDb = -14.0f, .Room = 0.15f, .RoomSize = 0.2f});
}

} // namespace tw::audiogen
