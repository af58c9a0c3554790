/*
 * Tests how screenshots are named and where they go. ScreenshotFileName formats a local std::tm
 * with an optional counter. ScreenshotFolders lists the desktop's configured pictures folder, then
 * Pictures under home, then the current folder, leaving out folders that do not exist.
 * XdgPicturesFolder reads XDG_PICTURES_DIR from user-dirs.dirs under XDG_CONFIG_HOME or home's
 * .config. WriteScreenshot tries those folders in order and numbers a name already taken. The
 * ScreenshotHome fixture points HOME and the current folder into a temporary home for each test
 * and restores both afterwards.
 */
#include "platform/ScreenshotFiles.h"

#include "tests/platform/null/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace tw {
namespace {

namespace fs = std::filesystem;

// Converts calendar numbers to std::tm's offsets: years since 1900 and months from 0, while the
// day of the month already starts at 1.
std::tm Moment(int year, int month, int day, int hour, int minute, int second) {
    std::tm when{};
    when.tm_year = year - 1900;
    when.tm_mon = month - 1;
    when.tm_mday = day;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_sec = second;
    return when;
}

TEST(ScreenshotFiles, NamesShotsByLocalDateAndTime) {
    EXPECT_EQ(ScreenshotFileName(Moment(2025, 11, 30, 23, 59, 58)), "Tarnwing 2025-11-30 23-59-58.png");
    EXPECT_EQ(ScreenshotFileName(Moment(2026, 1, 5, 3, 4, 5)), "Tarnwing 2026-01-05 03-04-05.png");
    // The counter goes in parentheses before the extension; without one, the name carries no
    // counter.
    EXPECT_EQ(ScreenshotFileName(Moment(2026, 1, 5, 3, 4, 5), 2), "Tarnwing 2026-01-05 03-04-05 (2).png");
}

// A home of its own for each test: HOME, XDG_CONFIG_HOME and the current folder point into a
// temporary folder while it lives.
class ScreenshotHome : public ::testing::Test {
protected:
    void SetUp() override {
        // The variables are saved before anything changes, so TearDown can restore or unset each
        // one exactly as it was found.
        saved_ = {Saved("HOME"), Saved("XDG_CONFIG_HOME")};
        setenv("HOME", home.Path().c_str(), 1);
        // Unset so that .config under the temporary home is read, unless a test sets the variable
        // itself.
        unsetenv("XDG_CONFIG_HOME");
        previousFolder_ = fs::current_path();
        fs::create_directories(home.File("work"));
        // The current folder is a work folder inside home, so the '.' fallback lands where a test
        // can look.
        fs::current_path(home.File("work"));
    }
    void TearDown() override {
        fs::current_path(previousFolder_);
        Restore("HOME", saved_[0]);
        Restore("XDG_CONFIG_HOME", saved_[1]);
    }

    // Rewrites the whole file on each call, with another desktop entry ahead of the line under
    // test, so the reader has to pick the pictures line out from among others.
    void Configure(const std::string& line, const std::string& configFolder = ".config") {
        fs::create_directories(home.File(configFolder));
        std::ofstream(home.File(configFolder + "/user-dirs.dirs"))
            << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
            << line << "\n";
    }
    // Creates the folder, because ScreenshotFolders leaves out folders that do not exist.
    std::string Folder(const std::string& name) {
        fs::create_directories(home.File(name));
        return home.File(name);
    }

    test::TempFolder home;

private:
    // nullopt rather than an empty string keeps an unset variable apart from an empty one.
    static std::optional<std::string> Saved(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    std::array<std::optional<std::string>, 2> saved_;
    fs::path previousFolder_;
};

TEST_F(ScreenshotHome, PrefersTheDesktopsPicturesFolderThenPicturesThenTheCurrentFolder) {
    const std::string bilder = Folder("Bilder");
    const std::string pictures = Folder("Pictures");
    Configure("XDG_PICTURES_DIR=\"$HOME/Bilder\"");
    EXPECT_EQ(ScreenshotFolders(), (std::vector<std::string>{bilder, pictures, "."}));

    // The configuration still names Bilder, but the folder is gone, so it drops out of the list.
    fs::remove(bilder); // configured but gone
    EXPECT_EQ(ScreenshotFolders(), (std::vector<std::string>{pictures, "."}));

    fs::remove(pictures);
    EXPECT_EQ(ScreenshotFolders(), (std::vector<std::string>{"."}));
}

TEST_F(ScreenshotHome, ReadsThePicturesFolderAsTheDesktopWritesIt) {
    struct Case {
        const char* Line;
        std::optional<std::string> Expected; // relative to home; "/..." as it stands
    };
    // Cases trace the format: leading spaces are allowed, quotes are escaped with backslashes, and
    // absolute paths are taken as they are. A value that is only home, does not start with
    // '$HOME/', is relative, is unterminated or is commented out gives no folder.
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/My Pictures\"", "My Pictures"},
        {"  XDG_PICTURES_DIR=\"$HOME/Say \\\"cheese\\\"\"", "Say \"cheese\""},
        {"XDG_PICTURES_DIR=\"/srv/shots\"", "/srv/shots"},
        {"XDG_PICTURES_DIR=\"$HOME/\"", std::nullopt},    // switched off: the home folder itself
        {"XDG_PICTURES_DIR=\"$HOMEWORK\"", std::nullopt}, // not $HOME
        {"XDG_PICTURES_DIR=\"relative\"", std::nullopt},  // neither under $HOME nor absolute
        {"XDG_PICTURES_DIR=\"$HOME/unclosed", std::nullopt},
        {"#XDG_PICTURES_DIR=\"$HOME/Old\"", std::nullopt}, // a comment
    };
    for (const Case& c : cases) {
        Configure(c.Line);
        std::optional<std::string> expected = c.Expected;
        // Relative expectations are made absolute under the temporary home, since $HOME stands for
        // it.
        if (expected && expected->front() != '/') expected = home.File(*expected);
        EXPECT_EQ(XdgPicturesFolder(), expected) << c.Line;
    }
}

TEST_F(ScreenshotHome, FollowsXdgConfigHome) {
    Configure("XDG_PICTURES_DIR=\"$HOME/Elsewhere\"", "cfg");
    // With XDG_CONFIG_HOME unset, the file under cfg is not looked at, and .config holds none.
    EXPECT_EQ(XdgPicturesFolder(), std::nullopt);
    setenv("XDG_CONFIG_HOME", home.File("cfg").c_str(), 1);
    EXPECT_EQ(XdgPicturesFolder(), home.File("Elsewhere"));
}

TEST_F(ScreenshotHome, ASecondShotInTheSameSecondKeepsTheFirst) {
    const std::string pictures = Folder("Pictures");
    const std::tm when = Moment(2025, 6, 1, 12, 0, 0);
    const std::vector<uint8_t> first{1, 2, 3};
    const std::vector<uint8_t> second{4, 5};
    std::string whyNot;
    // The returned path is the file written; a second shot in the same second gets '(2)', and the
    // sizes show the first file was not overwritten.
    EXPECT_EQ(WriteScreenshot(first, when, whyNot), pictures + "/Tarnwing 2025-06-01 12-00-00.png");
    EXPECT_EQ(WriteScreenshot(second, when, whyNot), pictures + "/Tarnwing 2025-06-01 12-00-00 (2).png");
    EXPECT_EQ(fs::file_size(pictures + "/Tarnwing 2025-06-01 12-00-00.png"), 3u);
    EXPECT_EQ(fs::file_size(pictures + "/Tarnwing 2025-06-01 12-00-00 (2).png"), 2u);
}

TEST_F(ScreenshotHome, AFolderThatTakesNoFilesPassesTheShotOn) {
    // Nobody, not even root, creates files in /proc.
    Configure("XDG_PICTURES_DIR=\"/proc\"");
    std::string whyNot;
    const std::string path = WriteScreenshot(std::vector<uint8_t>{7}, Moment(2025, 6, 1, 12, 0, 0), whyNot);
    // Pictures under home does not exist here, so once the configured folder fails the current
    // folder is next, and whyNot is printed if it is not reached.
    EXPECT_EQ(path, "./Tarnwing 2025-06-01 12-00-00.png") << whyNot;
    EXPECT_TRUE(fs::exists(home.File("work/Tarnwing 2025-06-01 12-00-00.png")));
}

} // namespace
} // namespace tw
