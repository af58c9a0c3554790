/*
 * Implements the shared base of every game sprite. Each move step lets the engine animate, then
 * rebuilds the base point from the camera height, the image height and Lift, and applies the
 * velocity. It then derives Altitude and Landed, which let a sprite splash once as it comes down
 * onto water. The helpers reach the images and animations through the sprite's animation list.
 */
#include "game/player/uSprites.h"

#include "engine/core/VantaAnimationList.h"
#include "engine/graphics/VantaImageList.h"
#include "game/effects/uAutoShadow.h"
#include "game/effects/uAutoWaterSplash.h"
#include "game/player/uLevels.h"
#include "game/scenery/uScenary.h"
#include "game/shell/GameWorld.h"

namespace tw {

namespace {
// The ground line's screen y while the camera is at height 0.
constexpr float GroundLine = 420;
} // namespace

TKXSprite::TKXSprite(TVantaSprite& Engine, TVantaAnimationList* AnimList)
    : TAdvancedAnimationSprite(Engine), AnimList(AnimList), SpriteEngine(&Engine) {
    IgnoreWorld = true;
    Collide = true;
    PixelCheck = true;
}

TKXSprite::~TKXSprite() {
    if (Game().ShadowDevice) Game().ShadowDevice->Forget(this);
}

void TKXSprite::DoMove(float Lag) {
    TAdvancedAnimationSprite::DoMove(Lag);
    // Base x is reset on every step, so AnimX alone is the screen x.
    SetBaseX(0);
    SetBaseY(Engine.WorldY + GroundLine);
    // Example: camera at 0, a 40-pixel image and Lift 0 give BaseY 380, so at AnimY 0 the image
    // ends on the ground line at 420; Lift -10, as shots use, gives 390 and lowers it by 10.
    if (Image) SetBaseY(BaseY - static_cast<float>(Image->ImageHeight) - static_cast<float>(Lift));
    // Velocity is per second: VelX 640 with Lag 0.016 moves 10.24 pixels.
    SetAnimX(VelX * Lag + AnimX);
    SetAnimY(VelY * Lag + AnimY);
    Altitude = BaseY - Y;
    // Landed still holds the previous step's value here, so a sprite resting on water splashes
    // only on the step it comes down, centred on its image.
    if (Splashes && !Landed && Altitude <= 0 && ComesDownOntoWater())
        Game().SplashDevice->Spawn(AnimX + static_cast<float>(ImageWidth()) / 2, 1.0f, 1.0f);
    Landed = Altitude <= 0;
}

// Water only on the Earth: the Moon's void swallows a sprite without a splash.
bool TKXSprite::ComesDownOntoWater() const {
    const TGameWorld& game = Game();
    // Without a splash device or a level there is no water to test.
    if (!game.SplashDevice || !game.GameLevel) return false;
    if (game.GameScenary && game.GameScenary->Moon) return false;
    return game.GameLevel->IsWaterAt(X);
}

void TKXSprite::DoCollision(TSprite&, int32_t, int32_t) {}

// Example: V 5, Rate 100, Lag 0.1 gives -5, clamped to 0; a negative V is raised towards 0 the
// same way.
float TKXSprite::Decelerate(float V, float Rate, float Lag) {
    if (V > 0) {
        const float slower = V - Rate * Lag;
        return slower < 0 ? 0 : slower;
    }
    if (V < 0) {
        const float slower = V + Rate * Lag;
        return slower > 0 ? 0 : slower;
    }
    return 0;
}

int32_t TKXSprite::ImageWidth() const {
    return Image ? Image->ImageWidth : 0;
}

int32_t TKXSprite::ImageHeight() const {
    return Image ? Image->ImageHeight : 0;
}

TImageListItem* TKXSprite::ListImage(int32_t Index) const {
    return AnimList->VantaImageList->ImageList.Items(Index);
}

void TKXSprite::PlayAnimation(int32_t Index) {
    Players(0)->SetAnimation(AnimList->Animations(Index));
}

void TKXSprite::PlayAnimation(const std::string& Name) {
    Players(0)->SetAnimation(AnimList->FindAnimation(Name));
}

} // namespace tw
