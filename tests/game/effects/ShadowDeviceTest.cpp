// The shadow device: a mirrored, sheared, half-dark copy of each registered sprite's image, its
// darkness following the sprite's own alpha, drawn once and forgotten; nothing for a sprite that
// was freed after it registered.

#include "tests/game/support/PlayfieldTestWorld.h"

#include <gtest/gtest.h>

namespace tw::test {
namespace {

constexpr uint8_t Grey = 200;
// The rasterizer's blending may be off by a step or two from the exact fraction.
constexpr int Blend = 2;

// A 40 x 20 picture, opaque in its top half and clear in its bottom half, so the shadow (drawn
// upside down) must be dark only in its lower half.
class ShadowDeviceTest : public ::testing::Test {
protected:
    ShadowDeviceTest() {
        TPixelImage picture(40, 20);
        for (int32_t y = 0; y < 10; ++y) {
            for (int32_t x = 0; x < 40; ++x)
                picture.At(x, y) = 0xFFFFFFFF;
        }
        TImageListItem* item = images.ImageList.Add();
        item->Picture = TPicture::FromPixels(std::move(picture));
        item->TileWidth = 0;
        item->TileHeight = 0;
        images.Init();
    }

    // A sprite showing the picture with its top-left corner at (x, y).
    TKXSprite* Caster(float x, float y) {
        auto* sprite = new TKXSprite(w.Sprites(), nullptr);
        sprite->SetImage(images.ImageList.Items(0));
        sprite->SetAnimX(x);
        sprite->SetAnimY(y);
        return sprite;
    }

    // The shadow pass alone, over a grey screen.
    void DrawShadows() {
        w.Screen().BeginFrame();
        w.Screen().Clear(Grey, Grey, Grey, 255);
        w.Shadows.DrawAll();
        w.Screen().EndFrame();
    }
    uint8_t Red(int32_t x, int32_t y) { return static_cast<uint8_t>(w.Pixel(x, y) >> 16); }

    TPlayfieldTestWorld w;
    TVantaImageList images{&w.Screen()};
};

// A caster at x 320 (k = 0.5) and y 100, altitude 0, drop 0, shift 0 gets the corners
// (335, 123), (375, 123), (310, 143), (270, 143). Three quarters down, its span is 286 .. 326.
TEST_F(ShadowDeviceTest, DrawsTheImageUpsideDownShearedAndHalfDark) {
    w.Shadows.Add(Caster(320, 100), 0, 0);
    DrawShadows();
    EXPECT_NEAR(Red(306, 138), Grey * 127 / 255, Blend); // the image's top, now at the bottom
    EXPECT_EQ(Red(338, 128), Grey);                      // its clear bottom, now at the top
    EXPECT_EQ(Red(280, 128), Grey);                      // outside, left of the slanted edge
    EXPECT_EQ(Red(330, 138), Grey);                      // outside, right of it
    EXPECT_TRUE(w.Shadows.Entries().empty());

    DrawShadows(); // nobody registered again
    EXPECT_EQ(Red(306, 138), Grey);
}

TEST_F(ShadowDeviceTest, FollowsAltitudeDropShiftAndTheSpritesAlpha) {
    struct Case {
        const char* what;
        float altitude;
        int32_t drop, shift;
        uint32_t alpha;
        double dx, dy; // where the dark point of the plain case moves to
        uint8_t red;
    };
    for (const Case c : {Case{"plain", 0, 0, 0, 255, 0, 0, Grey * 127 / 255},
                         Case{"high up", 10, 0, 0, 255, 0, 20, Grey * 127 / 255},
                         Case{"dropped and shifted", 0, 5, 20, 255, -10, 5, Grey * 127 / 255},
                         Case{"half faded", 0, 0, 0, 128, 0, 0, Grey * 191 / 255},
                         Case{"invisible", 0, 0, 0, 0, 0, 0, Grey}}) {
        SCOPED_TRACE(c.what);
        TKXSprite* sprite = Caster(320, 100);
        sprite->Altitude = c.altitude;
        sprite->SetColor(c.alpha << 24 | 0xFFFFFF);
        w.Shadows.Add(sprite, c.drop, c.shift);
        DrawShadows();
        EXPECT_NEAR(Red(static_cast<int32_t>(306 + c.dx), static_cast<int32_t>(138 + c.dy)), c.red, Blend);
        delete sprite;
    }
}

// Freed between the move and the shadow pass, also after registering twice in the frame.
TEST_F(ShadowDeviceTest, AFreedSpriteCastsNoShadow) {
    TKXSprite* doomed = Caster(320, 100);
    TKXSprite* other = Caster(100, 100);
    w.Shadows.Add(doomed, 0, 0);
    w.Shadows.Add(other, 0, 0);
    w.Shadows.Add(doomed, 0, 0);
    doomed->Kill();
    w.Sprites().RemoveDead();
    ASSERT_EQ(w.Shadows.Entries().size(), 3u);
    EXPECT_TRUE(w.Shadows.Entries()[0].Gone);
    EXPECT_FALSE(w.Shadows.Entries()[1].Gone);
    EXPECT_TRUE(w.Shadows.Entries()[2].Gone);
    DrawShadows();
    EXPECT_EQ(Red(306, 138), Grey);
}

} // namespace
} // namespace tw::test
