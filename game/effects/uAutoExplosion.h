#pragma once
// Explosions: a device bound to the sprite engine and the explosion animations, and the
// explosion sprite it makes, which plays its animation once (the animation removes it) and,
// when fixed to the ground, drifts with the ground or the water under it.

#include "game/player/uSprites.h"

#include <cstdint>

namespace tw {

class TKxExplosion : public TKXSprite {
public:
    TKxExplosion(TVantaSprite& Engine, TVantaAnimationList* AnimList);

    bool GroundFixed = false; // scrolls with the ground

    void DoMove(float Lag) override;
};

class TKxAutoExplosionDevice {
public:
    TKxAutoExplosionDevice(TVantaSprite& Engine, TVantaAnimationList* AnimList);

    TVantaSprite* Engine;          // not owned
    TVantaAnimationList* AnimList; // not owned

    // One explosion centred on the ground position (X, Y). Kind 0 is the small blast
    // ("ExplosionA", sound 5), kind 1 the big one ("ExplosionB", sound 6).
    TKxExplosion* Spawn(int32_t Kind, uint32_t Color, float X, float Y, float ScaleX, float ScaleY,
                        bool GroundFixed);
};

} // namespace tw
