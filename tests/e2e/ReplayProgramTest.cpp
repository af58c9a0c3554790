// The program's replays: a recorded headless run replays to the same state lines; a replay
// file that is cut short, changed or missing is named and ends the run with code 2 before
// anything plays, and so does a recording that cannot be written. A replay plays with the
// settings it was recorded with and touches no settings file.

#include "GameProcess.h"
#include "JsonLine.h"
#include "tests/platform/null/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace tw {
namespace {

using test::RunGame;
using test::TempFolder;
using test::TGameRun;
using test::WriteFile;

TEST(ReplayProgram, ARecordedRunReplaysAndADamagedReplayIsRefused) {
    TempFolder folder;
    WriteFile(folder.File("play.txt"),
              "1 press Enter\n3 press Enter\n380 down Right\n400 press X\n420 press Escape\n");
    const TGameRun recorded =
        RunGame({"--headless", "--script", "play.txt", "--frames", "450", "--lag", "0.05", "--lag-jitter",
                 "0.02", "--dump-every", "30", "--record", "run.replay"},
                folder.Path());
    ASSERT_EQ(recorded.ExitCode, 0) << recorded.Err;
    const TGameRun played =
        RunGame({"--headless", "--replay", "run.replay", "--dump-every", "30"}, folder.Path());
    EXPECT_EQ(played.ExitCode, 0) << played.Err;
    EXPECT_EQ(played.Out, recorded.Out);
    ASSERT_EQ(recorded.Lines().size(), 15u);

    const std::string bytes = test::ReadFile(folder.File("run.replay"));
    std::string flipped = bytes;
    flipped[flipped.size() / 2] ^= 1;
    WriteFile(folder.File("cut.replay"), bytes.substr(0, bytes.size() - 3));
    WriteFile(folder.File("flipped.replay"), flipped);
    struct Case {
        const char* File;
        const char* Says;
    };
    for (const Case& c : {Case{"cut.replay", "cut.replay is truncated"},
                          Case{"flipped.replay", "flipped.replay is damaged: its checksum does not match"},
                          Case{"none.replay", "none.replay: cannot read the replay"}}) {
        const TGameRun run = RunGame({"--headless", "--replay", c.File, "--dump-every", "1"}, folder.Path());
        EXPECT_EQ(run.ExitCode, 2) << c.File;
        EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
        EXPECT_TRUE(run.Out.empty()) << c.File;
    }

    // A recording that cannot be written is no success.
    const TGameRun lost =
        RunGame({"--headless", "--frames", "5", "--record", "play.txt/run.replay"}, folder.Path());
    EXPECT_EQ(lost.ExitCode, 2);
    EXPECT_NE(lost.Err.find("cannot write the replay play.txt/run.replay"), std::string::npos) << lost.Err;
}

// The player's settings bind fire to C and turn the music down; the game fires with C. Its
// replay without them plays the same, and a settings folder given to the replay, here with a
// line the game cannot use, is neither read nor written.
TEST(ReplayProgram, AReplayPlaysWithTheSettingsItWasRecordedWithAndTouchesNoSettingsFile) {
    TempFolder folder;
    WriteFile(folder.File("config/settings.ini"), "[volume]\nmusic = 40\n[keyboard]\nfire = C\n");
    WriteFile(folder.File("play.txt"),
              "1700 press Enter\n1712 press Enter\n2000 down 67\n2010 up 67\n2030 quit\n");
    const TGameRun recorded = RunGame({"--headless", "--script", "play.txt", "--config-dir", "config",
                                       "--dump-every", "10", "--record", "run.replay"},
                                      folder.Path());
    ASSERT_EQ(recorded.ExitCode, 0) << recorded.Err;
    const test::TJson last = test::TJson::Parse(recorded.Lines().back());
    ASSERT_EQ(last.At("keys").At("keyboard").At("fire").String(), "C");
    ASSERT_EQ(last.At("sprites").At("TKxRiduShoot").Number(), 1) << "C fired";
    ASSERT_EQ(last.At("music").At("musicVolume").Number(), 40);

    const std::string unusable = "[keyboard]\nfire = V\nthis is no setting\n";
    WriteFile(folder.File("other/settings.ini"), unusable);
    for (const bool otherFolder : {false, true}) {
        std::vector<std::string> args{"--headless", "--replay", "run.replay", "--dump-every", "10"};
        if (otherFolder) args.insert(args.end(), {"--config-dir", "other"});
        const TGameRun played = RunGame(args, folder.Path());
        EXPECT_EQ(played.ExitCode, 0) << played.Err;
        EXPECT_EQ(played.Err, "") << "nothing to tell of any settings file";
        EXPECT_TRUE(played.Out == recorded.Out) << (otherFolder ? "with" : "without") << " --config-dir";
    }
    EXPECT_EQ(test::ReadFile(folder.File("other/settings.ini")), unusable);
    EXPECT_FALSE(std::filesystem::exists(folder.File("other/settings.ini.bad")));
}

} // namespace
} // namespace tw
