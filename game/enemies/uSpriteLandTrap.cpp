/*
 * A hopping ground enemy: each move it scrolls with the ground, dies once left of x -40, advances
 * a bounce phase and sets its height from that phase's sine, then drops its shadow.
 */
#include "game/enemies/uSpriteLandTrap.h"

#include "game/effects/uAutoShadow.h"
#include "game/shell/GameWorld.h"

#include <cmath>
#include <numbers>

namespace tw {

namespace {
constexpr float GoneX = -40;
constexpr float HopSpeed = 160; // degrees of the bounce per second
constexpr float HopHeight = 50; // half the height of a bounce
constexpr int32_t ShadowDrop = -20, ShadowShift = 5;
} // namespace

TKxLandTrap::TKxLandTrap(TVantaSprite& Engine, TVantaAnimationList* AnimList) : TKxEnemy(Engine, AnimList) {
    SetPlayerCount(1);
    PlayAnimation("LandTrap");
    SetAnimX(EnemyEntryX);
    Lift = -6;
    ContactDamage = 10;
    HopPhase = static_cast<float>(Game().Random.RandomFloat() * 360);
    LandOnly = true;
}

void TKxLandTrap::DoMove(float Lag) {
    TKxEnemy::DoMove(Lag);
    ScrollWithGround();
    if (AnimX < GoneX) Kill();

    HopPhase += Lag * HopSpeed;
    if (HopPhase > 360) HopPhase -= 360;
    // Negative is upwards: phase 90 gives 0, the ground line, and phase 270 gives -100, the top; a
    // full bounce takes 360 / 160 = 2.25 seconds.
    SetAnimY(-HopHeight + HopHeight * std::sin(HopPhase * std::numbers::pi_v<float> / 180));

    Game().ShadowDevice->Add(this, ShadowDrop, ShadowShift);
}

} // namespace tw
