// The frame turn: skipped frames, the game frame's fades, pausing and resuming, and the way
// back to the menu.

#include "tests/game/support/FormTestSupport.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using test::TShownForm;

// A form whose game has just started from the menu, its first (skipped) turn not yet run.
struct TPlayingForm : TShownForm {
    // Only StartGame runs, so SkipFrame is still set and the first turn is the skipped one.
    TPlayingForm() { StartGame(); }
};

TEST(GameTurn, ASkippedTurnClearsTheFlagAndDoesNothingElse) {
    TPlayingForm f;
    TfrmInterface& form = f.form;
    ASSERT_TRUE(form.SkipFrame);
    ASSERT_EQ(form.GameMusic->Next, 1) << "the game's song fades in";
    const float fade = form.GameMusic->FadeElapsed;
    const int presented = f.machine.Graphics.Presented;
    // WorldX is moved to 7 before the skipped turn. The real turn after it finds DeltaX = 7 - 0,
    // because the skipped turn left PrevWorldX at 0.
    form.Sprites.WorldX = 7;
    f.Tick();
    EXPECT_FALSE(form.SkipFrame);
    EXPECT_EQ(form.GameMusic->FadeElapsed, fade) << "no music update";
    EXPECT_EQ(form.PrevWorldX, 0) << "no scroll bookkeeping";
    EXPECT_EQ(f.machine.Graphics.Presented, presented) << "nothing drawn";

    f.Tick();
    EXPECT_GT(form.GameMusic->FadeElapsed, fade);
    EXPECT_EQ(form.Sprites.DeltaX, 7);
    EXPECT_EQ(form.PrevWorldX, 7);
    EXPECT_EQ(f.machine.Graphics.Presented, presented + 1);
}

TEST(GameTurn, TheGameFadesInFromBlackOverTwoSeconds) {
    TPlayingForm f;
    f.Tick(); // the skipped turn
    // StartFade counts down from 2: 2 - 0.5 = 1.5, and two turns of 0.75 s take 1.5 more, to 0 or
    // below.
    f.Tick(0.5f);
    EXPECT_FLOAT_EQ(f.form.StartFade, 1.5f);
    EXPECT_LE(f.Device().PixelAt(320, 200) & 0xFF, 1u) << "black but for the screen colour's rounding";
    f.Ticks(2, 0.75f);
    EXPECT_LE(f.form.StartFade, 0);
}

TEST(DrawFade, AlphaIsRoundedAndKeepsItsLowEightBits) {
    TShownForm f;
    f.SkipIntro();
    TfrmInterface& form = f.form;
    const struct {
        float Alpha;
        uint32_t Expected;
    } cases[] = {{255, 0xFF010101}, {256, 0xFFFFFFFF}, {-1, 0xFF010101}, {0.4f, 0xFFFFFFFF}};
    for (const auto& c : cases) {
        form.DXScreen.BeginFrame();
        form.DXScreen.Clear(255, 255, 255, 255);
        form.DrawFade(0, 0, 0, c.Alpha);
        form.DXScreen.EndFrame();
        // The alpha byte is forced to 0xFF so that only the colour channels are compared.
        EXPECT_EQ(f.Device().PixelAt(320, 240) | 0xFF000000, c.Expected) << "alpha " << c.Alpha;
    }
}

TEST(Pause, EscapeFreezesTheGameAndAnyKeyButEnterResumesWithoutAJump) {
    TPlayingForm f;
    TfrmInterface& form = f.form;
    // Three turns run, the first of them skipped, so the game has drawn before the pause.
    f.Ticks(3);
    const int presented = f.machine.Graphics.Presented;
    f.Key(vkEscape);
    EXPECT_TRUE(form.SkipFrame);
    EXPECT_FALSE(form.DXTimer.Enabled);
    ASSERT_NE(form.PauseText, nullptr);
    EXPECT_EQ(form.PauseText->Text, "Paused. Press ENTER to exit");
    EXPECT_EQ(f.machine.Graphics.Presented, presented + 1) << "the message over the frozen picture";
    f.Ticks(100);
    EXPECT_EQ(f.machine.Graphics.Presented, presented + 1) << "no turns while paused";

    const size_t texts = form.GameTexts->Count();
    // 'P' is not Enter, so it resumes the game, and the pause text is removed from GameTexts.
    f.Key('P');
    EXPECT_EQ(form.PauseText, nullptr);
    EXPECT_EQ(form.GameTexts->Count(), texts - 1);
    EXPECT_TRUE(form.DXTimer.Enabled);
    EXPECT_FALSE(form.InMenu);
    f.Tick(5.0f); // the long wait is the skipped turn's lag
    EXPECT_FALSE(form.SkipFrame);
    EXPECT_EQ(f.machine.Graphics.Presented, presented + 1);
    // The turn after the skipped one runs with the normal 0.01 s, so the five-second wait does not
    // make the game jump.
    f.Tick();
    EXPECT_FLOAT_EQ(form.DXTimer.DeltaTime, 0.01f);
    EXPECT_EQ(f.machine.Graphics.Presented, presented + 2);
}

TEST(Pause, EnterInThePauseReturnsToTheMenu) {
    TPlayingForm f;
    TfrmInterface& form = f.form;
    f.Ticks(4, 1.0f); // past the cross-fade into the game's song
    ASSERT_EQ(form.GameMusic->Current, 1);
    // Cursor and page are set elsewhere to show that leaving the pause resets both to the main
    // page's first line.
    form.MenuCursor = 3;
    form.MenuPage = mpCredits;
    f.Key(vkEscape);
    f.Key(vkReturn);
    EXPECT_TRUE(form.InMenu);
    EXPECT_EQ(form.MenuPage, mpMain);
    EXPECT_EQ(form.MenuCursor, 0);
    EXPECT_EQ(form.ShieldText->Text, "");
    EXPECT_EQ(form.FuelText->Text, "");
    EXPECT_EQ(form.LivesText->Text, "");
    EXPECT_EQ(form.GameMusic->Next, 0) << "the intro song fades back in";
    EXPECT_TRUE(form.DXTimer.Enabled);
    f.Ticks(2);
    EXPECT_EQ(form.MenuTexts[0]->Text, "Start game") << "at once, without the intro";
}

} // namespace
} // namespace tw
