// The player's settings across runs of the program: a headless run given a settings folder
// keeps what it changed for the next run, which plays with it; without one it reads and writes
// nothing; a damaged file is reported, kept, and its good entries used.

#include "GameProcess.h"
#include "JsonLine.h"
#include "tests/platform/null/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace tw {
namespace {

using test::ReadFile;
using test::RunGame;
using test::TempFolder;
using test::TGameRun;
using test::TJson;
using test::WriteFile;

// Parses each output line of the run into a JSON state. The tests expect one state per "dump" step
// of their scripts, so an extra or missing line shows up in their size checks.
std::vector<TJson> States(const TGameRun& run) {
    std::vector<TJson> states;
    for (const std::string& line : run.Lines())
        states.push_back(TJson::Parse(line));
    return states;
}

// Reads the TKxRiduShoot count from the state's sprites, taking 0 when that key is absent, so a
// state with none of them still compares as zero shots.
double Shots(const TJson& state) {
    const TJson& sprites = state.At("sprites");
    return sprites.Has("TKxRiduShoot") ? sprites.At("TKxRiduShoot").Number() : 0;
}

// Points HOME and XDG_CONFIG_HOME somewhere else while it lives; the program inherits them.
class TOtherHome {
public:
    // Each variable's old value is saved as an optional, with nullopt for an unset one, so the
    // destructor can tell unset from empty. For a home of /t/home, XDG_CONFIG_HOME becomes
    // /t/home/.config.
    explicit TOtherHome(const std::string& home) {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    }
    // Puts back each saved value and unsets each variable that was unset before.
    ~TOtherHome() {
        for (const auto& [name, value] : saved_)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// From the main menu: the options, the music two steps down, "Set keys", fire bound to C, and
// back out through both pages.
const char* const ChangeMusicAndFire = "1700 press Down\n1701 press Down\n1702 press Enter\n"
                                       "1703 press Left\n1704 press Left\n"
                                       "1705 press Up\n1706 press Up\n1707 press Enter\n"
                                       "1708 press Down\n1709 press Down\n1710 press Down\n1711 press Down\n"
                                       "1712 press Down\n1713 press Enter\n1714 press 67\n"
                                       "1715 press Escape\n1716 press Escape\n1717 dump\n1717 quit\n";

// The first run, in the temporary folder with the relative config folder "config", changes the
// music and the fire key and then quits. Its settings.ini must hold both changes before the second
// run reads it.
TEST(SettingsAcrossRuns, WhatOneRunChangesTheNextPlaysWith) {
    TempFolder folder;
    WriteFile(folder.File("change.txt"), ChangeMusicAndFire);
    const TGameRun first =
        RunGame({"--headless", "--script", "change.txt", "--config-dir", "config"}, folder.Path());
    ASSERT_EQ(first.ExitCode, 0) << first.Err;
    const std::string saved = ReadFile(folder.File("config/settings.ini"));
    // Two Left presses from 100 leave 80, as the other test's message reckons. The script's key 67
    // is the character code of C.
    EXPECT_NE(saved.find("music = 80\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("fire = C\n"), std::string::npos) << saved;

    // The next run: X, the old fire key, fires no more; C does.
    WriteFile(folder.File("play.txt"), "1 dump\n1700 press Enter\n1712 press Enter\n"
                                       "2000 down X\n2010 up X\n2015 dump\n"
                                       "2020 down 67\n2030 up 67\n2035 dump\n2035 quit\n");
    // The second run dumps at tick 1, before any input, so s[0] shows what was loaded. The two
    // Enters leave the menu before X and then C are held.
    const TGameRun second =
        RunGame({"--headless", "--script", "play.txt", "--config-dir", "config"}, folder.Path());
    ASSERT_EQ(second.ExitCode, 0) << second.Err;
    const std::vector<TJson> s = States(second);
    ASSERT_EQ(s.size(), 3u) << second.Out;
    EXPECT_EQ(s[0].At("music").At("musicVolume").Number(), 80);
    EXPECT_EQ(s[0].At("keys").At("keyboard").At("fire").String(), "C");
    // Only the keyboard binding was changed, so the pad's fire key stays B.
    EXPECT_EQ(s[0].At("keys").At("pad").At("fire").String(), "B");
    EXPECT_FALSE(s[1].At("inMenu").Bool());
    EXPECT_EQ(Shots(s[1]), 0);
    EXPECT_EQ(Shots(s[2]), 1);
    // The file is compared byte for byte with the first run's: a run that changes no setting
    // leaves it as it was.
    EXPECT_EQ(ReadFile(folder.File("config/settings.ini")), saved) << "nothing changed, nothing written";
}

TEST(SettingsAcrossRuns, AHeadlessRunWithoutAConfigDirReadsAndWritesNone) {
    TempFolder folder;
    const std::string file = folder.File("home/.config/tarnwing/settings.ini");
    WriteFile(file, "[volume]\nmusic = 10\n");
    WriteFile(folder.File("change.txt"), ChangeMusicAndFire);
    // This object must outlive RunGame, since the child process takes its environment at start.
    // The settings file sits where a home-based config folder would be.
    TOtherHome home(folder.File("home"));
    const TGameRun run = RunGame({"--headless", "--script", "change.txt"}, folder.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<TJson> s = States(run);
    ASSERT_EQ(s.size(), 1u) << run.Out;
    EXPECT_EQ(s[0].At("music").At("musicVolume").Number(), 80) << "100 less two steps: the 10 was not read";
    EXPECT_EQ(ReadFile(file), "[volume]\nmusic = 10\n");
    // With no --config-dir given, nothing is created under the run's folder either.
    EXPECT_FALSE(std::filesystem::exists(folder.File("config")));
}

TEST(SettingsAcrossRuns, ADamagedFileIsToldOnceKeptAndItsGoodEntriesUsed) {
    TempFolder folder;
    const std::string damaged = "[volume]\nmusic = 30\nsound = 250\n";
    WriteFile(folder.File("config/settings.ini"), damaged);
    // One frame with a dump every frame puts the state as loaded in the first output line.
    const TGameRun run = RunGame(
        {"--headless", "--frames", "1", "--dump-every", "1", "--config-dir", "config"}, folder.Path());
    // Exit code 1 marks that a message was told, even though the run still went on to dump a
    // state.
    EXPECT_EQ(run.ExitCode, 1) << "the game told the player of something";
    EXPECT_NE(run.Err.find("could not be used"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("The file: config/settings.ini\n"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("line 3: the sound volume"), std::string::npos) << run.Err;
    const TJson state = TJson::Parse(run.Lines().at(0));
    EXPECT_EQ(state.At("music").At("musicVolume").Number(), 30);
    EXPECT_EQ(state.At("music").At("soundVolume").Number(), 100);
    // The damaged text is copied to settings.ini.bad, and the original is left as it is until some
    // setting changes.
    EXPECT_EQ(ReadFile(folder.File("config/settings.ini.bad")), damaged);
    EXPECT_EQ(ReadFile(folder.File("config/settings.ini")), damaged)
        << "replaced only once a setting changes";
}

} // namespace
} // namespace tw
