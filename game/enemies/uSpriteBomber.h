#pragma once
// The bomber: it flies in from the right and swerves once, up or down: kinds 0 and 1 towards
// the player when they come near it, kind 2 at random at a fixed x.

#include "game/enemies/uSpriteEnemy.h"

#include <cstdint>

namespace tw {

class TKxBomber : public TKxEnemy {
public:
    TKxBomber(TVantaSprite& Engine, TVantaAnimationList* AnimList, uint8_t Kind, int32_t DiveX, float Y);

    uint8_t Kind;  // 0 .. 2: speed, look and way of swerving
    int32_t DiveX; // it swerves once its x is below this

    void DoMove(float Lag) override;
    // A bomber the player destroyed leaves a half-size explosion.
    void Kill() override;
};

} // namespace tw
