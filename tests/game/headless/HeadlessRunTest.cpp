// A headless run: the frame timer driven by the fixed lag, the script's keys before a frame's
// turn and its shots and state lines after it, the ends of a run and its exit codes.

#include "HeadlessTestRun.h"
#include "engine/graphics/PngCodec.h"
#include "game/player/uSpriteRidu.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using test::Field;
using test::THeadlessTestRun;
using test::TScriptFile;

THeadlessOptions Options(const std::string& script, int64_t frames = 0, double lag = 0.01) {
    THeadlessOptions options;
    options.Script = script;
    options.Frames = frames;
    options.Lag = lag;
    return options;
}

// Into a game with coarse frames: Enter twice during the intro chooses "Easy", which starts
// once the menu shows (15 s) and has faded out (2 s more): by frame 345 at 0.05 s a frame.
constexpr const char* IntoAGame = "1 press Enter\n3 press Enter\n";
constexpr double CoarseLag = 0.05;

TEST(HeadlessRun, TheLagDrivesTheFrameTimerAndTheSoundClock) {
    struct Case {
        double Lag;
        int64_t Frames;
        float IntroTime;
        uint32_t AudioMs;
    };
    // Below 0.01 s the timer's 100 frames a second hold every other turn back.
    for (const Case& c : {Case{0.01, 10, 0.1f, 100}, Case{0.005, 10, 0.05f, 50}, Case{0.25, 4, 1.0f, 1000}}) {
        THeadlessTestRun run;
        EXPECT_EQ(run.Run(Options("", c.Frames, c.Lag)), HeadlessRunEnded);
        EXPECT_NEAR(run.Form->IntroTime, c.IntroTime, 1e-5f) << c.Lag;
        EXPECT_EQ(run.Audio.Milliseconds(), c.AudioMs) << c.Lag;
    }
}

TEST(HeadlessRun, StateLinesComeAtTheEndOfTheirFrame) {
    TScriptFile script("3 dump\n1 dump\n");
    THeadlessTestRun run;
    THeadlessOptions options = Options(script.Path, 4);
    options.DumpEvery = 2;
    EXPECT_EQ(run.Run(options), HeadlessRunEnded);
    const std::vector<std::string> lines = run.Lines();
    ASSERT_EQ(lines.size(), 4u) << run.Output;
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(Field(lines[i], "frame"), std::to_string(i + 1));
}

TEST(HeadlessRun, TheRunEndsAtItsFramesItsQuitItsLastLineOrTheMenusExit) {
    struct Case {
        const char* Script;
        int64_t Frames;
        const char* LastFrame;
    };
    const Case cases[] = {
        {"5 dump\n", 0, "5"},
        {"5 dump\n", 3, "3"},
        {"2 quit\n5 dump\n", 0, "2"},
        {"1 press Up\n2 press Enter\n9 dump\n", 0, "2"}, // "Exit" closes the game
    };
    for (const Case& c : cases) {
        TScriptFile script(c.Script);
        THeadlessTestRun run;
        THeadlessOptions options = Options(script.Path, c.Frames);
        options.DumpEvery = 1;
        EXPECT_EQ(run.Run(options), HeadlessRunEnded) << c.Script;
        const std::vector<std::string> lines = run.Lines();
        ASSERT_FALSE(lines.empty()) << c.Script;
        EXPECT_EQ(Field(lines.back(), "frame"), c.LastFrame) << c.Script;
    }
}

TEST(HeadlessRun, APressLastsOneFrameAndAHeldKeyStaysDown) {
    // Z pressed once jumps; Z held transforms at the top of the jump.
    for (const bool held : {false, true}) {
        TScriptFile script(std::string(IntoAGame) + (held ? "350 down Z\n" : "350 press Z\n") + "380 quit\n");
        THeadlessTestRun run;
        ASSERT_EQ(run.Run(Options(script.Path, 0, CoarseLag)), HeadlessRunEnded);
        const TKxRidu* player = run.Form->World.GamePlayer;
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->Flying, held);
        EXPECT_FALSE(run.Form->InMenu);
    }
}

TEST(HeadlessRun, APauseStopsTheTurnsWhileTheFramesGoOn) {
    TScriptFile script(std::string(IntoAGame) + "360 press Escape\n"
                                                "360 dump\n"
                                                "365 dump\n"
                                                "366 press X      # any key but Enter resumes\n"
                                                "368 type MangoVert\n"
                                                "368 dump\n");
    THeadlessTestRun run;
    ASSERT_EQ(run.Run(Options(script.Path, 0, CoarseLag)), HeadlessRunEnded);
    const std::vector<std::string> lines = run.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Field(lines[0], "paused"), "true");
    EXPECT_EQ(Field(lines[1], "paused"), "true");
    EXPECT_EQ(Field(lines[0], "worldX"), Field(lines[1], "worldX"));
    EXPECT_EQ(Field(lines[2], "paused"), "false");
    EXPECT_GT(std::stof(Field(lines[2], "worldX")), std::stof(Field(lines[1], "worldX")));
    EXPECT_EQ(Field(lines[2], "lives"), "4");
}

TEST(HeadlessRun, AShotHoldsTheFrameAsDrawn) {
    test::TempFolder folder;
    const std::string picture = folder.File("menu.png");
    TScriptFile script("1 press Enter\n40 shot " + picture + "\n");
    THeadlessTestRun run;
    ASSERT_EQ(run.Run(Options(script.Path, 0, 0.5)), HeadlessRunEnded); // 20 s: the menu shows
    std::ifstream in(picture, std::ios::binary);
    const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TPixelImage image;
    std::string whyNot;
    ASSERT_TRUE(DecodePng(png, image, whyNot)) << whyNot;
    const auto& device = static_cast<const TRasterDevice&>(*run.Form->DXScreen.Device());
    ASSERT_EQ(image.Pixels.size(), device.Pixels().size());
    for (size_t i = 0; i < image.Pixels.size(); ++i)
        ASSERT_EQ(image.Pixels[i], device.Pixels()[i] | 0xFF000000u) << "pixel " << i;
}

TEST(HeadlessRun, MistakesEndTheRunWithCodeTwo) {
    THeadlessTestRun unreadable;
    EXPECT_EQ(unreadable.Run(Options("/no/such/script.txt")), HeadlessRunMistake);
    EXPECT_EQ(unreadable.Form->World.GameTexts, nullptr) << "the game never started";

    // A shot that cannot be written stops the run at its frame; what came before stays.
    TScriptFile script("1 dump\n2 shot /no/such/folder/frame.png\n3 dump\n");
    THeadlessTestRun unwritable;
    EXPECT_EQ(unwritable.Run(Options(script.Path)), HeadlessRunMistake);
    EXPECT_EQ(unwritable.Lines().size(), 1u);
}

TEST(HeadlessRun, AnErrorTheGameReportsEndsTheRunWithCodeOne) {
    THeadlessTestRun run;
    run.DataFile = "/no/such/folder/GameData.qdb";
    EXPECT_EQ(run.Run(Options("", 3)), HeadlessRunReportedErrors);
}

} // namespace
} // namespace tw
