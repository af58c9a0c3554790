#pragma once
// The jumping mine: it lies on the ground, checks ten times a second whether to go off (the
// nearer the left edge, the likelier), unfolds and then rises for good.

#include "game/enemies/uSpriteEnemy.h"

#include <cstdint>

namespace tw {

class TKxLandMine : public TKxEnemy {
public:
    TKxLandMine(TVantaSprite& Engine, TVantaAnimationList* AnimList);

    bool Triggered = false;
    float CheckTimer = 0;  // seconds since the last trigger check
    int32_t JumpSpeed = 0; // vertical speed of the jump, negative upwards

    void DoMove(float Lag) override;
};

} // namespace tw
