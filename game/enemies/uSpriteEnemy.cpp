#include "game/enemies/uSpriteEnemy.h"

#include "game/effects/uAutoExplosion.h"
#include "game/enemies/uSpriteEnemyShoot.h"
#include "game/player/uLevels.h"
#include "game/player/uSpriteRidu.h"
#include "game/player/uSpriteRiduShoot.h"
#include "game/shell/GameWorld.h"

namespace tw {

namespace {
constexpr uint32_t White = 0xFFFFFFFF;
// An enemy shot picture is 14 pixels square: this puts its centre on the enemy's.
constexpr float ShotHalfSize = 7;
} // namespace

bool TKxEnemy::IsPlayerPart(const TSprite& Other) {
    return dynamic_cast<const TKxRidu*>(&Other) || dynamic_cast<const TKxRiduLegs*>(&Other) ||
           dynamic_cast<const TKxRiduShoot*>(&Other);
}

float TKxEnemy::CentreX() const {
    return AnimX + static_cast<float>(ImageWidth()) / 2;
}

float TKxEnemy::CentreY() const {
    return AnimY - static_cast<float>(ImageHeight()) / 2;
}

void TKxEnemy::Explode(int32_t Kind, float X, float Y, float Scale, bool GroundFixed) const {
    Game().ExplosionDevice->Spawn(Kind, White, X, Y, Scale, Scale, GroundFixed);
}

void TKxEnemy::ScrollWithGround() {
    SetAnimX(AnimX - Engine.DeltaX * GroundScrollFactor);
}

// A sprite is removed once: a second call (the player dying while it rams an enemy that has
// just been destroyed, say) must not leave a second explosion.
void TKxEnemy::Kill() {
    if (Dead) return;
    TKXSprite::Kill();
    if (Killed) Explode(0, CentreX(), CentreY(), 1.0f, false);
}

void TKxEnemy::DoCollision(TSprite& Other, int32_t, int32_t) {
    if (!IsPlayerPart(Other)) return; // enemies do not hurt each other; enemy shots pass through
    Killed = true;
    Kill();
}

void TKxEnemy::DoMove(float Lag) {
    if ((LandOnly && Game().GameLevel->IsWaterAt(X)) || (WaterOnly && !Game().GameLevel->IsWaterAt(X))) {
        Visible = false;
        Killed = false;
        Kill();
    }
    TKXSprite::DoMove(Lag);
}

TKxEnemyShoot* TKxEnemy::Fire(uint32_t Color, float Speed, float Accuracy) {
    auto* shot = new TKxEnemyShoot(Engine, Game().AnimSpriteEnemyShoot, Speed, Accuracy, Color);
    shot->SetAnimX(CentreX() - ShotHalfSize);
    shot->SetAnimY(CentreY() + ShotHalfSize);
    return shot;
}

} // namespace tw
