#include "tools/assetgen/audio/effects/EffectParts.h"
#include "tools/assetgen/audio/effects/Effects.h"

namespace tw::audiogen {

// A small enemy popping: short and punchy, since many of them can go off together.
Mono SmallExplosion() {
    return FinishEffect(RenderLayers(Explosion(0.0, 1.0f, 5)),
                        {.LoudnessDb = -14.0f, .Room = 0.2f, .RoomSize = 0.4f});
}

} // namespace tw::audiogen
