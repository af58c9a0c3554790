// The controls page behind "Set keys", driven by key presses and pad buttons as a player drives
// it, and the bound keys and buttons as the game then reads them.

#include "game/shell/uInput.h"
#include "platform/KeyCodes.h"
#include "platform/PadButtons.h"
#include "tests/game/support/FormTestSupport.h"
#include "tests/platform/null/TempFolder.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// A shown form on the controls page, entered from the options page's first line.
struct TControlsForm : test::TShownForm {
    explicit TControlsForm(const std::string& settingsFile = "")
        : TShownForm(test::GameDataFile, settingsFile) {
        SkipIntro();
        form.MenuPage = mpOptions;
        form.MenuCursor = 0;
        Key(vkReturn);
        Tick();
    }
    const TControlBindings& Bound() const { return form.Settings.Values.Controls; }
    // Enter on the action's line, so the page waits for its key or button.
    void Choose(int32_t line) {
        while (form.ControlsCursor != line)
            Key(vkDown);
        Key(vkReturn);
    }
    std::string Shown(TGameAction action, bool pad = false) {
        Tick();
        const auto& line = form.ControlsTexts[action];
        return (pad ? line.Pad : line.Key)->Text;
    }
};

TEST(ControlsPage, EnterWaitsForAKeyAndAKeyAnotherActionHasSwaps) {
    TControlsForm f;
    TfrmInterface& form = f.form;
    ASSERT_EQ(form.MenuPage, mpControls);
    EXPECT_EQ(form.ControlsTexts[gaJump].Title->Text, "Jump / transform");
    EXPECT_EQ(f.Shown(gaFire), "X");
    EXPECT_EQ(f.Shown(gaFire, true), "B");
    EXPECT_EQ(form.ControlsTexts[TfrmInterface::ControlsResetLine].Title->Text, "Reset to defaults");
    EXPECT_EQ(form.MenuTexts[0]->Text, "") << "the five lines make room for the page's own";

    f.Choose(gaFire);
    EXPECT_EQ(f.Shown(gaFire), "?");
    EXPECT_EQ(form.HelpText->Text, "Press a key... Esc to cancel");
    EXPECT_EQ(form.ControlsTexts[gaFire].Title->Color, 0xFF00FF00u);
    f.Key('Z');
    EXPECT_FALSE(form.WaitingForBinding);
    EXPECT_EQ(f.Shown(gaFire), "Z");
    EXPECT_EQ(f.Shown(gaJump), "X") << "jump takes fire's old key";

    // Escape cancels; a held key's repeats do not bind; the key's place on the keyboard binds
    // (the key a French layout calls A sits where Q is).
    f.Choose(gaFire);
    f.Key(vkEscape);
    EXPECT_EQ(form.MenuPage, mpControls);
    EXPECT_EQ(f.Bound().Keys[gaFire], kcZ);
    f.Choose(gaPause);
    form.FormKeyDown(KeyDownEvent{'A', 0, kcQ, true});
    EXPECT_TRUE(form.WaitingForBinding);
    form.FormKeyDown(KeyDownEvent{'A', 0, kcQ, false});
    EXPECT_EQ(f.Bound().Keys[gaPause], kcQ);

    // The page's own keys stay whatever is bound: Up and Down move, Escape and "Back" return.
    f.Choose(gaUp);
    f.Key('W');
    f.Key(vkUp);
    EXPECT_EQ(form.ControlsCursor, gaRight);
    form.ControlsCursor = 0;
    f.Key(vkUp);
    EXPECT_EQ(form.ControlsCursor, TfrmInterface::ControlsBackLine);
    f.Key(vkDown);
    EXPECT_EQ(form.ControlsCursor, 0);
    f.Choose(TfrmInterface::ControlsResetLine);
    EXPECT_EQ(f.Bound(), TControlBindings::Defaults());
    f.Choose(TfrmInterface::ControlsBackLine);
    EXPECT_EQ(form.MenuPage, mpOptions);
    f.Tick();
    EXPECT_EQ(form.MenuTexts[0]->Text, "Set keys");
    EXPECT_EQ(form.ControlsTexts[0].Title, nullptr) << "the page's texts go with it";
    f.Key(vkReturn);
    f.Key(vkEscape);
    EXPECT_EQ(form.MenuPage, mpOptions);
}

TEST(ControlsPage, APadButtonBindsThePadColumnAndTheMenusKeepThePadsKeys) {
    TControlsForm f;
    TfrmInterface& form = f.form;
    EXPECT_FALSE(form.FormPadButton(pbA)) << "not waiting: the menus take the button as a key";
    f.Choose(gaFire);
    EXPECT_TRUE(form.FormPadButton(pbA));
    EXPECT_EQ(f.Shown(gaFire, true), "A");
    EXPECT_EQ(f.Shown(gaJump, true), "B");
    EXPECT_EQ(f.Bound().Keys, TControlBindings::Defaults().Keys);
}

TEST(ControlsPage, TheGameReadsTheBoundKeysPadButtonsAndPause) {
    TControlsForm f;
    TfrmInterface& form = f.form;
    f.Choose(gaFire);
    f.Key('C');
    f.Choose(gaPause);
    f.Key('P');
    f.StartGame();
    f.Tick(); // skipped
    const TKeyboard& keyboard = form.GameInput->Keyboard();
    EXPECT_EQ(keyboard.Assigns[isButton2], kcC);
    EXPECT_EQ(keyboard.Assigns[isButton27], kcP);

    f.machine.Keyboard.Press('X');
    f.Tick();
    EXPECT_FALSE(GameControls(*form.GameInput).Contains(isButton2)) << "X fires no more";
    f.machine.Keyboard.Press('C');
    f.Tick();
    EXPECT_TRUE(GameControls(*form.GameInput).Contains(isButton2));
    f.machine.Keyboard.ReleaseAll();

    f.Key(vkEscape);
    EXPECT_FALSE(form.SkipFrame) << "Escape is no pause key now";
    f.Key('P');
    EXPECT_TRUE(form.SkipFrame);
    f.Key(vkSpace); // any key resumes
    f.Tick();       // skipped
    ASSERT_FALSE(form.SkipFrame);
    EXPECT_FALSE(form.FormPadButton(pbA));
    EXPECT_TRUE(form.FormPadButton(pbStart)) << "the pad's pause button";
    EXPECT_TRUE(form.SkipFrame);

    // Back in the menus, a change reaches the game's keyboard at once.
    f.Key(vkReturn);
    ASSERT_TRUE(form.InMenu);
    form.MenuPage = mpControls;
    f.Choose(TfrmInterface::ControlsResetLine);
    EXPECT_EQ(keyboard.Assigns[isButton2], kcX);
}

TEST(ControlsPage, ThePadsButtonsDriveTheActionsTheyAreBoundTo) {
    TControlBindings bindings = TControlBindings::Defaults();
    const auto held = [](std::initializer_list<int> states) {
        TInputStates set;
        for (int state : states)
            set.Include(state);
        return set;
    };
    const auto button = [](TPadButton b) { return isButton1 + int{b}; };
    EXPECT_EQ(PadControls(held({button(pbDpadLeft), button(pbA), button(pbX)}), bindings),
              held({isLeft, isButton1}));
    EXPECT_EQ(PadControls(held({isDown, isRight}), bindings), held({isDown, isRight})) << "the stick steers";
    bindings.BindPadButton(gaFire, pbX);
    bindings.BindPadButton(gaUp, pbRightShoulder);
    EXPECT_EQ(PadControls(held({button(pbX), button(pbRightShoulder), button(pbDpadUp)}), bindings),
              held({isButton2, isUp}));
}

TEST(ControlsPage, LeavingTheOptionsOrTheControlsWritesWhatChangedForTheNextStart) {
    test::TempFolder folder;
    const std::string path = folder.File("settings.ini");
    {
        TControlsForm f(path);
        f.Choose(gaJump);
        f.Key(vkSpace);
        EXPECT_FALSE(std::filesystem::exists(path)) << "written as the page is left, not at every key";
        f.Key(vkEscape);
        EXPECT_TRUE(std::filesystem::exists(path));
        f.form.MenuCursor = 2;
        f.Key(vkLeft);
        f.Key(vkEscape);
    }
    test::TShownForm next(test::GameDataFile, path);
    EXPECT_EQ(next.form.Settings.Values.Controls.Keys[gaJump], kcSpace);
    EXPECT_EQ(next.form.GameMusic->MusicVolume, 90);
}

} // namespace
} // namespace tw
