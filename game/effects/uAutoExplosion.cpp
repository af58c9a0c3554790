#include "game/effects/uAutoExplosion.h"

#include "game/player/uLevels.h"
#include "game/shell/GameWorld.h"
#include "game/shell/uSound.h"

namespace tw {

namespace {
// Explosions stand in front of the enemies and shots.
constexpr int32_t ExplosionDepth = 5;
} // namespace

TKxExplosion::TKxExplosion(TVantaSprite& Engine, TVantaAnimationList* AnimList)
    : TKXSprite(Engine, AnimList) {}

void TKxExplosion::DoMove(float Lag) {
    TKXSprite::DoMove(Lag);
    if (!GroundFixed) return;
    const float scroll = Game().GameLevel->IsWaterAt(X) ? WaterScrollFactor : GroundScrollFactor;
    SetAnimX(AnimX - Engine.DeltaX * scroll);
}

TKxAutoExplosionDevice::TKxAutoExplosionDevice(TVantaSprite& Engine, TVantaAnimationList* AnimList)
    : Engine(&Engine), AnimList(AnimList) {}

TKxExplosion* TKxAutoExplosionDevice::Spawn(int32_t Kind, uint32_t Color, float X, float Y, float ScaleX,
                                            float ScaleY, bool GroundFixed) {
    auto* explosion = new TKxExplosion(*Engine, AnimList);
    // The explosion pictures are 100 pixels square and scale about their top-left corner: these
    // offsets keep the scaled picture centred on (X, Y).
    explosion->OffsetX = (1 - ScaleX) * 50 - 50;
    explosion->OffsetY = (1 - ScaleX) * 50 + 50;
    explosion->SetAnimX(X);
    explosion->SetAnimY(Y);
    explosion->ScaleX = ScaleX;
    explosion->ScaleY = ScaleY;
    explosion->SetPlayerCount(1);
    explosion->PlayAnimation(Kind);
    explosion->Collide = false;
    explosion->PixelCheck = false;
    explosion->Splashes = false;
    explosion->SetColor(Color);
    explosion->GroundFixed = GroundFixed;
    explosion->SetZ(ExplosionDepth);
    if (Kind == 0) Game().GameMusic->PlaySound(5);
    if (Kind == 1) Game().GameMusic->PlaySound(6);
    return explosion;
}

} // namespace tw
