// The built-in player in the menus: it waits for the menu, takes the cursor to its lines with
// the arrow keys, starts the game at its difficulty and makes the new fighter immortal; without
// cheats, a game over takes it back to the menu, from where it starts the next game. (Whole
// games are played by the end-to-end tests.)

#include "game/headless/AutoPlayer.h"

#include "game/player/uLevels.h"
#include "game/player/uSpriteRidu.h"
#include "tests/game/support/FormTestSupport.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace tw {
namespace {

TEST(AutoPlayer, StartsAGameAtItsDifficultyFromWhereverTheCursorIs) {
    test::TShownForm f;
    TfrmInterface& form = f.form;
    THeadlessKeys keys(form, f.machine.Keyboard.Keys);
    TAutoPlayer player(3, 1);
    form.MenuCursor = 4; // left on "Exit"
    const auto frame = [&] {
        keys.ReleasePressed();
        player.Act(form, keys);
        f.Tick(0.05f);
    };

    // Nothing during the intro: a person waits for the menu.
    while (form.IntroTime < 15)
        frame();
    EXPECT_EQ(form.MenuPage, mpMain);
    EXPECT_EQ(form.MenuCursor, 4);

    for (int i = 0; i < 400 && form.InMenu; ++i)
        frame();
    ASSERT_FALSE(form.InMenu);
    EXPECT_EQ(form.Difficulty, 3);
    frame(); // the frame after the start is skipped
    frame();
    ASSERT_NE(form.World.GamePlayer, nullptr);
    EXPECT_TRUE(form.World.GamePlayer->Immortal);
    EXPECT_FALSE(player.Done());
}

// Everything written to a temporary file so far.
std::string Contents(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;)
        text += static_cast<char>(c);
    return text;
}

TEST(AutoPlayer, WithoutCheatsAGameOverLeadsThroughTheMenuToTheNextGame) {
    test::TShownForm f;
    TfrmInterface& form = f.form;
    THeadlessKeys keys(form, f.machine.Keyboard.Keys);
    std::FILE* report = std::tmpfile();
    ASSERT_NE(report, nullptr);
    TAutoPlayer player(2, 1, true, report);
    const auto frame = [&] {
        keys.ReleasePressed();
        player.Act(form, keys);
        f.Tick(0.05f);
    };
    const auto until = [&](auto reached, int frames) {
        for (int i = 0; i < frames && !reached(); ++i)
            frame();
        return reached();
    };

    ASSERT_TRUE(until([&] { return !form.InMenu && form.World.GamePlayer && !form.SkipFrame; }, 600));
    const TKxLevel* first = form.World.GameLevel;
    ASSERT_TRUE(until([&] { return form.Sprites.WorldX > 5; }, 400));
    TKxRidu& ridu = *form.World.GamePlayer;
    EXPECT_FALSE(ridu.Immortal); // no code typed
    EXPECT_EQ(form.World.GameLevel->Difficulty, 2);

    // The last life goes: five seconds later the game is back in the menu.
    ridu.Lives = 1;
    ridu.Die();
    EXPECT_FALSE(player.Done());
    ASSERT_TRUE(until([&] { return form.InMenu; }, 200));
    frame(); // the player sees the menu
    EXPECT_EQ(player.GamesLost(), 1);
    EXPECT_EQ(player.GamesFinished(), 0);
    EXPECT_FALSE(player.Done());

    // The player picks its difficulty again, and the run is done once the next game is on its way.
    ASSERT_TRUE(until([&] { return player.Done(); }, 1200));
    EXPECT_FALSE(form.InMenu);
    EXPECT_NE(form.World.GameLevel, first);
    EXPECT_EQ(form.World.GameLevel->Difficulty, 2);
    EXPECT_EQ(form.World.GamePlayer->Lives, 3);

    const std::string told = Contents(report);
    std::fclose(report);
    EXPECT_NE(told.find("a life lost on the Earth at x "), std::string::npos) << told;
    EXPECT_NE(told.find("game 1 at difficulty 2 lost on the Earth at x "), std::string::npos) << told;
}

} // namespace
} // namespace tw
