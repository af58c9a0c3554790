/*
 * Builds the charged shot from layers timed around one release moment. A resonant, tremolo-whirred
 * saw climbs from 180 to 1100 Hz. At the release a falling square tone, a low-passed noise burst
 * and a thump begin together. FinishEffect then adds room and sets the loudness.
 */
#include "tools/assetgen/audio/effects/EffectParts.h"
#include "tools/assetgen/audio/effects/Effects.h"

namespace tw::audiogen {

// A whirring charge that climbs, then a heavy blast that falls: weightier than the normal shot.
Mono ChargedShot() {
    // Shared so the charge's end and the blast's start line up; the charge level peaks at 0.31 s
    // and reaches zero at 0.34 s.
    constexpr double kRelease = 0.32;
    // The blast layers all start at kRelease.
    std::vector<Layer> layers{
        {.Shape = Wave::Saw,
         .Pitch = {{0.0, 180.0f}, {kRelease, 1100.0f}},
         .Level = {{0.0, 0.0f}, {0.05, 0.25f}, {kRelease - 0.01, 0.6f}, {kRelease + 0.02, 0.0f}},
         .Filter = FilterMode::LowPass,
         .Cutoff = {{0.0, 800.0f}, {kRelease, 6000.0f}},
         .Resonance = 3.0f,
         .TremoloRate = 28.0f,
         .TremoloDepth = 0.6f,
         .Gain = 0.7f},
        {.Start = kRelease,
         .Shape = Wave::Square,
         .Pitch = {{0.0, 1000.0f}, {0.3, 70.0f}},
         .Level = {{0.0, 0.0f}, {0.003, 1.0f}, {0.1, 0.6f}, {0.42, 0.0f}},
         .Filter = FilterMode::LowPass,
         .Cutoff = {{0.0, 7000.0f}, {0.4, 500.0f}},
         .Gain = 0.55f},
        NoiseBurst(kRelease, 0.35, FilterMode::LowPass, {{0.0, 8000.0f}, {0.35, 600.0f}}, 0.6f, 29),
        Thump(kRelease, 160.0f, 40.0f, 0.4, 1.0f),
    };
    // Set 2 dB quieter than the big explosion's -11.
    return FinishEffect(RenderLayers(layers), {.LoudnessDb = -13.0f, .Room = 0.25f, .RoomSize = 0.5f});
}

} // namespace tw::audiogen
