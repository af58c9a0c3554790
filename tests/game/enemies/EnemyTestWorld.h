#pragma once
// The playfield with the player's walker standing at the left edge, immortal so that
// water under it or a hit does not end the test's scene, and the ways the enemy tests touch
// sprites and steer the random generator.

#include "game/player/uSpriteRidu.h"
#include "tests/game/support/PlayfieldTestWorld.h"

#include <functional>

namespace tw::test {

class TEnemyTestWorld : public TPlayfieldTestWorld {
public:
    TEnemyTestWorld() {
        Player = new TKxRidu(Sprites(), &Components.AnimSpriteRidu);
        Player->Immortal = true;
        World.GamePlayer = Player;
    }

    TKxRidu* Player;

    // A contact as the collision pass reports it: both sides, the first with the hit point.
    static void Touch(TSprite& a, TSprite& b, int32_t hitX = 0, int32_t hitY = 0) {
        a.DoCollision(b, hitX, hitY);
        b.DoCollision(a, 0, 0);
    }

    // Puts the drawn centre of a sprite at screen (x, y); its move step must have placed its base.
    static void CentreOn(TKXSprite& s, float x, float y) {
        s.SetAnimX(x - s.BaseX - static_cast<float>(s.Width) / 2);
        s.SetAnimY(y - s.BaseY - static_cast<float>(s.Height) / 2);
    }

    // Seeds the generator with the first seed whose next draws satisfy `wanted`.
    void SeedWhere(const std::function<bool(TRandom&)>& wanted) {
        for (uint32_t seed = 0;; ++seed) {
            TRandom probe(seed);
            if (wanted(probe)) {
                World.Random.Randomize(seed);
                return;
            }
        }
    }
};

} // namespace tw::test
