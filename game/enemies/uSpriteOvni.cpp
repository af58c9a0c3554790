/*
 * A flying enemy that sets its own position while it glides, moving in a straight line from its
 * start point to a random target over a random time, then picking the next. Once its leave time
 * passes it stops gliding and only accelerates leftwards until it is off screen. Every 0.3 seconds
 * it gets a one-in-seven chance to fire a slow, inaccurate shot.
 */
#include "game/enemies/uSpriteOvni.h"

#include "game/shell/GameWorld.h"

namespace tw {

namespace {
constexpr int32_t GlideWidth = 580;  // glides end anywhere from x 0 to 579
constexpr int32_t GlideHeight = 320; // and from the ground line to 319 pixels above it
constexpr float LeavingAcceleration = 75;
constexpr float FireInterval = 0.3f;
constexpr uint32_t ShotColor = 0xFFFFFFFF;
constexpr float ShotAccuracy = 0.1f;
// Its animations, by number.
constexpr int32_t Cosmo = 0, Land = 1;
} // namespace

TKxOvni::TKxOvni(TVantaSprite& Engine, TVantaAnimationList* AnimList, bool InSpace)
    : TKxEnemy(Engine, AnimList), InSpace(InSpace) {
    TRandom& random = Game().Random;
    ContactDamage = 10;
    SetPlayerCount(1);
    SetAnimY(static_cast<float>(-random.Random(GlideHeight)) - Engine.WorldY);
    SetAnimX(EnemyEntryX);
    PlayAnimation(InSpace ? Cosmo : Land);
    // Read by the header as 10 to 20 seconds.
    LeaveTime = static_cast<float>(random.Random(10) + 10);
}

void TKxOvni::DoMove(float Lag) {
    TKxEnemy::DoMove(Lag);
    TRandom& random = Game().Random;
    Age += Lag;

    if (Age > LeaveTime) {
        VelX -= LeavingAcceleration * Lag;
        if (X + static_cast<float>(ImageWidth()) < 0) Kill();
    } else if (GlideClock >= GlideTime) {
        TargetX = static_cast<float>(random.Random(GlideWidth));
        TargetY = static_cast<float>(-random.Random(GlideHeight)) - Engine.WorldY;
        StartX = AnimX;
        StartY = AnimY;
        GlideTime = static_cast<float>(random.RandomFloat() * 3 + 1);
        GlideClock = 0;
    } else {
        GlideClock += Lag;
        const float done = GlideClock / GlideTime;
        SetAnimX(StartX + (TargetX - StartX) * done);
        SetAnimY(StartY + (TargetY - StartY) * done);
    }

    FireTimer += Lag;
    if (FireTimer > FireInterval) {
        // Shot speed is 50 plus a draw below 200, so about 50 to 250 pixels per second.
        if (random.Random(7) == 0) Fire(ShotColor, static_cast<float>(50 + random.Random(200)), ShotAccuracy);
        FireTimer = 0;
    }
}

} // namespace tw
