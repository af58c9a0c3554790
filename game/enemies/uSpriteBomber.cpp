#include "game/enemies/uSpriteBomber.h"

#include "engine/core/Rounding.h"
#include "game/player/uSpriteRidu.h"
#include "game/shell/GameWorld.h"

namespace tw {

namespace {
// Per kind: flying speed and, for kinds 0 and 1, the vertical speed of the swerve at the player.
constexpr float FlightSpeed[3] = {-180, -140, -120};
constexpr float SwerveSpeed[2] = {200, 140};
// Kind 2 swerves up or down at random.
constexpr float RandomSwerveSpeed = 100;

bool HuntsPlayer(uint8_t kind) {
    return kind == 0 || kind == 1;
}
} // namespace

TKxBomber::TKxBomber(TVantaSprite& Engine, TVantaAnimationList* AnimList, uint8_t Kind, int32_t DiveX,
                     float Y)
    : TKxEnemy(Engine, AnimList), Kind(Kind), DiveX(DiveX) {
    SetPlayerCount(1);
    PlayAnimation(Kind);
    Lift = Kind == 1 ? -8 : -15;
    SetAnimX(EnemyEntryX);
    SetAnimY(Y);
    ContactDamage = 10;
}

void TKxBomber::DoMove(float Lag) {
    TKxEnemy::DoMove(Lag);
    TRandom& random = Game().Random;
    const TKxRidu& player = *Game().GamePlayer;
    VelX = FlightSpeed[Kind < 3 ? Kind : 2];

    // The hunters swerve somewhere between 50 and 219 pixels before they reach the player, drawn
    // afresh every frame.
    if (HuntsPlayer(Kind)) DiveX = static_cast<int32_t>(Round(random.Random(170) + 50 + player.X));

    if (VelY == 0 && static_cast<float>(DiveX) > AnimX) {
        if (HuntsPlayer(Kind))
            VelY = player.Y >= Y ? SwerveSpeed[Kind] : -SwerveSpeed[Kind];
        else
            VelY = random.Random(2) != 0 ? RandomSwerveSpeed : -RandomSwerveSpeed;
    }

    const bool crashed = Altitude < 0;
    if (Y + static_cast<float>(ImageHeight()) < 0 || crashed) {
        Kill();
        if (crashed) Explode(0, CentreX(), CentreY(), 0.5f, true);
    }
}

// A bomber the player destroyed leaves a half-size explosion instead of the usual one.
void TKxBomber::Kill() {
    if (Dead) return;
    if (Killed) Explode(0, CentreX(), CentreY(), 0.5f, false);
    Killed = false;
    TKxEnemy::Kill();
}

} // namespace tw
