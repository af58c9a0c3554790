// The sky layer of the scenery: its colour darkening with the camera's height into a star
// field, the haze above the horizon, the sun with a glow that dims behind clouds, three
// parallax layers of clouds, and the stars. On the Moon the sky is black with stars.

#include "engine/core/Random.h"
#include "engine/core/Rounding.h"
#include "engine/graphics/VantaImageList.h"
#include "game/scenery/uScenary.h"
#include "game/shell/GameWorld.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {
// The sky starts darkening when the camera is this high and is black at twice the height.
constexpr double DuskHeight = 2400;
constexpr double NightHeight = 4800;
// The haze band over the horizon shows while the camera is lower than this.
constexpr float HazeVisibleBelow = 170;

// The sun sphere (26 pixels wide) stands still at this top-left corner; its glow is drawn
// round it, and in space it glows at half strength whatever the clouds do.
constexpr float SunSphereX = 547, SunSphereY = 107;
constexpr float SunSphereSize = 26;
constexpr float SunCentreX = 560, SunCentreY = 120;
constexpr float SunGlowX = 400, SunGlowY = -40;
constexpr float SpaceGlow = 125;

constexpr uint32_t Opaque = 0xFF000000;
constexpr uint32_t White = 0xFFFFFFFF;

uint32_t Argb(int64_t alpha, int64_t red, int64_t green, int64_t blue) {
    return static_cast<uint32_t>(alpha) << 24 | static_cast<uint32_t>(red) << 16 |
           static_cast<uint32_t>(green) << 8 | static_cast<uint32_t>(blue);
}

uint8_t Channel(uint32_t argb, int shift) {
    return static_cast<uint8_t>(argb >> shift);
}

// How far between dusk (0) and night (1) a camera at this height is.
double Dusk(float worldY) {
    return std::clamp((worldY - DuskHeight) / (NightHeight - DuskHeight), 0.0, 1.0);
}
} // namespace

// Fills the rectangle, its last row and column included, with an opaque colour.
void TScenary::FillScreen(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t argb) const {
    if (TVantaScreen* screen = ImageList->VantaScreen)
        screen->Rectangle(x1, y1, x2, y2, true, 0, Channel(argb, 16), Channel(argb, 8), Channel(argb, 0));
}

void TScenary::BuildClouds() {
    TRandom& random = Game().Random;
    for (const int32_t depth : {4, 3, 2}) {
        for (int32_t k = 0; k < depth * 40 + 1; ++k) {
            TScenaryCloud cloud;
            cloud.X = static_cast<float>(random.Random(19200));
            cloud.Y = static_cast<float>(300 - random.Random(1280));
            cloud.Kind = random.Random(3);
            cloud.Depth = static_cast<float>(depth);
            Clouds.push_back(cloud);
        }
    }
    // How far from the sun's centre a cloud's centre can be while the two still touch.
    for (int32_t kind = 0; kind < 3; ++kind) {
        const double halfWidth = CloudImages[kind]->ImageWidth / 2.0 + SunSphereSize / 2;
        const double halfHeight = CloudImages[kind]->ImageHeight / 2.0 + SunSphereSize / 2;
        CloudRadius[kind] = static_cast<float>(std::sqrt(halfWidth * halfWidth + halfHeight * halfHeight));
    }
}

// Four layers of about a hundred stars; roughly one in three is big, with a colour of its own.
// The layers share their first and last star, which the later layer sets again.
void TScenary::BuildStars() {
    TRandom& random = Game().Random;
    for (int32_t layer = 1; layer <= 4; ++layer) {
        for (int32_t j = 0; j <= 100; ++j) {
            const int32_t index = (layer - 1) * 100 + j;
            TScenaryStar& star = Stars[index];
            star.X = static_cast<float>(random.Random(640));
            star.Y = static_cast<float>(random.Random(480));
            star.Layer = static_cast<float>(layer);
            star.Color = 0x00FFFFFF;
            if (random.Random(3) == 1) {
                star.Size = static_cast<float>(random.RandomFloat() + 0.4);
                NewBigStarColor(index);
            }
        }
    }
}

// A light colour with every channel at 64 .. 255, drawn blue, then green, then red.
void TScenary::NewBigStarColor(int32_t star) {
    TRandom& random = Game().Random;
    const int32_t blue = random.Random(192);
    const int32_t green = random.Random(192);
    const int32_t red = random.Random(192);
    BigStarColors[star] = Argb(255, 64 + red, 64 + green, 64 + blue);
}

void TScenary::DrawSky(float WorldX, float WorldY) {
    if (!Moon) {
        DrawEarthSky(WorldX, WorldY);
        return;
    }
    FillScreen(0, 0, 640, 480, Opaque);
    SkyColor = Opaque;
    SunSphereImage->Draw(-1, SunSphereX, SunSphereY);
    DrawStars(255);
}

void TScenary::DrawEarthSky(float X, float Y) {
    // Blue by day, darkening into black between dusk and night; the sky reaches down to the
    // horizon.
    const double dusk = Dusk(Y);
    const auto green = static_cast<uint8_t>(Round((1 - dusk) * 188));
    const auto blue = static_cast<uint8_t>(Round((1 - dusk) * 255));
    const auto skyBottom = static_cast<int32_t>(std::min<int64_t>(Round(Y + 320.0), 480));
    SkyColor = Argb(255, 0, green, blue);
    FillScreen(0, 0, 640, skyBottom, SkyColor);
    if (Y > DuskHeight) DrawStars(static_cast<float>(dusk * 255));
    if (Y < HazeVisibleBelow) {
        const auto hazeTop = static_cast<int32_t>(Round(Y + 310.0));
        FillScreen(0, hazeTop, 640, hazeTop + 10, Argb(255, 0, 62, 162));
    }
    SunSphereImage->Draw(-1, SunSphereX, SunSphereY);
    SunTarget = 255;
    DrawClouds(X, Y);
    if (SunTarget < 0) SunTarget = 0;
    if (Y >= NightHeight)
        SunTarget = SpaceGlow;
    else if (Y >= DuskHeight)
        SunTarget = std::clamp(static_cast<float>(Round((1 - dusk) * SunTarget)), SpaceGlow, 255.0f);
}

// Far clouds first. Each cloud over the sun sphere takes from the glow's target by how near
// its centre is to the sun's; one that only grazes the sun can add to it.
void TScenary::DrawClouds(float X, float Y) {
    for (const TScenaryCloud& cloud : Clouds) {
        TImageListItem& image = *CloudImages[cloud.Kind];
        const float sx = (cloud.X - X) / cloud.Depth;
        const float sy = (Y + cloud.Y) / cloud.Depth;
        const float width = static_cast<float>(image.ImageWidth);
        const float height = static_cast<float>(image.ImageHeight);
        const float scale = 1 / (cloud.Depth - 1);
        if (sx + width > 0 && sx < 640 && sy + height > 0 && sy < 480)
            image.DrawRotated(White, -1, sx, sy, 0, 0, 0, scale, scale, 0);
        const float drawnWidth = width * scale;
        const float drawnHeight = height * scale;
        if (sx + drawnWidth > SunSphereX && sx < SunSphereX + SunSphereSize &&
            sy + drawnHeight > SunSphereY && sy < SunSphereY + SunSphereSize) {
            const double cx = sx + drawnWidth / 2 - SunCentreX;
            const double cy = sy + drawnHeight / 2 - SunCentreY;
            const double distance = std::sqrt(cx * cx + 2 * cy * cy);
            const double reach = 0.65 * CloudRadius[cloud.Kind] * scale;
            SunTarget -= static_cast<float>(255 - distance * 255 / reach);
        }
    }
}

// The glow eases towards its target, covering 1 / (3000 x lag) of the distance per frame (a
// thirtieth at a lag of 0.01 s). A lag shorter than 1/3000 s, or none, would overshoot the
// target or divide by nothing; the glow then just reaches it.
void TScenary::DrawSunGlow(float Lag) {
    const double share = Lag > 1.0 / 3000 ? 1 / (3000.0 * Lag) : 1.0;
    SunAlpha = std::clamp(static_cast<float>(SunAlpha + (SunTarget - SunAlpha) * share), 0.0f, 255.0f);
    SunImage->DrawRotated(Argb(Round(SunAlpha), 255, 255, 255), 0, SunGlowX, SunGlowY, 0, 0, 0, 1, 1, 0);
}

void TScenary::DrawStars(float NightLevel) {
    TRandom& random = Game().Random;
    const uint8_t skyRed = Channel(SkyColor, 16), skyGreen = Channel(SkyColor, 8),
                  skyBlue = Channel(SkyColor, 0);
    for (int32_t i = 0; i < StarCount; ++i) {
        TScenaryStar& star = Stars[i];
        // Far layers drift slower.
        star.X -= StepX / (star.Layer + 3);
        star.Y += StepY / (star.Layer + 3);
        // A star that leaves the screen comes back on the opposite side; a big one also changes.
        const auto wrapped = [&] {
            if (star.Size > 1) {
                NewBigStarColor(i);
                star.Size = static_cast<float>(random.RandomFloat());
            }
        };
        if (star.X < -40) {
            star.X = 680;
            star.Y = static_cast<float>(random.Random(520));
            wrapped();
        }
        if (star.Y < -40) {
            star.X = static_cast<float>(random.Random(680));
            star.Y = 520;
            wrapped();
        }
        if (star.Y > 520) {
            star.X = static_cast<float>(random.Random(680));
            star.Y = -40;
            wrapped();
        }
        const int64_t alpha = std::clamp<int64_t>(Round(NightLevel / star.Layer), 0, 255);
        star.Color = Argb(alpha, 255, 255, 255);
        if (star.Size > 0) {
            BigStarColors[i] = (BigStarColors[i] & 0x00FFFFFF) | Argb(alpha, 0, 0, 0);
            StarImage->DrawRotated(BigStarColors[i], -1, star.X - 20 * star.Size, star.Y - 20 * star.Size, 0,
                                   0, 0, star.Size, star.Size, 0);
        }
        const auto x = static_cast<int32_t>(Round(star.X));
        const auto y = static_cast<int32_t>(Round(star.Y));
        if (Moon) {
            FillScreen(x, y, x, y, Argb(255, alpha, alpha, alpha));
        } else {
            // White over the sky colour by the star's alpha.
            const double a = alpha / 255.0;
            const auto over = [a](uint8_t sky) { return Round((1 - a) * sky + a * 255); };
            FillScreen(x, y, x, y, Argb(255, over(skyRed), over(skyGreen), over(skyBlue)));
        }
    }
}

} // namespace tw
