#include "game/enemies/uBoss1.h"

#include "game/enemies/BossManoeuvres.h"
#include "game/player/uLevels.h"
#include "game/player/uSpriteRiduShoot.h"
#include "game/shell/GameWorld.h"
#include "game/shell/uSound.h"

namespace tw {

namespace {
constexpr float EntryX = 640, EntryY = -100;
constexpr float FireInterval = 0.3f;
constexpr uint32_t ShotColor = 0xFF00FF00; // green, aimed without any spread
constexpr float ShotAccuracy = 0;
constexpr float BlastInterval = 0.25f;
constexpr float DyingSeconds = 4;
constexpr float SinkSpeed = 5;
// Only the top rows of its image, the core, can be hurt.
constexpr int32_t VulnerableRows = 80;
constexpr float HitColorStep = 51; // white at 5 hit points
constexpr int32_t RemovalSound = 4;
} // namespace

TKxBoss::TKxBoss(TVantaSprite& Engine, TVantaAnimationList* AnimList) : TKxEnemy(Engine, AnimList) {
    SetAnimX(EntryX);
    SetAnimY(EntryY);
    SetPlayerCount(1);
    PlayAnimation(0);
    ContactDamage = 30;
    HitPoints = 5;
}

void TKxBoss::DoMove(float Lag) {
    TKxEnemy::DoMove(Lag);
    VelX = 0;
    if (Destroyed) {
        FireTimer += Lag;
        VelX = 0;
        VelY = SinkSpeed;
        if (FireTimer > BlastInterval) {
            const auto scale = static_cast<float>(Game().Random.RandomFloat() + 0.5);
            DyingBlast(*this, scale);
            FireTimer = 0;
        }
        DyingTime += Lag;
        if (DyingTime >= DyingSeconds) {
            Kill();
            Game().GameLevel->Boss1Destroyed = true;
            FinalBlast(*this);
        }
    } else if (AnimX > BossFightingX) {
        VelX = BossArrivalSpeed(AnimX);
    } else {
        FireTimer += Lag;
        if (FireTimer > FireInterval) {
            FireTimer = 0;
            Fire(ShotColor, static_cast<float>(100 + Game().Random.Random(200)), ShotAccuracy);
            FollowPlayerHeight(*this);
        }
    }
}

void TKxBoss::DoCollision(TSprite& Other, int32_t, int32_t HitY) {
    if (AnimX > BossFightingX || Destroyed) return;
    const auto* shot = dynamic_cast<const TKxRiduShoot*>(&Other);
    if (!shot || HitY >= VulnerableRows || !shot->Charged) return;
    HitPoints -= 1;
    SetColor(HitPointColor(HitPoints, HitColorStep));
    if (HitPoints <= 0) Destroyed = true;
}

// No explosion of the enemy's own: the dying sequence has made them.
void TKxBoss::Kill() {
    if (Dead) return;
    Game().GameMusic->PlaySound(RemovalSound);
    TKxEnemy::Kill();
}

} // namespace tw
