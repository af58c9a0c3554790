// Start-up and the first game: what FormShow leaves, the loading frames, the one-time set-up,
// and the animation table.

#include "tests/game/support/FormTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tw {
namespace {

using test::TShownForm;

TEST(FormShow, OpensTheDataLoadsTheFontAndIntroAndStartsTheMenuTimer) {
    test::TFormMachine machine;
    // The clock is set past 32 bits so that the seed has bits to drop.
    machine.Clock.Advance(0x1234567890ULL);
    TfrmInterface form(machine.Backends());
    form.FormShow();
    EXPECT_EQ(Game().Random.Seed, 0x34567890u) << "the low 32 bits of the clock";
    EXPECT_TRUE(form.InMenu);
    EXPECT_TRUE(form.DXTimer.Enabled);
    EXPECT_GT(form.imgKxFont.ImageList.Count(), 0);
    EXPECT_GT(form.imgIntro.ImageList.Count(), 0);
    EXPECT_EQ(form.ScenaryImages.ImageList.Count(), 0) << "the game's pictures wait for the first game";
    EXPECT_EQ(form.DxFont.VantaImageList, &form.imgKxFont);
    // '!' is 33 and 'z' is 122, and 122 - 33 = 89, which fits a map counting up from '!' in
    // character order.
    EXPECT_EQ(form.DxFont.CharMap('!'), 0);
    EXPECT_EQ(form.DxFont.CharMap('z'), 89);
    ASSERT_EQ(form.GameTexts->Count(), 6);
    EXPECT_EQ(form.MenuTexts[0]->Text, "Start game");
    EXPECT_EQ(form.MenuTexts[4]->Text, "Exit");
    // The first line, under the cursor, is full green, and the next is half-bright green.
    EXPECT_EQ(form.MenuTexts[0]->Color, 0xFF00FF00u);
    EXPECT_EQ(form.MenuTexts[1]->Color, 0xFF007F00u);
    EXPECT_EQ(form.HelpText->TypePos, 3);
    EXPECT_EQ(form.GameMusic->SoundVolume, 100);
    EXPECT_EQ(form.GameMusic->MusicVolume, 100);
    // Game() holds pointers to the form's own data and texts, not copies.
    EXPECT_EQ(Game().GameData, form.GameData.get());
    EXPECT_EQ(Game().GameTexts, form.GameTexts.get());
    EXPECT_EQ(form.GameInput, nullptr);
}

TEST(StartGame, TheFirstGameShowsAFrameAfterEachRecordAndTheNextOnesReuseEverything) {
    TShownForm f;
    f.SkipIntro();
    std::vector<std::string> shown;
    // Each presented frame records the first menu line, which carries the loading percentage.
    f.machine.Graphics.OnPresent = [&] { shown.push_back(f.form.MenuTexts[0]->Text); };
    f.form.StartGame();
    ASSERT_EQ(shown.size(), 16u);
    EXPECT_EQ(shown.front(), "Loading... (10%)");
    EXPECT_EQ(shown[2], "Loading... (20%)");
    EXPECT_EQ(shown.back(), "Loading... (100%)");
    EXPECT_EQ(f.form.MenuTexts[0]->Text, "");
    EXPECT_TRUE(f.form.GameReady);
    ASSERT_NE(f.form.GameInput, nullptr);
    EXPECT_EQ(Game().GameInput, f.form.GameInput.get());
    EXPECT_EQ(f.form.GameTexts->Count(), 6 + 4) << "the three HUD numbers and the opening message";
    EXPECT_EQ(f.form.ShieldText->Text, "100%");
    EXPECT_EQ(f.form.LivesText->Text, "3");
    EXPECT_GT(f.form.ImgWater.ImageList.Count(), 0);
    EXPECT_TRUE(f.form.DebugFont.UsesSystemFont());

    const TVantaInput* input = f.form.GameInput.get();
    const int32_t riduAnimations = f.form.AnimSpriteRidu.Count();
    shown.clear();
    // WorldX is moved to 500 to show that the later start puts it back to 0.
    f.form.Sprites.WorldX = 500;
    f.form.StartGame();
    EXPECT_TRUE(shown.empty()) << "no loading frames at a later start";
    // A later start keeps the input, the animation lists and the HUD texts rather than building
    // them again.
    EXPECT_EQ(f.form.GameInput.get(), input);
    EXPECT_EQ(f.form.AnimSpriteRidu.Count(), riduAnimations);
    EXPECT_EQ(f.form.GameTexts->Count(), 6 + 4);
    EXPECT_EQ(f.form.Sprites.WorldX, 0);
    EXPECT_EQ(f.form.ScrollSpeed, 32);

    // InitImages after the first load presents no loading frames either.
    f.form.InitImages(2);
    EXPECT_TRUE(shown.empty());
}

TEST(SetupAnimations, BuildsTheWholeTableAndPublishesTheLists) {
    TShownForm f;
    // SetupAnimations is called directly on a form whose game has not started.
    f.form.SetupAnimations();
    const TfrmInterface& c = f.form;
    struct Count {
        const TVantaAnimationList& List;
        int32_t Animations;
    };
    // These are the counts of animations in each list; the lists for enemy shots and fuel stay
    // empty.
    for (const Count& count :
         {Count{c.AnimSpriteRidu, 4}, Count{c.AnimSpriteLandTrap, 1}, Count{c.AnimExplosion, 2},
          Count{c.AnimSpriteMine, 3}, Count{c.AnimSpriteShadow, 2}, Count{c.AnimSpriteOvni, 2},
          Count{c.AnimSpriteBomber, 3}, Count{c.AnimSpriteMoby, 2}, Count{c.AnimWater, 1},
          Count{c.AnimSpriteScorpion, 4}, Count{c.AnimSpriteBoss1, 1}, Count{c.AnimSpriteFinalBoss, 3},
          Count{c.AnimSpriteEnemyShoot, 0}, Count{c.AnimSpriteFuel, 0}})
        EXPECT_EQ(count.List.Count(), count.Animations);

    const TVantaAnimationFrameCollection& retro = c.AnimSpriteRidu.Animations(2)->Frames;
    // Twenty-one image frames and a closing fcStop frame make 22, running from image 59 at frame 0
    // to image 39 at frame 20.
    ASSERT_EQ(retro.Count(), 22);
    EXPECT_EQ(retro.Items(0)->ImageListItem, 59);
    EXPECT_EQ(retro.Items(20)->ImageListItem, 39);
    EXPECT_EQ(retro.Items(21)->Command, fcStop);
    EXPECT_FLOAT_EQ(retro.Items(0)->Duration, 0.05f);
    EXPECT_EQ(retro.Items(0)->Actions, (TVantaAnimationActions{aaImage}));
    EXPECT_EQ(retro.Items(0)->NewIndex, 0);

    const TVantaAnimationFrameCollection& legs = c.AnimSpriteRidu.Animations(0)->Frames;
    EXPECT_EQ(legs.Count(), 12) << "wraps around: no closing frame";
    EXPECT_FLOAT_EQ(legs.Items(0)->Duration, 0.5f);

    const TVantaAnimationFrameCollection& pulse = c.AnimSpriteMine.Animations(2)->Frames;
    // The mine's third animation ends by going to animation 1 rather than stopping.
    EXPECT_EQ(pulse.Items(pulse.Count() - 1)->Command, fcGotoAnim);
    EXPECT_EQ(pulse.Items(pulse.Count() - 1)->NewIndex, 1);
    EXPECT_EQ(c.AnimExplosion.Animations(1)->Frames.Items(31)->Command, fcDie);

    const TVantaAnimationFrameCollection& shadow = c.AnimSpriteShadow.Animations(1)->Frames;
    // The expected alphas fit 255 × image / 20: image 10 gives 127.5 and image 6 gives 76.5, and
    // both round to the even neighbour.
    EXPECT_EQ(shadow.Items(0)->FrameAlpha, 255);
    EXPECT_EQ(shadow.Items(10)->FrameAlpha, 128) << "image 10: 127.5, halves to even";
    EXPECT_EQ(shadow.Items(14)->FrameAlpha, 76) << "image 6";
    EXPECT_EQ(shadow.Items(20)->FrameAlpha, 0);
    // Shadow frames set the alpha as well as the image.
    EXPECT_EQ(shadow.Items(0)->Actions, (TVantaAnimationActions{aaImage, aaAlpha}));

    // Game() is given the addresses of the form's lists.
    EXPECT_EQ(Game().AnimSpriteScorpion, &c.AnimSpriteScorpion);
    EXPECT_EQ(Game().AnimSpriteEnemyShoot, &c.AnimSpriteEnemyShoot);
}

} // namespace
} // namespace tw
