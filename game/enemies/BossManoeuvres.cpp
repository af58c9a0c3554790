/*
 * Boss behaviour shared as free functions on a TKxEnemy. A boss enters with EnterAsBoss and
 * approaches at BossArrivalSpeed until it passes BossFightingX, then drifts with
 * FollowPlayerHeight. TakeBossHit counts hits and recolours through HitPointColor; once it reports
 * none left, the caller runs SinkInBlasts every frame, which spawns DyingBlasts, and on true ends
 * with FinalBlast.
 */
#include "game/enemies/BossManoeuvres.h"

#include "engine/core/Rounding.h"
#include "game/enemies/uSpriteEnemy.h"
#include "game/player/uSpriteRidu.h"
#include "game/shell/GameWorld.h"
#include "game/shell/uSound.h"

#include <algorithm>

namespace tw {

namespace {
constexpr float EntryY = -100;
constexpr float ContactDamage = 30;
// 240 pixels from the entry line to the fighting line; BossArrivalSpeed divides by it to get the
// fraction of the approach covered.
constexpr float ArrivalRun = EnemyEntryX - BossFightingX;
constexpr float DriftStep = 5;       // pixels a second gained each firing step
constexpr float LowestAltitude = 60; // below this the boss climbs away
constexpr float ClimbSpeed = -20;
constexpr float DyingSeconds = 4;
constexpr float SinkSpeed = 5;
constexpr int32_t RemovalSound = 4;
} // namespace

void EnterAsBoss(TKxEnemy& Boss) {
    Boss.SetAnimX(EnemyEntryX);
    Boss.SetAnimY(EntryY);
    Boss.SetPlayerCount(1);
    Boss.PlayAnimation(0);
    Boss.ContactDamage = ContactDamage;
}

float BossArrivalSpeed(float AnimX) {
    // Linear in x: at 520, halfway, (1 - 0.5) * -80 - 10 = -50.
    return (1 - (EnemyEntryX - AnimX) / ArrivalRun) * -80 - 10;
}

void FollowPlayerHeight(TKxEnemy& Boss) {
    Boss.VelY += Game().GamePlayer->Y >= Boss.Y ? DriftStep : -DriftStep;
    // Replaces the drift rather than adding to it, so near the ground the gathered speed is lost.
    if (Boss.Altitude < LowestAltitude) Boss.VelY = ClimbSpeed;
}

uint32_t HitPointColor(int32_t HitPoints, float Step) {
    const auto level =
        static_cast<uint32_t>(std::clamp<int64_t>(Round(static_cast<double>(HitPoints) * Step), 0, 255));
    // With the first boss's step of 51 and 3 points left: 153, giving 0xFFFF9999; zero or negative
    // points clamp to pure red.
    return 0xFFFF0000u | level << 8 | level;
}

bool TakeBossHit(TKxEnemy& Boss, int32_t& HitPoints, float ColorStep) {
    HitPoints -= 1;
    Boss.SetColor(HitPointColor(HitPoints, ColorStep));
    return HitPoints <= 0;
}

bool SinkInBlasts(TKxEnemy& Boss, float Lag, float& BlastTimer, float& DyingTime, float BlastInterval,
                  bool ScaleDrawnEveryFrame) {
    const auto drawScale = [] { return static_cast<float>(Game().Random.RandomFloat() + 0.5); };
    BlastTimer += Lag;
    Boss.VelX = 0;
    Boss.VelY = SinkSpeed;
    // Drawing every frame takes a random number each frame even with no blast, which shifts every
    // later random value.
    float scale = ScaleDrawnEveryFrame ? drawScale() : 0;
    if (BlastTimer > BlastInterval) {
        if (!ScaleDrawnEveryFrame) scale = drawScale();
        DyingBlast(Boss, scale);
        BlastTimer = 0;
    }
    DyingTime += Lag;
    return DyingTime >= DyingSeconds;
}

void PlayBossRemovalSound() {
    Game().GameMusic->PlaySound(RemovalSound);
}

void DyingBlast(const TKxEnemy& Boss, float Scale) {
    TRandom& random = Game().Random;
    const int32_t dx = random.Random(Boss.ImageWidth());
    const int32_t dy = random.Random(Boss.ImageHeight());
    const int32_t kind = random.Random(2);
    Boss.Explode(kind, Boss.AnimX + static_cast<float>(dx), Boss.AnimY - static_cast<float>(dy), Scale,
                 false);
}

void FinalBlast(const TKxEnemy& Boss) {
    Boss.Explode(1, Boss.CentreX(), Boss.CentreY(), 4, false);
}

} // namespace tw
