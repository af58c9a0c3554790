#pragma once
// The fuel canister: it enters from beyond the right edge, scrolls with the ground and is
// collected by the player (who sets Taken). A canister that would land on water is dropped at
// once. Its companion picture stays on screen until the canister has scrolled off.

#include "game/player/uSprites.h"

namespace tw {

class TKxFuel : public TKXSprite {
public:
    TKxFuel(TVantaSprite& Engine, TVantaAnimationList* AnimList);

    bool Taken = false; // collected, or dropped over water; never cleared

    void DoMove(float Lag) override;
    void Draw() override;
};

} // namespace tw
