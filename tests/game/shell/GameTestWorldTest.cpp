// The headless game world the tests of every game folder build on: it must hold what the game
// holds at its first frame, so a fault here would mislead every test above it.

#include "tests/game/support/GameTestWorld.h"

#include "engine/input/InputStates.h"
#include "platform/KeyEvents.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(GameTestWorldTest, HoldsEveryImageListAnimationAndProgramWideObject) {
    test::TGameTestWorld w;
    ASSERT_TRUE(w.DataLoaded()) << "no image table in " << test::GameDataFile;
    TInterfaceComponents& c = w.Components;
    for (const TVantaImageList* list :
         {&c.ScenaryImages, &c.imgKxFont, &c.imgDisplay, &c.imgIntro, &c.ImgExplosion, &c.ImgWater,
          &c.ImgSpriteRidu, &c.ImgSpriteEnemyShoot, &c.ImgSpriteFuel, &c.imgSpriteMine, &c.ImgSpriteLandTrap,
          &c.imgSpriteShadow, &c.imgSpriteOvni, &c.imgSpriteBomber, &c.imgSpriteScorpion, &c.imgSpriteBoss1,
          &c.imgSpriteMoby, &c.imgSpriteFinalBoss}) {
        // Each list needs at least one picture, and its first picture must have a texture.
        ASSERT_GT(list->ImageList.Count(), 0);
        EXPECT_NE(list->ImageList.Items(0)->Texture(), nullptr);
    }
    EXPECT_EQ(c.AnimSpriteRidu.Count(), 4);
    EXPECT_EQ(c.AnimSpriteScorpion.Count(), 4);
    EXPECT_EQ(c.AnimSpriteEnemyShoot.Count(), 0);

    // Compared by address: the test world must have installed its own world, texts, music, input
    // and animations as the game's.
    const TGameWorld& world = Game();
    EXPECT_EQ(&world, &w.World);
    EXPECT_EQ(world.GameTexts, w.GameTexts.get());
    EXPECT_EQ(world.GameMusic, w.GameMusic.get());
    EXPECT_EQ(world.GameInput, w.GameInput.get());
    EXPECT_EQ(world.AnimSpriteMine, &c.AnimSpriteMine);
    EXPECT_EQ(world.AnimSpriteFinalBoss, &c.AnimSpriteFinalBoss);
}

TEST(GameTestWorldTest, TheGameReadsTheKeysTheTestHolds) {
    test::TGameTestWorld w(false);
    // 'X' is expected to come out as isButton2 and the left arrow as isLeft, each in States and,
    // on its first frame, in Pressed.
    w.Keyboard.Press('X');
    w.Keyboard.Press(vkLeft);
    w.Frame();
    const TKeyboard& keyboard = w.GameInput->Keyboard();
    EXPECT_TRUE(keyboard.States.Contains(isButton2));
    EXPECT_TRUE(keyboard.Pressed.Contains(isLeft));
    EXPECT_FALSE(keyboard.States.Contains(isButton1));

    // After one more frame the released key is gone, while the held X stays in States but leaves
    // Pressed.
    w.Keyboard.Release(vkLeft);
    w.Frame();
    EXPECT_FALSE(keyboard.States.Contains(isLeft));
    EXPECT_TRUE(keyboard.States.Contains(isButton2));
    EXPECT_FALSE(keyboard.Pressed.Contains(isButton2)); // held, not pressed again
}

TEST(GameTestWorldTest, AFrameDrawsTheTextsOnBlack) {
    test::TGameTestWorld w(false);
    w.GameTexts->Add(320, 240, 0xFFFFFFFF, 2.0f, 2.0f, "WWW", -1, -1, 0, pmCenter);
    w.Frame();
    int lit = 0;
    // Counts pixels with any colour in a 160 by 80 box around (320, 240), with the alpha byte
    // masked off.
    for (int32_t y = 200; y < 280; ++y)
        for (int32_t x = 240; x < 400; ++x)
            lit += (w.Pixel(x, y) & 0xFFFFFF) != 0;
    EXPECT_GT(lit, 200);
    // A corner far from the text must stay opaque black.
    EXPECT_EQ(w.Pixel(10, 10), 0xFF000000u);
}

} // namespace
} // namespace tw
