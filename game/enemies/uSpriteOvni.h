#pragma once
// The saucer: it glides from one random point to the next, fires at random and, after 10 to
// 20 seconds, leaves to the left with growing speed.

#include "game/enemies/uSpriteEnemy.h"

namespace tw {

class TKxOvni : public TKxEnemy {
public:
    TKxOvni(TVantaSprite& Engine, TVantaAnimationList* AnimList, bool InSpace);

    bool InSpace;                   // chooses the space or the Earth look
    float Age = 0;                  // seconds since creation
    float LeaveTime = 0;            // seconds after which it leaves
    float TargetX = 0, TargetY = 0; // end of the current glide
    float StartX = 0, StartY = 0;   // start of the current glide
    float FireTimer = 0;            // seconds since the last firing chance
    float GlideTime = 0;            // duration of the current glide (0 before the first)
    float GlideClock = 0;           // seconds into the current glide

    void DoMove(float Lag) override;
};

} // namespace tw
