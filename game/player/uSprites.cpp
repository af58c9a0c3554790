#include "game/player/uSprites.h"

#include "engine/core/VantaAnimationList.h"
#include "engine/graphics/VantaImageList.h"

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

TKXSprite::~TKXSprite() = default;

void TKXSprite::DoMove(float Lag) {
    TAdvancedAnimationSprite::DoMove(Lag);
    SetBaseX(0);
    SetBaseY(Engine.WorldY + GroundLine);
    if (Image) SetBaseY(BaseY - static_cast<float>(Image->ImageHeight) - static_cast<float>(Lift));
    SetAnimX(VelX * Lag + AnimX);
    SetAnimY(VelY * Lag + AnimY);
    Altitude = BaseY - Y;
    Landed = Altitude <= 0;
}

void TKXSprite::DoCollision(TSprite&, int32_t, int32_t) {}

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
