#include "tools/assetgen/audio/effects/EffectParts.h"
#include "tools/assetgen/audio/effects/Effects.h"

namespace tw::audiogen {

// A short, bright laser "pew": it fires many times a second, so it stays light and clean,
// and as the volume sample in the options it has to be clear at a glance.
Mono NormalShot() {
    Layer zap{.Shape = Wave::Pulse,
              .Width = 0.3f,
              .Pitch = {{0.0, 1900.0f}, {0.13, 320.0f}},
              .Level = {{0.0, 0.0f}, {0.002, 1.0f}, {0.04, 0.55f}, {0.15, 0.0f}},
              .Filter = FilterMode::LowPass,
              .Cutoff = {{0.0, 9000.0f}, {0.15, 1500.0f}},
              .Gain = 0.6f};
    Layer ring{.Pitch = {{0.0, 2600.0f}, {0.1, 900.0f}}, .Level = {{0.0, 0.0f}, {0.002, 0.5f}, {0.1, 0.0f}}};
    Layer snap = NoiseBurst(0.0, 0.025, FilterMode::HighPass, Curve(5000.0f), 0.35f, 3);
    return FinishEffect(RenderLayers({zap, ring, snap, Thump(0.0, 260.0f, 90.0f, 0.08, 0.5f)}),
                        {.LoudnessDb = -16.0f});
}

} // namespace tw::audiogen
