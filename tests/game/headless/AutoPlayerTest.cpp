// The built-in player in the menus: it waits for the menu, takes the cursor to its lines with
// the arrow keys, starts the game at its difficulty and makes the new fighter immortal. (Whole
// games are played by the end-to-end tests.)

#include "game/headless/AutoPlayer.h"

#include "game/player/uSpriteRidu.h"
#include "tests/game/support/FormTestSupport.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace tw
