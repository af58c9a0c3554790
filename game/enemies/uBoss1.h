#pragma once
// The first boss, at the end of the Earth stage: it flies in, then fires and follows the
// player's height. Only charged shots on its top 80 rows hurt it; after five it sinks for four
// seconds in a chain of blasts and is gone.

#include "game/enemies/uSpriteEnemy.h"

#include <cstdint>

namespace tw {

class TKxBoss : public TKxEnemy {
public:
    TKxBoss(TVantaSprite& Engine, TVantaAnimationList* AnimList);

    float FireTimer = 0; // seconds since the last shot; while dying, since the last blast
    int32_t HitPoints = 5;
    bool Destroyed = false; // the dying sequence runs
    float DyingTime = 0;    // seconds since Destroyed was set

    void Kill() override;
    void DoCollision(TSprite& Other, int32_t HitX, int32_t HitY) override;
    void DoMove(float Lag) override;
};

} // namespace tw
