#pragma once
// An enemy's bullet: aimed once at the player (with a miss that shrinks as the accuracy grows),
// then flying straight until it hits the player or a player shot, reaches the ground or leaves
// the screen.

#include "game/player/uSprites.h"

#include <cstdint>

namespace tw {

class TKxEnemyShoot : public TKXSprite {
public:
    // Heading of a shot that is still to be aimed.
    static constexpr float NotAimed = -9999;

    // The list is the enemy-shot list: the shot shows its first image as a still picture.
    TKxEnemyShoot(TVantaSprite& Engine, TVantaAnimationList* AnimList, float Speed, float Accuracy,
                  uint32_t Color);

    float Heading = NotAimed; // radians, 0 to the right, pi/2 downwards
    float Speed;              // pixels per second
    float Accuracy;           // 1 aims exactly, 0 misses by up to 199 pixels

    void DoMove(float Lag) override;
    void DoCollision(TSprite& Other, int32_t HitX, int32_t HitY) override;

private:
    void Aim();
    void Explode(bool GroundFixed) const;
};

} // namespace tw
