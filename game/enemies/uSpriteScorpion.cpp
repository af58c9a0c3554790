#include "game/enemies/uSpriteScorpion.h"

#include "game/effects/uAutoShadow.h"
#include "game/player/uSpriteRiduShoot.h"
#include "game/shell/GameWorld.h"

#include <cstdlib>

namespace tw {

namespace {
constexpr float GoneX = -100;
constexpr float ThinkInterval = 0.1f;
// Its animations, by number.
constexpr int32_t Stop = 0, Walk = 1, WalkRev = 2, Atack = 3;
// Blue shots, neither fast nor exact.
constexpr uint32_t ShotColor = 0xFF0080FF;
constexpr float ShotAccuracy = 0.6f;
// A stride's speed peaks at this frame of the walk.
constexpr int32_t StrideMiddle = 10;
constexpr float WalkSpeed = -20, WalkBackSpeed = 70;
constexpr int32_t ShadowDrop = -30, ShadowShift = 0;

float Stride(float top, int32_t frame) {
    return top * (1 - static_cast<float>(std::abs(StrideMiddle - frame)) / StrideMiddle);
}
} // namespace

TKxScorpion::TKxScorpion(TVantaSprite& Engine, TVantaAnimationList* AnimList) : TKxEnemy(Engine, AnimList) {
    SetPlayerCount(1);
    PlayAnimation(Stop);
    SetAnimX(EnemyEntryX);
    Lift = -12;
    ContactDamage = 25;
    LandOnly = true;
}

void TKxScorpion::DoMove(float Lag) {
    TKxEnemy::DoMove(Lag);
    ScrollWithGround();
    if (AnimX < GoneX) Kill();
    VelX = 0; // the next move step applies what is chosen below

    TVantaAnimationPlayer& player = *Players(0);
    const TVantaAnimationFrame* frame = player.CurrentFrame;
    switch (player.Animation ? player.Animation->Index() : Stop) {
    case Stop:
        ThinkTimer += Lag;
        if (ThinkTimer > ThinkInterval) {
            ThinkTimer = 0;
            const int32_t choice = Game().Random.Random(100);
            if (choice <= 50)
                PlayAnimation(WalkRev);
            else if (choice <= 60)
                PlayAnimation(Walk);
            else if (choice <= 80)
                PlayAnimation(Atack);
        }
        break;
    case Walk:
        if (frame) VelX = Stride(WalkSpeed, frame->Index());
        break;
    case WalkRev:
        if (frame) VelX = Stride(WalkBackSpeed, frame->Index());
        break;
    case Atack:
        if (frame && player.Stopped) { // the sting has struck
            Fire(ShotColor, static_cast<float>(100 + Game().Random.Random(100)), ShotAccuracy);
            PlayAnimation(Stop);
        }
        break;
    default:
        break;
    }

    Game().ShadowDevice->Add(this, ShadowDrop, ShadowShift);
}

// Its armour turns ordinary shots; charged shots and the fighter itself destroy it.
void TKxScorpion::DoCollision(TSprite& Other, int32_t HitX, int32_t HitY) {
    const auto* shot = dynamic_cast<const TKxRiduShoot*>(&Other);
    if (shot && !shot->Charged) return;
    TKxEnemy::DoCollision(Other, HitX, HitY);
}

} // namespace tw
