#pragma once
// The phantom: it fades in at a random spot, fires for a moment, fades out and shows up
// elsewhere, three to eight times. While it fades it can neither be hurt nor hurt.

#include "game/enemies/uSpriteEnemy.h"

#include <cstdint>

namespace tw {

class TKxShadow : public TKxEnemy {
public:
    // ShowTime while the phantom fades in.
    static constexpr float FadingIn = -9999;

    TKxShadow(TVantaSprite& Engine, TVantaAnimationList* AnimList);

    int32_t Appearances = 0;   // appearances left
    float ShowTime = FadingIn; // seconds of full visibility left
    float FireTimer = 0;       // seconds since the last firing chance

    // The next appearance somewhere else, or the end after the last.
    void Reappear();
    // Fully shown: the alpha of its first corner is 255.
    bool Solid() const;

    void DoMove(float Lag) override;
    void DoCollision(TSprite& Other, int32_t HitX, int32_t HitY) override;
};

} // namespace tw
