#include "game/player/uSpriteRiduShoot.h"

#include "game/effects/uAutoShadow.h"
#include "game/enemies/BossManoeuvres.h"
#include "game/enemies/uBoss1.h"
#include "game/enemies/uFinalBoss.h"
#include "game/enemies/uSpriteEnemy.h"
#include "game/enemies/uSpriteEnemyShoot.h"
#include "game/enemies/uSpriteScorpion.h"
#include "game/enemies/uSpriteShadow.h"
#include "game/shell/GameWorld.h"

#include <cmath>
#include <numbers>

namespace tw {

namespace {
constexpr float ShotSpeed = 640;
// Images: three looks of a normal shot from 36 on, and the charged shot.
constexpr int32_t ImgNormalShot = 36;
constexpr int32_t ImgChargedShot = 60;
// Enemy shots a charged shot absorbs before it ends.
constexpr int32_t ChargedHits = 3;
} // namespace

TKxRiduShoot::TKxRiduShoot(TVantaSprite& Engine, TVantaAnimationList* AnimList, float Angle, bool Charged)
    : TKXSprite(Engine, AnimList), ShotAngle(Angle), Charged(Charged) {
    const float radians = -Angle * std::numbers::pi_v<float> / 180;
    VelX = std::cos(radians) * ShotSpeed;
    VelY = std::sin(radians) * ShotSpeed;
    this->Angle = -Angle; // the image turns to the flight direction
    RotationCenterX = 0.5f;
    RotationCenterY = 0.5f;
    Lift = -10;
    if (Charged) {
        SetImage(ListImage(ImgChargedShot));
        HitsLeft = ChargedHits;
    } else {
        SetImage(ListImage(ImgNormalShot + Game().Random.Random(3)));
    }
}

// The shot ends past the right edge, once its image's width is above the top edge, or below the
// ground line. A shot bounced back to the left has no edge there: it ends at the top, the
// ground or a hit.
void TKxRiduShoot::DoMove(float Lag) {
    TKXSprite::DoMove(Lag);
    if (AnimX + BaseX > 640 || AnimY + BaseY + static_cast<float>(ImageWidth()) < 0 || Altitude < 0) Kill();
    if (Game().ShadowDevice) Game().ShadowDevice->Add(this, -20, 0);
}

bool TKxRiduShoot::Ricochets(const TSprite& Other) const {
    if (dynamic_cast<const TKxScorpion*>(&Other)) return !Charged;
    if (const auto* boss = dynamic_cast<const TKxBoss*>(&Other))
        return boss->AnimX > BossFightingX || !Charged;
    if (dynamic_cast<const TKxFinalBossShip*>(&Other)) return !Charged;
    if (const auto* boss = dynamic_cast<const TKxFinalBoss*>(&Other))
        return boss->AnimX > BossFightingX || !Charged || boss->UpperAlive || boss->LowerAlive;
    return false;
}

void TKxRiduShoot::DoCollision(TSprite& Other, int32_t HitX, int32_t HitY) {
    const bool enemyShot = dynamic_cast<TKxEnemyShoot*>(&Other) != nullptr;
    if (!enemyShot && !dynamic_cast<TKxEnemy*>(&Other)) return;
    // A phantom still fading in lets the shot through.
    if (const auto* shadow = dynamic_cast<const TKxShadow*>(&Other); shadow && !shadow->Solid()) return;

    if (Ricochets(Other)) { // back the way it came horizontally; its climb or fall goes on
        VelX = -VelX;
        Angle = -Angle;
        return;
    }
    if (Charged && enemyShot) {
        if (--HitsLeft == 0) Kill();
        return;
    }
    Kill();
    TKXSprite::DoCollision(Other, HitX, HitY);
}

} // namespace tw
