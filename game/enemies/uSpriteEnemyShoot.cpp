#include "game/enemies/uSpriteEnemyShoot.h"

#include "game/effects/uAutoExplosion.h"
#include "game/enemies/uSpriteEnemy.h"
#include "game/player/uLevels.h"
#include "game/player/uSpriteRidu.h"
#include "game/shell/GameWorld.h"

#include <cmath>

namespace tw {

namespace {
constexpr uint32_t White = 0xFFFFFFFF;
// Shots fly in front of the enemies.
constexpr int32_t ShotDepth = 2;
constexpr float ScreenWidth = 640;
// The aim point lies this far right of and below the player's top-left corner.
constexpr float PlayerMiddle = 40;
// The moon's void stretches, where a shot falls through the ground without a trace.
bool OverVoid(int32_t terrain) {
    return terrain == 6 || terrain == 8;
}
} // namespace

TKxEnemyShoot::TKxEnemyShoot(TVantaSprite& Engine, TVantaAnimationList* AnimList, float Speed, float Accuracy,
                             uint32_t Color)
    : TKXSprite(Engine, AnimList), Speed(Speed), Accuracy(Accuracy) {
    SetZ(ShotDepth);
    SetColor(Color);
    SetImage(ListImage(0));
    Heading = NotAimed;
}

// Aimed once, from where the shot stands, at the player's middle; a less accurate shot misses
// by the same random amount along both axes.
void TKxEnemyShoot::Aim() {
    TRandom& random = Game().Random;
    const int32_t a = random.Random(200);
    const int32_t b = random.Random(200);
    const float miss = static_cast<float>(a - b) * (1 - Accuracy);
    const TKxRidu& player = *Game().GamePlayer;
    const float aimX = player.X + PlayerMiddle + miss;
    const float aimY = player.Y + PlayerMiddle + miss;
    Heading = std::atan2(aimY - Y, aimX - X);
}

void TKxEnemyShoot::Explode(bool GroundFixed) const {
    Game().ExplosionDevice->Spawn(0, White, AnimX + static_cast<float>(ImageWidth()) / 2,
                                  AnimY - static_cast<float>(ImageHeight()) / 2, 0.5f, 0.5f, GroundFixed);
}

void TKxEnemyShoot::DoMove(float Lag) {
    TKXSprite::DoMove(Lag);
    if (Heading == NotAimed) Aim();
    VelX = std::cos(Heading) * Speed;
    VelY = std::sin(Heading) * Speed;
    if (Altitude <= 0) {
        if (!OverVoid(Game().GameLevel->TerrainKind())) Explode(true);
        Kill();
    }
    if (X + static_cast<float>(ImageWidth()) < 0 || X > ScreenWidth ||
        Y + static_cast<float>(ImageHeight()) < 0)
        Kill();
}

void TKxEnemyShoot::DoCollision(TSprite& Other, int32_t, int32_t) {
    if (!TKxEnemy::IsPlayerPart(Other)) return;
    Explode(false);
    Kill();
}

} // namespace tw
