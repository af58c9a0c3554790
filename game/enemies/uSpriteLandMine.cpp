#include "game/enemies/uSpriteLandMine.h"

#include "engine/core/Rounding.h"
#include "game/effects/uAutoShadow.h"
#include "game/shell/GameWorld.h"

namespace tw {

namespace {
constexpr float GoneX = -40;
constexpr float CheckInterval = 0.1f;
// The trigger check draws below the mine's x: a draw under this sets it off, so the chance grows
// as the mine nears the left edge and is certain from x 15 on.
constexpr int32_t TriggerRange = 15;
// The mine leaves the ground once it has unfolded this far into its opening animation.
constexpr int32_t LastGroundedFrame = 8;
constexpr int32_t ShadowDrop = -55, ShadowShift = -15;
} // namespace

TKxLandMine::TKxLandMine(TVantaSprite& Engine, TVantaAnimationList* AnimList) : TKxEnemy(Engine, AnimList) {
    SetImage(ListImage(0)); // a still picture until it is triggered
    SetAnimX(EnemyEntryX);
    Lift = -25;
    ContactDamage = 15;
    JumpSpeed = -Game().Random.Random(300) - 200;
    LandOnly = true;
}

void TKxLandMine::DoMove(float Lag) {
    TKxEnemy::DoMove(Lag);
    ScrollWithGround();
    if (AnimX < GoneX) Kill();

    if (!Triggered) {
        CheckTimer += Lag;
        if (CheckTimer > CheckInterval) {
            CheckTimer = 0;
            // A mine that has scrolled past x 0 hands the generator a negative bound, which the
            // generator reads as a very large unsigned one.
            const int32_t draw = Game().Random.Random(static_cast<int32_t>(Round(AnimX)));
            Triggered = draw < TriggerRange;
            if (Triggered) {
                SetPlayerCount(1);
                PlayAnimation(0);
            }
        }
    }
    if (Triggered && Players(0)->CurrentFrame && Players(0)->CurrentFrame->Index() > LastGroundedFrame)
        VelY = static_cast<float>(JumpSpeed);

    Game().ShadowDevice->Add(this, ShadowDrop, ShadowShift);
}

} // namespace tw
