#include "game/enemies/uFinalBoss.h"

#include "engine/core/Rounding.h"
#include "game/enemies/BossManoeuvres.h"
#include "game/enemies/uSpriteEnemyShoot.h"
#include "game/player/uLevels.h"
#include "game/player/uSpriteRiduShoot.h"
#include "game/shell/GameWorld.h"

#include <cmath>
#include <numbers>

namespace tw {

namespace {
constexpr uint32_t White = 0xFFFFFFFF;
constexpr float Pi = std::numbers::pi_v<float>;

// Twin shots: straight to the left from the two guns, fast, never aimed.
constexpr float TwinInterval = 0.5f;
constexpr float TwinSpeed = 500;
constexpr float UpperGunY = -105, LowerGunY = -20;
// Rings: two rings of 37 shots, one every 10 degrees with 0 and 360 both included.
constexpr float RingInterval = 2;
constexpr int32_t RingSteps = 36;
// Volleys: 41 aimed blue shots.
constexpr float VolleyInterval = 2;
constexpr int32_t VolleyShots = 41;
constexpr uint32_t VolleyColor = 0xFF0000FF;
constexpr float VolleyAccuracy = 0.6f;
// Its shots start at its centre less half a shot picture.
constexpr float ShotHalfSize = 7;

constexpr float BlastInterval = 0.5f;
constexpr float BossColorStep = 42.5f; // white at 6 hit points
constexpr float ShipColorStep = 85;    // white at 3 hit points

// The escort ships keep their places over the boss's decks.
constexpr float ShipX = 60, UpperShipY = -120, LowerShipY = 40;
// The ships' animations: "Down" for the lower ship, "Up" for the upper one.
constexpr int32_t DownAnimation = 1, UpAnimation = 2;
constexpr uint8_t UpperKind = 1, LowerKind = 0;

bool IsChargedShot(const TSprite& Other) {
    const auto* shot = dynamic_cast<const TKxRiduShoot*>(&Other);
    return shot && shot->Charged;
}

// Hue, saturation and lightness (0 .. 1) to an opaque colour.
uint32_t HslColor(double h, double s, double l) {
    double red = l, green = l, blue = l;
    if (s != 0) {
        const double q = l <= 0.5 ? l * (1 + s) : l + s - l * s;
        const double p = 2 * l - q;
        const auto channel = [p, q](double x) {
            x -= std::floor(x);
            if (6 * x < 1) return p + (q - p) * 6 * x;
            if (2 * x < 1) return q;
            if (3 * x < 2) return p + (q - p) * (2.0 / 3 - x) * 6;
            return p;
        };
        red = channel(h + 1.0 / 3);
        green = channel(h);
        blue = channel(h - 1.0 / 3);
    }
    const auto byte = [](double v) { return static_cast<uint32_t>(Round(v * 255)) & 0xFF; };
    return 0xFF000000u | byte(red) << 16 | byte(green) << 8 | byte(blue);
}
} // namespace

uint32_t RingShotColor(int32_t Step) {
    return HslColor(static_cast<double>(Step) / RingSteps, 127.0 / 255, 127.0 / 255);
}

// ---- the escort ships ---------------------------------------------------------------------------

TKxFinalBossShip::TKxFinalBossShip(TVantaSprite& Engine, TVantaAnimationList* AnimList, uint8_t Kind,
                                   TKxFinalBoss* Owner)
    : TKxEnemy(Engine, AnimList), Owner(Owner), Kind(Kind) {
    SetPlayerCount(1);
    PlayAnimation(Kind == UpperKind ? UpAnimation : DownAnimation);
    HitPoints = 3;
}

TKxFinalBossShip::~TKxFinalBossShip() {
    if (Owner) Owner->ShipFreed(this);
}

void TKxFinalBossShip::DoCollision(TSprite& Other, int32_t, int32_t) {
    if (!IsChargedShot(Other) || !TakeBossHit(*this, HitPoints, ShipColorStep)) return;
    Kill();
    if (Owner) Owner->ShipDestroyed(this);
}

// The ship vanishes without an explosion.
void TKxFinalBossShip::Kill() {
    if (Dead) return;
    PlayBossRemovalSound();
    TKxEnemy::Kill();
}

// ---- the boss ---------------------------------------------------------------------------------------

TKxFinalBoss::TKxFinalBoss(TVantaSprite& Engine, TVantaAnimationList* AnimList) : TKxEnemy(Engine, AnimList) {
    EnterAsBoss(*this);
    HitPoints = 6;
    UpperShip = new TKxFinalBossShip(Engine, AnimList, UpperKind, this);
    LowerShip = new TKxFinalBossShip(Engine, AnimList, LowerKind, this);
    UpperAlive = true;
    LowerAlive = true;
}

// Ships that outlive the boss (a new game frees every sprite at once) must not report to it.
TKxFinalBoss::~TKxFinalBoss() {
    if (UpperShip) UpperShip->Owner = nullptr;
    if (LowerShip) LowerShip->Owner = nullptr;
}

void TKxFinalBoss::ShipDestroyed(const TKxFinalBossShip* Ship) {
    if (Ship->Kind == UpperKind)
        UpperAlive = false;
    else
        LowerAlive = false;
}

void TKxFinalBoss::ShipFreed(const TKxFinalBossShip* Ship) {
    if (Ship == UpperShip) UpperShip = nullptr;
    if (Ship == LowerShip) LowerShip = nullptr;
}

void TKxFinalBoss::DoMove(float Lag) {
    TKxEnemy::DoMove(Lag);
    VelX = 0;
    if (Destroyed) {
        // The blast scale is drawn every frame, blast or not.
        if (SinkInBlasts(*this, Lag, BlastTimer, DyingTime, BlastInterval, true)) {
            Kill();
            FinalBlast(*this);
        }
    } else if (AnimX > BossFightingX) {
        VelX = BossArrivalSpeed(AnimX);
    } else {
        FireTwinShots(Lag);
        FireRings(Lag);
        FireVolley(Lag);
    }
    PlaceShips();
}

TKxEnemyShoot* TKxFinalBoss::Shoot(float Speed, uint32_t Color, float X, float Y, float Heading) {
    auto* shot = new TKxEnemyShoot(Engine, Game().AnimSpriteEnemyShoot, Speed, 0, Color);
    shot->SetAnimX(X);
    shot->SetAnimY(Y);
    shot->Heading = Heading;
    return shot;
}

void TKxFinalBoss::FireTwinShots(float Lag) {
    FireTimer += Lag;
    if (FireTimer <= TwinInterval) return;
    FireTimer = 0;
    if (Game().Random.Random(2) == 0) {
        Shoot(TwinSpeed, White, AnimX, AnimY + UpperGunY, Pi);
        Shoot(TwinSpeed, White, AnimX, AnimY + LowerGunY, Pi);
    }
    FollowPlayerHeight(*this);
}

// Each ring is faster towards the larger angles; the second ring is half as fast as the first.
void TKxFinalBoss::FireRings(float Lag) {
    RingTimer += Lag;
    if (RingTimer <= RingInterval) return;
    RingTimer = 0;
    if (Game().Random.Random(4) != 0) return;
    const float x = CentreX() - ShotHalfSize;
    const float y = CentreY() + ShotHalfSize;
    for (int32_t ring = 1; ring <= 2; ++ring) {
        for (int32_t j = 0; j <= RingSteps; ++j) {
            const auto speed = static_cast<float>(10 * j + 50) / static_cast<float>(ring);
            const float heading = static_cast<float>(10 * j) * Pi / 180;
            Shoot(speed, RingShotColor(j), x, y, heading);
        }
    }
}

void TKxFinalBoss::FireVolley(float Lag) {
    VolleyTimer += Lag;
    if (VolleyTimer <= VolleyInterval) return;
    VolleyTimer = 0;
    if (Game().Random.Random(4) != 0) return;
    for (int32_t i = 0; i < VolleyShots; ++i)
        Fire(VolleyColor, static_cast<float>(100 + Game().Random.Random(300)), VolleyAccuracy);
}

void TKxFinalBoss::PlaceShips() {
    if (UpperAlive && UpperShip) {
        UpperShip->SetAnimX(AnimX + ShipX);
        UpperShip->SetAnimY(AnimY + UpperShipY);
    }
    if (LowerAlive && LowerShip) {
        LowerShip->SetAnimX(AnimX + ShipX);
        LowerShip->SetAnimY(AnimY + LowerShipY);
    }
}

// Only charged shots count, and only once both escort ships are gone; anywhere on its image.
void TKxFinalBoss::DoCollision(TSprite& Other, int32_t, int32_t) {
    if (AnimX > BossFightingX || Destroyed || !IsChargedShot(Other) || UpperAlive || LowerAlive) return;
    if (TakeBossHit(*this, HitPoints, BossColorStep)) Destroyed = true;
}

void TKxFinalBoss::Kill() {
    if (Dead) return;
    PlayBossRemovalSound();
    Game().GameLevel->FinalBossDestroyed = true;
    TKxEnemy::Kill();
}

} // namespace tw
