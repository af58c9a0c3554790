/*
 * Checks how a TKXSprite is placed and moved. Its top sits on a ground line shifted by the
 * engine's WorldY and the sprite's Lift. It moves by velocity times lag and may go below that
 * line. It raises one water splash on landing only in the Earth water case. Decelerate steps a
 * speed towards zero. The fixture puts one 30 x 40 white image into an animation list, so every
 * sprite made by NewSprite has a known height.
 */
#include "game/player/uSprites.h"

#include "engine/core/VantaAnimationList.h"
#include "engine/graphics/VantaImageList.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/game/player/PlayerTestWorld.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// One engine and one 30 x 40 image behind an animation list.
struct SpriteBase : ::testing::Test {
    test::THeadlessScreen Headless;
    TVantaImageList Images{&Headless.Screen};
    TVantaAnimationList Anims;
    TVantaSprite Engine;

    SpriteBase() {
        TImageListItem* item = Images.ImageList.Add();
        item->Picture =
            TPicture::FromPixels(test::MakeImage(30, 40, [](int32_t, int32_t) { return 0xFFFFFFFFu; }));
        item->TileWidth = 0;
        item->TileHeight = 0;
        Images.Init();
        Anims.VantaImageList = &Images;
    }

    // Each call allocates a sprite that the caller must delete; it shows the list's first image,
    // so its height is 40.
    TKXSprite* NewSprite() {
        auto* sprite = new TKXSprite(Engine, &Anims);
        sprite->SetImage(sprite->ListImage(0));
        return sprite;
    }
};

TEST_F(SpriteBase, StandsOnTheGroundLineWhateverTheCameraHeightAndLift) {
    struct Case {
        float WorldY;
        int32_t Lift;
        float Top;
    };
    // The cases fit Top = 420 + WorldY - 40 - Lift: WorldY 100 gives 420 + 100 - 40 = 480, and
    // Lift -12 gives 420 + 12 - 40 = 392.
    for (const Case c : {Case{0, 0, 380}, Case{100, 0, 480}, Case{0, -12, 392}, Case{0, 5, 375}}) {
        SCOPED_TRACE(testing::Message() << "WorldY " << c.WorldY << " Lift " << c.Lift);
        Engine.WorldY = c.WorldY;
        TKXSprite* sprite = NewSprite();
        sprite->Lift = c.Lift;
        sprite->DoMove(0.01f);
        EXPECT_FLOAT_EQ(sprite->Y, c.Top);
        EXPECT_FLOAT_EQ(sprite->X, 0);
        EXPECT_FLOAT_EQ(sprite->Altitude, 0);
        EXPECT_TRUE(sprite->Landed);
        delete sprite;
    }
}

TEST_F(SpriteBase, MovesByItsVelocityAndIsNeverStoppedAtTheGround) {
    TKXSprite* sprite = NewSprite();
    sprite->SetAnimX(100);
    sprite->SetAnimY(-10);
    sprite->VelX = -50;
    sprite->VelY = 200;
    sprite->DoMove(0.02f); // 4 pixels down: still 6 above the ground
    // AnimX moves by VelX times lag: 100 - 50 * 0.02 = 99.
    EXPECT_FLOAT_EQ(sprite->AnimX, 99);
    EXPECT_FLOAT_EQ(sprite->Altitude, 6);
    EXPECT_FALSE(sprite->Landed);
    sprite->DoMove(0.05f); // 10 more: 4 below the ground line
    EXPECT_FLOAT_EQ(sprite->Altitude, -4);
    // Y follows the altitude, so being 4 pixels below the ground puts the top 4 pixels under the
    // 380 it has when resting on the ground.
    EXPECT_FLOAT_EQ(sprite->Y, 380 + 4);
    EXPECT_TRUE(sprite->Landed);
}

TEST_F(SpriteBase, WithoutAnImageTheTopLeftCornerIsOnTheGroundLine) {
    auto* sprite = new TKXSprite(Engine, &Anims);
    sprite->DoMove(0.01f);
    // With no image the height counts as 0, so the top is the ground line itself, 420, where the
    // 40-high image put it at 380.
    EXPECT_FLOAT_EQ(sprite->Y, 420);
    EXPECT_EQ(sprite->ImageWidth(), 0);
    EXPECT_EQ(sprite->ImageHeight(), 0);
}

// A sprite falling at 200 pixels a second from 10 pixels up.
TEST(SpriteSplash, OneSplashWhenItFirstComesDownOntoEarthWater) {
    TW_NEED_GAME_DATA();
    test::TPlayerWorld w;
    struct Case {
        const char* Name;
        bool Moon;
        bool Splashes;
        float WorldX;
        size_t Count;
    };
    for (const Case c : {Case{"Earth water", false, true, 3600, 1}, Case{"Earth land", false, true, 0, 0},
                         Case{"the Moon's void", true, true, 0, 0}, Case{"not splashing", false, false, 3600, 0}}) {
        SCOPED_TRACE(c.Name);
        w.Scenary->Moon = c.Moon;
        w.Sprites().WorldX = c.WorldX;
        auto* sprite = new TKXSprite(w.Sprites(), &w.Components.AnimSpriteEnemyShoot);
        sprite->SetImage(sprite->ListImage(0));
        sprite->Splashes = c.Splashes;
        sprite->SetAnimX(100);
        sprite->SetAnimY(-10);
        // At 200 pixels a second and 0.01 s a step the sprite drops 2 pixels a step and reaches
        // altitude 0 in step 5; only the splashing Earth water case expects a splash.
        sprite->VelY = 200;
        size_t landedAt = 0;
        for (int step = 1; step <= 15; ++step) {
            sprite->DoMove(0.01f);
            // landedAt takes the splash count in the first step at or below the ground, so a
            // splash raised in a later step would leave it at 0 and fail the first check.
            if (!landedAt && sprite->Altitude <= 0) landedAt = w.All<TKxWaterSplash>().size();
        }
        EXPECT_EQ(landedAt, c.Count) << "in the step that reached the water";
        EXPECT_EQ(w.All<TKxWaterSplash>().size(), c.Count);
        // One world serves every case, so the splashes and the sprite are killed and removed
        // before the next case counts splashes.
        for (TKxWaterSplash* splash : w.All<TKxWaterSplash>())
            splash->Kill();
        sprite->Kill();
        w.Sprites().RemoveDead();
    }
}

TEST(Decelerate, MovesTowardsZeroWithoutCrossingIt) {
    struct Case {
        float V, Rate, Lag, Result;
    };
    // With rate 100 and lag 0.1 each call takes at most 10 off the size of V: 30 becomes 20 and
    // -30 becomes -20, while 5 and -5 would cross zero and stop at 0.
    for (const Case c : {Case{5, 100, 0.1f, 0}, Case{-30, 100, 0.1f, -20}, Case{30, 100, 0.1f, 20},
                         Case{-5, 100, 0.1f, 0}, Case{0, 100, 0.1f, 0}}) {
        SCOPED_TRACE(testing::Message() << "V " << c.V);
        EXPECT_FLOAT_EQ(TKXSprite::Decelerate(c.V, c.Rate, c.Lag), c.Result);
    }
}

} // namespace
} // namespace tw
