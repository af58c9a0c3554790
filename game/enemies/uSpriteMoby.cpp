#include "game/enemies/uSpriteMoby.h"

#include "engine/core/Rounding.h"
#include "game/effects/uAutoShadow.h"
#include "game/effects/uAutoWaterSplash.h"
#include "game/scenery/uScenary.h"
#include "game/shell/GameWorld.h"

namespace tw {

namespace {
constexpr float UnderWater = 60; // starts this far under the water line
constexpr float GoneX = -60;
// The water at the ground line scrolls twice the world's scroll step (as this creature sees it).
constexpr float WaterScroll = 2;
constexpr float CheckInterval = 0.1f;
// As the land mine's trigger: a draw below the creature's x under this makes it leap.
constexpr int32_t LeapRange = 30;
constexpr float RiseSpeed = -100, LeapSpeed = -200; // under water, then in the air
constexpr int32_t SubmergedImage = 17;
constexpr uint32_t SubmergedColor = 0x402020FF; // a faint blue shape under the water
constexpr uint32_t White = 0xFFFFFFFF;
// The splash stands this far right of the creature's middle, under its tail.
constexpr float SplashOffset = 20;
} // namespace

TKxMoby::TKxMoby(TVantaSprite& Engine, TVantaAnimationList* AnimList) : TKxEnemy(Engine, AnimList) {
    SetImage(ListImage(SubmergedImage)); // a still picture until it surfaces
    SetAnimX(EnemyEntryX);
    SetAnimY(UnderWater);
    Lift = -6;
    ContactDamage = 20;
    WaterOnly = true;
}

void TKxMoby::DoMove(float Lag) {
    if (Game().GameScenary->Moon) { // no sea on the Moon
        Visible = false;
        Killed = false;
        Kill();
        return;
    }
    TKxEnemy::DoMove(Lag);
    SetAnimX(AnimX - Engine.DeltaX * WaterScroll);
    if (AnimX < GoneX) Kill();

    if (Leaping) {
        VelY = Altitude < 0 ? RiseSpeed : LeapSpeed;
    } else {
        CheckTimer += Lag;
        if (CheckTimer > CheckInterval) {
            CheckTimer = 0;
            Leaping = Game().Random.Random(static_cast<int32_t>(Round(AnimX))) < LeapRange;
        }
    }

    if (Altitude >= 0) {
        if (PlayerCount == 0) { // breaking the surface
            SetPlayerCount(1);
            PlayAnimation(0);
            SetColor(White);
            Game().SplashDevice->Spawn(AnimX + SplashOffset + static_cast<float>(ImageWidth()) / 2, 1, 1);
        }
    } else {
        SetColor(SubmergedColor);
    }
    if (Altitude > 0) Game().ShadowDevice->Add(this, 0, 0);
}

} // namespace tw
