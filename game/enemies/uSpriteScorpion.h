#pragma once
// The scorpion: it stands, walks either way or attacks, firing once at the end of each attack.
// Ordinary shots bounce off it.

#include "game/enemies/uSpriteEnemy.h"

namespace tw {

class TKxScorpion : public TKxEnemy {
public:
    TKxScorpion(TVantaSprite& Engine, TVantaAnimationList* AnimList);

    float ThinkTimer = 0; // seconds since the last choice while standing

    void DoMove(float Lag) override;
    void DoCollision(TSprite& Other, int32_t HitX, int32_t HitY) override;
};

} // namespace tw
