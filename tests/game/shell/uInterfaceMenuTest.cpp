// The intro and the menus, driven by the form's key-down events and the frame timer's turns.

#include "tests/game/support/FormTestSupport.h"
#include "tests/platform/null/TempFolder.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using test::TShownForm;

// There are five lines, 0 to 4: Up from 0 wraps to 4, and Down from 4 goes back to 0.
TEST(Menu, TheCursorWrapsAndEnterOpensEachPage) {
    TShownForm f;
    f.SkipIntro();
    TfrmInterface& form = f.form;
    f.Key(vkUp);
    EXPECT_EQ(form.MenuCursor, 4);
    f.Key(vkDown);
    EXPECT_EQ(form.MenuCursor, 0);

    struct Step {
        int32_t Cursor;
        uint8_t PageBefore;
        uint8_t PageAfter;
    };
    for (const Step& step :
         {Step{0, mpMain, mpDifficulty}, Step{3, mpDifficulty, mpMain}, Step{4, mpDifficulty, mpMain},
          Step{2, mpMain, mpOptions}, Step{0, mpOptions, mpControls}, Step{3, mpOptions, mpMain},
          Step{3, mpMain, mpCredits}, Step{1, mpMain, mpInstructions}}) {
        form.MenuPage = step.PageBefore;
        form.MenuCursor = step.Cursor;
        f.Key(vkReturn);
        EXPECT_EQ(form.MenuPage, step.PageAfter)
            << "Enter on line " << step.Cursor << " of page " << +step.PageBefore;
        EXPECT_EQ(form.MenuCursor, step.Cursor) << "the cursor stays where it was";
    }

    // Any key turns an instruction page; after the second the menu comes back.
    f.Key('A');
    f.Tick();
    EXPECT_EQ(form.InstructionPage, 1);
    // Down is the second key: it turns the last page rather than moving the cursor, and the next
    // turn brings the main page back.
    f.Key(vkDown);
    EXPECT_EQ(form.MenuCursor, 1) << "keys on an instruction page move nothing else";
    f.Tick();
    EXPECT_EQ(form.MenuPage, mpMain);
    EXPECT_EQ(form.InstructionPage, 0);
    // The main page's lines are filled one turn after it returns, so that turn still shows them
    // blank.
    EXPECT_EQ(form.MenuTexts[0]->Text, "");
    f.Tick();
    EXPECT_EQ(form.MenuTexts[0]->Text, "Start game");

    form.MenuPage = mpCredits;
    f.Key('Q');
    EXPECT_EQ(form.MenuPage, mpMain);
}

TEST(Menu, EachPageSetsItsLinesEveryFrame) {
    TShownForm f;
    f.SkipIntro();
    TfrmInterface& form = f.form;
    form.GameMusic->SoundVolume = 40;
    const struct {
        uint8_t Page;
        const char* Lines[5];
        bool Help;
    } pages[] = {
        {mpMain, {"Start game", "Instructions", "Options", "Credits", "Exit"}, true},
        {mpOptions, {"Set keys", "Sound Vol:40", "Music Vol:100", "Back", ""}, true},
        {mpDifficulty, {"Easy", "Medium", "Hard (really)", "Back", ""}, true},
        {mpCredits, {"", "", "", "", ""}, false},
        {mpStarting, {"Starting", "game...", "", "", ""}, false},
    };
    for (const auto& page : pages) {
        form.MenuPage = page.Page;
        f.Tick();
        for (int line = 0; line < 5; ++line)
            EXPECT_EQ(form.MenuTexts[line]->Text, page.Lines[line])
                << "page " << +page.Page << " line " << line;
        EXPECT_EQ(form.HelpText->Text.empty(), !page.Help);
    }
    form.MenuPage = mpMain;
    form.MenuCursor = 2;
    f.Tick();
    // The line under the cursor is full green, and the others are half-bright green.
    EXPECT_EQ(form.MenuTexts[2]->Color, 0xFF00FF00u);
    EXPECT_EQ(form.MenuTexts[0]->Color, 0xFF007F00u);
}

TEST(Menu, VolumesStepByTenWithinZeroToAHundredAndReachEverySongAndSound) {
    TShownForm f;
    f.SkipIntro();
    TfrmInterface& form = f.form;
    form.MenuPage = mpOptions;
    form.MenuCursor = 2;
    // Music starts at 100, so Right leaves it there. Two Lefts take it to 80, and song 1 then
    // plays at that volume.
    f.Key(vkRight);
    EXPECT_EQ(form.GameMusic->MusicVolume, 100);
    f.Key(vkLeft);
    f.Key(vkLeft);
    EXPECT_EQ(form.GameMusic->MusicVolume, 80);
    EXPECT_EQ(form.MusicPlayer.Songs.Items(1)->Volume, 80);

    form.MenuCursor = 1;
    test::TempFolder folder; // the sample needs a sound file where this test can put one
    form.SoundPlayer.SoundList.Items(0)->FileName = folder.Touch("sample.ogg");
    const size_t plays = f.machine.Audio.Plays.size();
    // At 0 a further Left stays at 0, yet a sample is still played.
    form.GameMusic->SoundVolume = 0;
    f.Key(vkLeft);
    EXPECT_EQ(form.GameMusic->SoundVolume, 0);
    EXPECT_EQ(f.machine.Audio.Plays.size(), plays + 1) << "a sample of the new volume";

    form.MenuCursor = 3; // "Back": nothing changes, but both volumes are handed out again
    // 130 is out of range, and the Back line puts it back to 100. Sound 5 takes SoundVolume, which
    // is 0, and no sample is played.
    form.GameMusic->MusicVolume = 130;
    form.SoundPlayer.SoundList.Items(5)->Volume = 77;
    f.Key(vkLeft);
    EXPECT_EQ(form.GameMusic->MusicVolume, 100);
    EXPECT_EQ(form.SoundPlayer.SoundList.Items(5)->Volume, 0);
    EXPECT_EQ(f.machine.Audio.Plays.size(), plays + 1);
    EXPECT_EQ(form.MenuPage, mpOptions);
}

TEST(Menu, TheStartFadesOutOverTwoSecondsAndEscapeCancelsIt) {
    TShownForm f;
    f.SkipIntro();
    TfrmInterface& form = f.form;
    f.Key(vkReturn);
    f.Key(vkDown);
    f.Key(vkDown);
    f.Key(vkReturn); // "Hard (really)"
    EXPECT_EQ(form.Difficulty, 3);
    EXPECT_EQ(form.MenuPage, mpStarting);
    // Ten turns of 0.1 s bring StartFade from 0 up to 1, half of the two seconds.
    f.Ticks(10, 0.1f);
    EXPECT_FLOAT_EQ(form.StartFade, 1.0f);
    f.Key(vkEscape);
    EXPECT_EQ(form.MenuPage, mpMain);

    form.MenuCursor = 0;
    f.Key(vkReturn);
    f.Key(vkReturn);
    EXPECT_EQ(form.Difficulty, 1);
    EXPECT_EQ(form.StartFade, 0) << "a new start fades from the beginning";
    // Twenty turns of 0.1 s make the full two seconds and reach mpStart, still in the menu. The
    // next turn begins the game and sets StartFade to 2 for the fade-in from black.
    f.Ticks(20, 0.1f);
    EXPECT_EQ(form.MenuPage, mpStart);
    EXPECT_TRUE(form.InMenu);
    const int presented = f.machine.Graphics.Presented;
    f.Tick();
    EXPECT_FALSE(form.InMenu);
    EXPECT_TRUE(form.SkipFrame);
    EXPECT_EQ(form.StartFade, 2.0f);
    EXPECT_EQ(f.machine.Graphics.Presented, presented + 16) << "only the loading frames";
}

TEST(Menu, KeysDuringTheIntroAlreadyActOnTheMenu) {
    TShownForm f;
    TfrmInterface& form = f.form;
    // After three one-second turns the intro is still running, yet Enter already opens the
    // difficulty page.
    f.Ticks(3, 1.0f);
    f.Key(vkReturn);
    EXPECT_EQ(form.MenuPage, mpDifficulty);
    // Either song 0 isn't ready or another song is current, so the intro song hasn't started at 3
    // s.
    EXPECT_EQ(form.MusicPlayer.Songs.Items(0)->Ready() && form.GameMusic->Current == 0, false);
    f.Ticks(5, 1.0f);
    EXPECT_EQ(form.GameMusic->Current, 0) << "the intro song starts with the second picture";
    EXPECT_EQ(form.MenuTexts[0]->Text, "Start game") << "the pages' lines wait for the menu";
    // The difficulty page's lines show only once the intro is over, 16 s after the start.
    f.Ticks(8, 1.0f);
    EXPECT_EQ(form.MenuTexts[0]->Text, "Easy");
}

TEST(Menu, ExitClosesTheForm) {
    TShownForm f;
    f.SkipIntro();
    bool closed = false;
    f.form.OnClose = [&] { closed = true; };
    f.form.MenuCursor = 4;
    f.Key(vkReturn);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(f.form.Closed());
    EXPECT_FALSE(f.form.DXTimer.Enabled);
}

} // namespace
} // namespace tw
