// A game in progress through the form's frame turn: scroll and camera, a death and the game
// over, the end of the journey and the harder restart, the HUD and the cheat codes.

#include "game/player/uSpriteRidu.h"
#include "tests/game/support/FormTestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tw {
namespace {

// A game started from the menu at a difficulty, past its skipped first turn and its fade-in.
struct TGameForm : test::TShownForm {
    explicit TGameForm(int32_t difficulty = 1) {
        StartGame(difficulty);
        Tick(); // skipped
        // Zeroing StartFade ends the two-second fade-in from black at once, so the pixel checks
        // below read the full picture.
        form.StartFade = 0;
    }
    TKxRidu& Player() { return *form.World.GamePlayer; }
    // One turn in which the player's clock since its death moves to `aliveTime`.
    void TickTo(float aliveTime, float lag = 0.01f) {
        // The clock is set `lag` short of the target so that one turn of `lag` seconds lands on
        // it: TickTo(5.0f) sets 4.99 and ticks 0.01. The clock is set outright, so a test may step
        // it backwards.
        Player().AliveTime = aliveTime - lag;
        Tick(lag);
    }
};

TEST(GameTurn, FlyingSpeedsTheScrollUpTo100In1Point7SecondsAndTheCameraFollowsAbove160) {
    TGameForm f;
    TfrmInterface& form = f.form;
    EXPECT_EQ(form.ScrollSpeed, 32);
    f.Player().Immortal = true;
    f.Player().Flying = true;
    // Immortal keeps the player alive through the 1.8 seconds of turns that follow.
    f.Player().SetAnimY(-400);
    // 17 turns of 0.1 s are 1.7 s, and climbing from 32 to 100 in that time is 68 / 1.7 = 40 per
    // second.
    f.Ticks(17, 0.1f);
    EXPECT_NEAR(form.ScrollSpeed, 100, 0.01);
    f.Tick(0.1f);
    EXPECT_EQ(form.ScrollSpeed, 100) << "never past flying speed";
    EXPECT_EQ(form.Sprites.WorldY, f.Player().Altitude - 160);

    f.Player().Flying = false;
    f.Ticks(17, 0.1f);
    EXPECT_NEAR(form.ScrollSpeed, 32, 0.01);
    f.Tick(0.1f);
    EXPECT_EQ(form.ScrollSpeed, 32);
}

// The brightest channel of any pixel in the middle of the screen.
uint32_t Brightest(test::TShownForm& f) {
    uint32_t brightest = 0;
    // Every 7th pixel in each direction is enough to find a bright one. The shifts 0, 8 and 16
    // take the three colour channels and leave out the top byte.
    for (int32_t y = 100; y < 380; y += 7)
        for (int32_t x = 100; x < 540; x += 7)
            for (int shift : {0, 8, 16})
                brightest = std::max(brightest, (f.Device().PixelAt(x, y) >> shift) & 0xFF);
    return brightest;
}

TEST(GameTurn, AfterADeathTheWorldStandsForFiveSecondsWhileThePictureFadesToBlackAndBack) {
    TGameForm f;
    TfrmInterface& form = f.form;
    // The fade is tied to the clock since the death, and at these values the picture stays bright.
    for (float aliveTime : {0.0f, 10.0f, 99.0f}) {
        f.TickTo(aliveTime);
        EXPECT_GT(Brightest(f), 100u) << "no darkening at " << aliveTime << " s";
    }
    f.TickTo(5.0f);
    EXPECT_LE(Brightest(f), 1u) << "black at 5 s";
    f.TickTo(2.5f);
    EXPECT_LT(Brightest(f), 160u) << "half way to black at 2.5 s";

    // At 3 s the world's X must not move, while at 6 s, past the five seconds, scrolling resumes.
    const float worldX = form.Sprites.WorldX;
    f.TickTo(3.0f);
    EXPECT_EQ(form.Sprites.WorldX, worldX) << "no scrolling while dead";
    f.TickTo(6.0f);
    EXPECT_GT(form.Sprites.WorldX, worldX);
}

TEST(GameTurn, LosingTheLastLifeReturnsToTheMenuFiveSecondsAfterTheDeath) {
    TGameForm f;
    TfrmInterface& form = f.form;
    f.Player().Lives = 1;
    f.Player().Die();
    ASSERT_EQ(f.Player().Lives, 0);
    // At 0.01 s a turn, 499 turns are 4.99 s, so the game is still running. The next two turns
    // pass the five seconds.
    f.Ticks(499);
    EXPECT_FALSE(form.InMenu);
    f.Ticks(2);
    EXPECT_TRUE(form.InMenu);
    EXPECT_EQ(form.MenuPage, mpMain);
    EXPECT_TRUE(f.Player().Visible) << "the player's own move step has already respawned it";
}

TEST(GameTurn, TheEndCountdownRestartsTheGameOneStepHarderAtMostFive) {
    // Each pair is the chosen difficulty and the restarted one: one step up, with 5 staying 5.
    for (const auto& [chosen, restarted] : {std::pair{1, 2}, std::pair{3, 4}, std::pair{5, 5}}) {
        TGameForm f(chosen);
        TfrmInterface& form = f.form;
        // The second completion expects the same restarted difficulty, not one more, so the step
        // is taken from the chosen difficulty and not from the level just finished.
        for (int completion = 0; completion < 2; ++completion) {
            // With 0.015 s left, one 0.01 s turn leaves 0.005 s still counting, and the next turn
            // crosses zero and restarts.
            form.GameLevel->EndCountdown = 0.015f;
            f.Tick();
            EXPECT_TRUE(form.GameLevel->EndCountdown > -99) << "still counting at 0.005 s";
            const TKxLevel* finished = form.GameLevel.get();
            // Lives is dropped to 1 so that the 3 after the restart shows a new player rather than
            // the old one kept.
            f.Player().Lives = 1;
            f.Tick();
            EXPECT_NE(form.GameLevel.get(), finished);
            EXPECT_EQ(form.GameLevel->Difficulty, restarted) << "chosen " << chosen;
            EXPECT_EQ(form.GameLevel->EndCountdown, -99);
            EXPECT_EQ(f.Player().Lives, 3) << "a new player";
            EXPECT_TRUE(form.SkipFrame);
            EXPECT_LE(form.StartFade, 0) << "no fade-in from black";
            f.Tick();
        }
        EXPECT_EQ(form.GameLevel->EndCountdown, -99) << "-99 is idle";
    }
}

TEST(DrawHud, TheNumbersFollowThePlayerAndTheGaugeFadesWithTheFuel) {
    TGameForm f;
    TfrmInterface& form = f.form;
    f.Tick();
    EXPECT_EQ(form.ShieldText->Text, "100%");
    EXPECT_EQ(form.FuelText->Text, "100");
    EXPECT_EQ(form.LivesText->Text, "x 3");
    // Pixel (85, 429) lies in the fuel gauge, and its colour at full fuel is kept to compare with
    // the empty gauge.
    const uint32_t fullGauge = f.Device().PixelAt(85, 429);

    f.Player().Shield = 0.4f;
    f.Player().Fuel = 0;
    // DrawHud runs inside a frame of its own, so the texts and the gauge take the new shield and
    // fuel without a game turn.
    form.DXScreen.BeginFrame();
    form.DrawHud();
    form.DXScreen.EndFrame();
    EXPECT_EQ(form.ShieldText->Text, "0%");
    EXPECT_EQ(form.FuelText->Text, "0");
    const uint32_t emptyGauge = f.Device().PixelAt(85, 429);
    form.DXScreen.BeginFrame();
    form.imgDisplay.ImageList.Items(2)->Draw(0, 10, 430);
    form.DXScreen.EndFrame();
    EXPECT_EQ(emptyGauge, f.Device().PixelAt(85, 429)) << "the empty gauge's top is transparent";
    EXPECT_NE(emptyGauge, fullGauge);
}

TEST(Cheats, ACodeTypedAnywhereInWhatIsTypedActsOnceAndStartsANewBuffer) {
    TGameForm f;
    TfrmInterface& form = f.form;
    const size_t texts = form.GameTexts->Count();
    // The stray 'qw' in front does not stop the match, and nothing acts until the code's last
    // letter arrives.
    for (char c : std::string("qwmangover"))
        form.FormKeyPress(c);
    EXPECT_EQ(f.Player().Lives, 3);
    form.FormKeyPress('t');
    EXPECT_EQ(f.Player().Lives, 4);
    EXPECT_EQ(form.TypedKeys, "");
    ASSERT_EQ(form.GameTexts->Count(), texts + 1);
    const TKxText& message = *form.GameTexts->Texts.back();
    EXPECT_EQ(message.Text, "Ridu gains a new life.");
    EXPECT_EQ(message.Color, 0xFFFF0000u);
    EXPECT_EQ(message.TypePos, 2);
    EXPECT_EQ(message.LifeTime, 5);
    EXPECT_EQ(message.PositionMode, pmCenter);

    // Mixed-case and all-capital codes still match, with other letters typed before them.
    for (char c : std::string("zzPloverStack"))
        form.FormKeyPress(c);
    EXPECT_TRUE(f.Player().InfiniteShields);
    for (char c : std::string("FALCONDRIFTS"))
        form.FormKeyPress(c);
    EXPECT_TRUE(f.Player().Immortal);
    EXPECT_EQ(form.GameTexts->Texts.back()->Text, "Ridu becomes imortal.");
    EXPECT_EQ(f.Player().Lives, 4);
}

TEST(Cheats, KeysTypedBeforeTheFirstGameAreNotCollected) {
    test::TShownForm f;
    f.SkipIntro();
    // Without a game, no letters are kept and no message is added; 6 is the count of texts
    // FormShow leaves.
    for (char c : std::string("MANGOVERT"))
        f.form.FormKeyPress(c);
    EXPECT_EQ(f.form.TypedKeys, "");
    EXPECT_EQ(f.form.GameTexts->Count(), 6);
}

} // namespace
} // namespace tw
