#include "game/effects/uAutoShadow.h"

#include "engine/core/Rounding.h"
#include "engine/graphics/VantaImageList.h"
#include "game/player/uSprites.h"

namespace tw {

namespace {
// Shadows darken what lies under them: no source colour, the destination kept by one minus
// the shadow's alpha.
constexpr int32_t ShadowBlendMode = 8;
// A fully opaque sprite casts a half-dark shadow.
constexpr double ShadowAlpha = 128;
} // namespace

void TKXAutoShadowDevice::Add(TKXSprite* Sprite, int32_t Drop, int32_t Shift) {
    entries_.push_back({Sprite, Drop, Shift, false});
}

// Every entry of the sprite: one that registered twice in a frame (the shield flash, hit during
// the collision pass) must not leave the second pointing at freed memory.
void TKXAutoShadowDevice::Forget(TKXSprite* Sprite) {
    for (TShadowEntry& entry : entries_) {
        if (entry.Sprite == Sprite) entry.Gone = true;
    }
}

void TKXAutoShadowDevice::DrawAll() {
    for (const TShadowEntry& entry : entries_) {
        if (!entry.Gone && entry.Sprite && entry.Sprite->Image) DrawShadow(entry);
    }
    entries_.clear();
}

// The shadow lies one image height below the sprite's top and sinks by twice its altitude; it
// leans to the left at its foot, the more so the further left the sprite is (k is 1 at the left
// edge and 0 at the right one).
void TKXAutoShadowDevice::DrawShadow(const TShadowEntry& entry) const {
    const TKXSprite& sprite = *entry.Sprite;
    double sx = static_cast<double>(Round(sprite.X + sprite.OffsetX));
    double sy = static_cast<double>(Round(sprite.Y + sprite.OffsetY));
    if (!sprite.IgnoreWorld) {
        sx = static_cast<double>(Round(sx - sprite.Engine.WorldX));
        sy = static_cast<double>(Round(sy - sprite.Engine.WorldY));
    }
    TImageListItem& image = *sprite.Image;
    const double w = image.ImageWidth;
    const double h = image.ImageHeight;
    const double altitude = sprite.Altitude;
    const double k = (640 - sx) / 640;
    const double shift = entry.Shift * k;

    const double topY = sy + h + entry.Drop + 2 * altitude + 6 * k;
    const double bottomY = sy + 2 * h + entry.Drop + 2 * altitude + 6 * k;
    const double topLeft = sx - shift + 30 * k;
    const double bottomLeft = sx - shift - 100 * k;

    const uint32_t alpha = static_cast<uint32_t>(Round((sprite.Color1 >> 24) / 255.0 * ShadowAlpha));
    const uint32_t black = alpha << 24;
    const auto f = [](double v) { return static_cast<float>(v); };
    image.DrawCore(black, black, f(topLeft), f(topY), f(topLeft + w), f(topY), f(bottomLeft + w), f(bottomY),
                   f(bottomLeft), f(bottomY), 0, 0, 0, 1, 1, black, black, /*mirrorY*/ true,
                   /*mirrorX*/ false, -1, ShadowBlendMode);
}

} // namespace tw
