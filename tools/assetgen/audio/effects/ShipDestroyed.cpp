#include "tools/assetgen/audio/effects/EffectParts.h"
#include "tools/assetgen/audio/effects/Effects.h"

namespace tw::audiogen {

// A big ship breaking apart: a chain of blasts over a failing engine's falling whine,
// ending in one last, deepest explosion.
Mono ShipDestroyed() {
    std::vector<Layer> layers{{.Shape = Wave::Saw,
                               .Pitch = {{0.0, 1400.0f}, {1.3, 90.0f}},
                               .Level = {{0.0, 0.0f}, {0.02, 0.35f}, {1.0, 0.2f}, {1.3, 0.0f}},
                               .Filter = FilterMode::LowPass,
                               .Cutoff = {{0.0, 5000.0f}, {1.3, 400.0f}},
                               .TremoloRate = 14.0f,
                               .TremoloDepth = 0.4f}};
    struct Blast {
        double At;
        float Size;
    };
    std::uint32_t seed = 101;
    for (const Blast blast : {Blast{0.0, 1.2f}, {0.22, 0.9f}, {0.45, 1.1f}, {0.66, 0.8f}, {0.9, 2.4f}})
        Append(layers, Explosion(blast.At, blast.Size, seed++));
    return FinishEffect(RenderLayers(layers), {.LoudnessDb = -10.0f, .Room = 0.35f, .RoomSize = 0.7f});
}

} // namespace tw::audiogen
