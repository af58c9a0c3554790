#pragma once
// The sea creature: a faint shape drifting under the water until it decides to leap; once it
// breaks the surface it splashes and shows itself, and it keeps rising.

#include "game/enemies/uSpriteEnemy.h"

namespace tw {

class TKxMoby : public TKxEnemy {
public:
    TKxMoby(TVantaSprite& Engine, TVantaAnimationList* AnimList);

    bool Leaping = false;
    float CheckTimer = 0; // seconds since the last leap check

    void DoMove(float Lag) override;
};

} // namespace tw
