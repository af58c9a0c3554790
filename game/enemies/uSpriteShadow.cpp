/*
 * A phantom that fades in at a random spot, shows itself for a short random time while firing at
 * random, then fades out and reappears elsewhere until its appearances run out. ShowTime holds the
 * sentinel FadingIn until the fade-in animation stops. Collisions count only while its colour is
 * fully opaque.
 */
#include "game/enemies/uSpriteShadow.h"

#include "game/shell/GameWorld.h"

namespace tw {

namespace {
// Its animations, by number.
constexpr int32_t FadeIn = 0, FadeOut = 1;
constexpr float FireInterval = 0.2f;
constexpr uint32_t ShotColor = 0xDCFFFF00; // yellow, slightly see-through
constexpr float ShotAccuracy = 0.9f;
constexpr int32_t AppearWidth = 580;
} // namespace

TKxShadow::TKxShadow(TVantaSprite& Engine, TVantaAnimationList* AnimList) : TKxEnemy(Engine, AnimList) {
    // Four to nine here, but Reappear counts one down before each showing, so it shows three to
    // eight times.
    Appearances = Game().Random.Random(6) + 4;
    ContactDamage = 10;
    SetPlayerCount(1);
    Reappear();
}

void TKxShadow::Reappear() {
    Appearances -= 1;
    if (Appearances <= 0) {
        Kill();
        return;
    }
    TRandom& random = Game().Random;
    SetAnimX(static_cast<float>(random.Random(AppearWidth)));
    SetAnimY(-(static_cast<float>(random.Random(200) + 100) + Engine.WorldY));
    PlayAnimation(FadeIn);
    ShowTime = FadingIn;
}

bool TKxShadow::Solid() const {
    // The alpha sits in the top byte of the colour; only 255, fully opaque, counts.
    return (Color1 >> 24) == 255;
}

void TKxShadow::DoMove(float Lag) {
    TVantaAnimationPlayer& player = *Players(0);
    TRandom& random = Game().Random;
    if (ShowTime != FadingIn) {
        ShowTime -= Lag;
        FireTimer += Lag;
        if (FireTimer > FireInterval) {
            if (random.Random(7) == 0)
                Fire(ShotColor, static_cast<float>(70 + random.Random(250)), ShotAccuracy);
            FireTimer = 0;
        }
    } else if (player.CurrentFrame && player.Stopped) { // fully faded in
        // Between 0.2 and 1.2 seconds of full visibility, counted down above.
        ShowTime = static_cast<float>(random.RandomFloat() + 0.2);
    }

    if (ShowTime != FadingIn && ShowTime < 0) { // its time is up
        // Fade-out starts only once; later frames wait for it to stop and then move on.
        if (player.Animation && player.Animation->Index() == FadeIn) PlayAnimation(FadeOut);
        if (player.Stopped) Reappear();
    }

    TKxEnemy::DoMove(Lag);
}

// While it fades in or out it is not quite there: nothing touches it.
void TKxShadow::DoCollision(TSprite& Other, int32_t HitX, int32_t HitY) {
    if (Solid()) TKxEnemy::DoCollision(Other, HitX, HitY);
}

} // namespace tw
