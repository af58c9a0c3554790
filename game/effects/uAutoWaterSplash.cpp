#include "game/effects/uAutoWaterSplash.h"

#include "game/shell/GameWorld.h"
#include "game/shell/uSound.h"

namespace tw {

namespace {
// Splashes stand in front of everything else on the water.
constexpr int32_t SplashDepth = 10;
// Translucent, water blue: alpha 128, red 140, green 140, blue 255.
constexpr uint32_t SplashColor = 0x808C8CFF;
// Above this camera height the water is too far away to be heard.
constexpr float HearingHeight = 100;
// Splash pictures are 150 pixels wide with the splash in their middle, and stand 65 pixels
// below the ground position.
constexpr float HalfWidth = 75;
constexpr float Depth = 65;
} // namespace

TKxWaterSplash::TKxWaterSplash(TVantaSprite& Engine, TVantaAnimationList* AnimList)
    : TKXSprite(Engine, AnimList) {}

void TKxWaterSplash::DoMove(float Lag) {
    TKXSprite::DoMove(Lag);
    SetAnimX(AnimX - Engine.DeltaX * WaterScrollFactor);
}

TKxAutoWaterSplashDevice::TKxAutoWaterSplashDevice(TVantaSprite& Engine, TVantaAnimationList* AnimList)
    : Engine(&Engine), AnimList(AnimList) {}

TKxWaterSplash* TKxAutoWaterSplashDevice::Spawn(float X, float ScaleX, float ScaleY) {
    auto* splash = new TKxWaterSplash(*Engine, AnimList);
    splash->SetAnimX(X - HalfWidth);
    splash->SetAnimY(Depth);
    splash->ScaleX = ScaleX;
    splash->ScaleY = ScaleY;
    splash->SetPlayerCount(1);
    splash->PlayAnimation(0);
    splash->Collide = false;
    splash->PixelCheck = false;
    splash->SetZ(SplashDepth);
    splash->Splashes = false;
    splash->SetColor(SplashColor);
    if (Engine->WorldY < HearingHeight) Game().GameMusic->PlaySound(1);
    return splash;
}

} // namespace tw
