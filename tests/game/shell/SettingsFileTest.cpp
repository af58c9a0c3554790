// The player's settings file on the disk: what the game uses and keeps of every kind of file,
// when it writes, and what it tells the player when it cannot.

#include "game/shell/SettingsFile.h"

#include "platform/KeyCodes.h"
#include "platform/SafeFiles.h"
#include "tests/platform/null/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tw {
namespace {

namespace fs = std::filesystem;

// Gives the text, or the reason in parentheses when the read fails, so a failure shows in the
// comparison instead of passing as some text.
std::string Read(const std::string& path) {
    std::string text, whyNot;
    return ReadWholeFile(path, text, whyNot) == TFileRead::Read ? text : "(" + whyNot + ")";
}

void Write(const std::string& path, const std::string& text) {
    std::string whyNot;
    // ASSERT in a void helper only returns from the helper, and the test itself goes on.
    ASSERT_TRUE(ReplaceFile(path, text, whyNot)) << whyNot;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(SettingsFile, EveryKindOfFileGivesWhatCanBeUsedAndKeepsWhatCannot) {
    struct Case {
        const char* What;
        std::string Text;
        int32_t MusicVolume; // what the game uses
        std::string Told;    // part of the message; empty: nothing to tell
    };
    // The binary case gives its length, 16, because the literal holds NUL bytes. The empty and
    // binary files are expected to leave the music volume at 100.
    const Case cases[] = {
        {"good", "[volume]\nmusic = 30\n", 30, ""},
        {"out of range", "[volume]\nsound = 250\nmusic = 30\n", 30, "line 2: the sound volume"},
        {"unknown key name", "[volume]\nmusic = 30\n[keyboard]\nfire = Fier\n", 30,
         "line 4: \"Fier\" is not a key"},
        {"duplicate binding", "[volume]\nmusic = 30\n[keyboard]\njump = C\nfire = C\n", 30,
         "line 5: \"C\" is already bound to jump on line 4"},
        {"empty", "", 100, ""},
        {"binary garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 100, "line 1: "},
    };
    for (const Case& c : cases) {
        // A fresh folder per case, so no file or .bad copy carries over between cases.
        test::TempFolder folder;
        const std::string path = folder.File("settings.ini");
        Write(path, c.Text);
        TSettingsFile file(path);
        EXPECT_EQ(file.Values.MusicVolume, c.MusicVolume) << c.What;
        const std::string& told = file.ReadMessage();
        // A case counts as damaged exactly when a message is expected; the message must then name
        // the path, the problem and the .bad copy.
        const bool damaged = !c.Told.empty();
        EXPECT_EQ(told.empty(), !damaged) << c.What << ": " << told;
        if (damaged) {
            EXPECT_TRUE(Contains(told, path) && Contains(told, c.Told) && Contains(told, "settings.ini.bad"))
                << c.What << ": " << told;
            EXPECT_EQ(Read(path + ".bad"), c.Text) << c.What << ": kept as it was";
        } else {
            EXPECT_FALSE(fs::exists(path + ".bad")) << c.What;
        }
        // Nothing is written until the player changes a setting.
        EXPECT_EQ(file.Save(), "");
        EXPECT_EQ(Read(path), c.Text) << c.What;
        file.Values.SoundVolume = 10;
        EXPECT_EQ(file.Save(), "");
        // After a change, Save rewrites the file; reading it back must show no problem and keep
        // the entries that were good.
        const TSettingsFile again(path);
        EXPECT_EQ(again.ReadMessage(), "") << c.What << ": the new file is whole";
        EXPECT_EQ(again.Values.SoundVolume, 10) << c.What;
        EXPECT_EQ(again.Values.MusicVolume, c.MusicVolume) << c.What << ": the good entries stay";
        if (damaged) {
            EXPECT_EQ(Read(path + ".bad"), c.Text) << c.What << ": the copy outlives the save";
        }
    }
}

TEST(SettingsFile, NoFileGivesTheDefaultsAndMakesNoneUntilSomethingChanges) {
    test::TempFolder folder;
    const std::string path = folder.File("tarnwing/settings.ini");
    TSettingsFile file(path);
    EXPECT_EQ(file.Values, TGameSettings());
    EXPECT_EQ(file.ReadMessage(), "");
    file.Save();
    // A Save with nothing changed does not even create the folder; the change below is what makes
    // Save create it.
    EXPECT_FALSE(fs::exists(folder.File("tarnwing")));
    file.Values.Controls.BindKey(gaFire, kcC);
    file.Save();
    EXPECT_EQ(TSettingsFile(path).Values.Controls.Keys[gaFire], kcC);

    TSettingsFile memoryOnly; // a run without a settings file
    memoryOnly.Values.MusicVolume = 0;
    // With no path, Save writes nothing and reports nothing.
    EXPECT_EQ(memoryOnly.Save(), "");
}

TEST(SettingsFile, AFileThatCannotBeReadIsMovedAsideWhenReplaced) {
    test::TempFolder folder;
    const std::string path = folder.File("settings.ini");
    fs::create_directories(path); // something by the name that no one can read as a file
    TSettingsFile file(path);
    EXPECT_TRUE(Contains(file.ReadMessage(), path) && Contains(file.ReadMessage(), "Is a directory"))
        << file.ReadMessage();
    EXPECT_EQ(file.Values, TGameSettings());
    file.Values.MusicVolume = 20;
    // Save moves the directory aside to settings.ini.bad, then writes the new file in its place.
    EXPECT_EQ(file.Save(), "");
    EXPECT_TRUE(fs::is_directory(path + ".bad"));
    EXPECT_EQ(TSettingsFile(path).Values.MusicVolume, 20);
}

TEST(SettingsFile, AFolderThatCannotBeWrittenIsToldOnceAndTheSettingsStay) {
    test::TempFolder folder;
    // A file where the folder should be: no one, the superuser included, can write there.
    const std::string blocked = folder.File("tarnwing");
    Write(blocked, "not a folder");
    TSettingsFile file(blocked + "/settings.ini");
    file.Values.MusicVolume = 20;
    // The first failed save returns the path with the system's reason in parentheses; later
    // failures return an empty text, and the values stay in memory.
    const std::string told = file.Save();
    EXPECT_TRUE(Contains(told, blocked + "/settings.ini") && Contains(told, "(Not a directory)")) << told;
    file.Values.MusicVolume = 30;
    EXPECT_EQ(file.Save(), "") << "told once";
    EXPECT_EQ(file.Values.MusicVolume, 30);
}

TEST(SettingsFile, ASaveWaitsForABurstOfChangesToSettle) {
    TSettingsFile file;
    // Infinity means no save is pending.
    EXPECT_EQ(file.SaveDue(10), std::numeric_limits<double>::infinity());
    file.SaveSoon(10);
    file.SaveSoon(10.3); // the window is still being dragged
    // The due time follows the last change: 10.3 plus a 0.5-second wait is 10.8, so at 10.5 there
    // remain 0.3 seconds and at 10.8 none.
    EXPECT_NEAR(file.SaveDue(10.5), 0.3, 1e-9);
    EXPECT_LE(file.SaveDue(10.8), 0);
    file.Save();
    // Saving clears the pending save.
    EXPECT_EQ(file.SaveDue(11), std::numeric_limits<double>::infinity());
}

} // namespace
} // namespace tw
