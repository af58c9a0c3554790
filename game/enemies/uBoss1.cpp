#include "game/enemies/uBoss1.h"

#include "game/enemies/BossManoeuvres.h"
#include "game/player/uLevels.h"
#include "game/player/uSpriteRiduShoot.h"
#include "game/shell/GameWorld.h"

namespace tw {

namespace {
constexpr float FireInterval = 0.3f;
constexpr uint32_t ShotColor = 0xFF00FF00; // green, aimed without any spread
constexpr float ShotAccuracy = 0;
constexpr float BlastInterval = 0.25f;
// Only the top rows of its image, the core, can be hurt.
constexpr int32_t VulnerableRows = 80;
constexpr float HitColorStep = 51; // white at 5 hit points
} // namespace

TKxBoss::TKxBoss(TVantaSprite& Engine, TVantaAnimationList* AnimList) : TKxEnemy(Engine, AnimList) {
    EnterAsBoss(*this);
    HitPoints = 5;
}

void TKxBoss::DoMove(float Lag) {
    TKxEnemy::DoMove(Lag);
    VelX = 0;
    if (Destroyed) {
        // While dying the fire timer times the blasts; the scale is drawn only for a blast.
        if (SinkInBlasts(*this, Lag, FireTimer, DyingTime, BlastInterval, false)) {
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
    if (TakeBossHit(*this, HitPoints, HitColorStep)) Destroyed = true;
}

// No explosion of the enemy's own: the dying sequence has made them.
void TKxBoss::Kill() {
    if (Dead) return;
    PlayBossRemovalSound();
    TKxEnemy::Kill();
}

} // namespace tw
