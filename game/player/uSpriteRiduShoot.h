#pragma once
// A shot of the player: a straight flight at 640 pixels per second at the angle it was fired,
// ended at the right or top edge of the screen, at the ground, or on a hit. Scorpions and bosses
// make it ricochet unless it is charged (and the boss is in reach). A charged shot absorbs up to
// three enemy shots before it ends.

#include "game/player/uSprites.h"

#include <cstdint>

namespace tw {

class TKxRiduShoot : public TKXSprite {
public:
    // Angle in degrees, positive upwards. The creator places the shot.
    TKxRiduShoot(TVantaSprite& Engine, TVantaAnimationList* AnimList, float Angle, bool Charged);

    float ShotAngle;      // flight angle at creation, degrees, positive upwards
    int32_t HitsLeft = 0; // enemy shots a charged shot can still absorb
    bool Charged;

    void DoMove(float Lag) override;
    void DoCollision(TSprite& Other, int32_t HitX, int32_t HitY) override;

private:
    bool Ricochets(const TSprite& Other) const;
};

} // namespace tw
