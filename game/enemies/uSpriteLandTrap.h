#pragma once
// The hopping trap: it scrolls with the ground, bouncing between the ground line and 100 pixels
// above it.

#include "game/enemies/uSpriteEnemy.h"

namespace tw {

class TKxLandTrap : public TKxEnemy {
public:
    TKxLandTrap(TVantaSprite& Engine, TVantaAnimationList* AnimList);

    float HopPhase = 0; // degrees, 0 .. 360

    void DoMove(float Lag) override;
};

} // namespace tw
