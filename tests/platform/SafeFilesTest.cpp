// Replacing a file whole: a crash between writing and renaming, or a disk that fills up while
// writing, leaves the old file as it was; what the player set up around the file stays.

#include "platform/SafeFiles.h"

#include "tests/platform/null/TempFolder.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {
namespace {

namespace fs = std::filesystem;

std::string Contents(const std::string& path) {
    std::string text, whyNot;
    EXPECT_EQ(ReadWholeFile(path, text, whyNot), TFileRead::Read) << path << ": " << whyNot;
    return text;
}

// The names in a folder, hidden ones included.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SafeFilesDeathTest, ACrashBeforeTheRenameLeavesTheOldFile) {
    test::TempFolder folder;
    const std::string path = folder.File("settings.ini");
    std::string whyNot;
    ASSERT_TRUE(ReplaceFile(path, "old", whyNot)) << whyNot;
    EXPECT_EXIT(ReplaceFile(path, "new", whyNot, [] { _exit(3); }), ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(Contents(path), "old");
    // The next save goes through and takes the file over.
    ASSERT_TRUE(ReplaceFile(path, "newer", whyNot)) << whyNot;
    EXPECT_EQ(Contents(path), "newer");
}

// In a child whose files may not grow beyond 100 bytes, a write that fails part of the way:
// ends with 0 when the replacement failed, with the reason on standard error.
void ReplaceOnAFullDisk(const std::string& path) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{100, 100};
    setrlimit(RLIMIT_FSIZE, &small);
    std::string whyNot;
    const bool written = ReplaceFile(path, std::string(5000, 'x'), whyNot);
    std::fprintf(stderr, "%s", whyNot.c_str());
    _exit(written ? 1 : 0);
}

TEST(SafeFilesDeathTest, ADiskThatFillsUpLeavesTheOldFileAndNothingElse) {
    test::TempFolder folder;
    const std::string path = folder.File("settings.ini");
    std::string whyNot;
    ASSERT_TRUE(ReplaceFile(path, "old", whyNot)) << whyNot;
    EXPECT_EXIT(ReplaceOnAFullDisk(path), ::testing::ExitedWithCode(0), "File too large");
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"settings.ini"})
        << "no half-written file is left";
}

TEST(SafeFiles, NewFoldersAreThePlayersAloneAndALinkStaysALink) {
    test::TempFolder folder;
    const std::string path = folder.File("config/tarnwing/settings.ini");
    std::string whyNot;
    ASSERT_TRUE(ReplaceFile(path, "a", whyNot)) << whyNot;
    EXPECT_EQ(fs::status(folder.File("config/tarnwing")).permissions() & fs::perms::all,
              fs::perms::owner_all);

    // A settings file kept elsewhere and linked in (as dotfile managers do) is written where it is.
    const std::string kept = folder.File("dotfiles/settings.ini");
    ASSERT_TRUE(ReplaceFile(kept, "mine", whyNot)) << whyNot;
    const std::string link = folder.File("linked/settings.ini");
    fs::create_directories(folder.File("linked"));
    fs::create_symlink(kept, link);
    ASSERT_TRUE(ReplaceFile(link, "changed", whyNot)) << whyNot;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(kept), "changed");
}

TEST(SafeFiles, ReadingTellsAMissingFileFromOneThatCannotBeRead) {
    test::TempFolder folder;
    std::string text, whyNot;
    EXPECT_EQ(ReadWholeFile(folder.File("none"), text, whyNot), TFileRead::Missing);
    EXPECT_EQ(ReadWholeFile(folder.Path(), text, whyNot), TFileRead::Failed);
    EXPECT_EQ(whyNot, "Is a directory");
    ASSERT_TRUE(ReplaceFile(folder.File("big"), std::string(3000, 'x'), whyNot));
    EXPECT_EQ(ReadWholeFile(folder.File("big"), text, whyNot, 2048), TFileRead::Failed);
    EXPECT_EQ(whyNot, "it is larger than 2 KiB");
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(ReadWholeFile(folder.File("big/settings.ini"), text, whyNot), TFileRead::Missing)
        << "a file where a folder would be: still no settings file";
    // A folder that cannot be made: the reason comes back, nothing is written.
    EXPECT_FALSE(ReplaceFile(folder.File("big/settings.ini"), "x", whyNot));
    EXPECT_EQ(whyNot, "Not a directory");
}

} // namespace
} // namespace tw
