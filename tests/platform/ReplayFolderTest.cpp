/*
 * Tests ReplayFolder and KeepReplayFile. ReplayFolder places replays under XDG_STATE_HOME, or
 * under .local/state in HOME when that variable is unset, empty or relative. KeepReplayFile writes
 * a replay named by its time into a folder it creates and trims older replays down to a limit.
 * ScopedVariable changes an environment variable for a block and, when the block ends, puts back
 * the old value or removes the variable again.
 */
#include "platform/ReplayFolder.h"

#include "tests/platform/null/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace tw {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable (or unsets it) while it lives.
class ScopedVariable {
public:
    // The old value is copied into saved_ before setenv, because the pointer getenv returns may
    // not stay valid once the variable changes.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        // A null value means unset, which lets a case test an absent variable apart from an empty
        // one.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable() {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the caller's pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(ReplayFolder, IsTheStateFolderOrItsDefaultUnderHome) {
    const ScopedVariable home("HOME", "/home/player");
    {
        const ScopedVariable state("XDG_STATE_HOME", "/var/state");
        EXPECT_EQ(ReplayFolder(), "/var/state/tarnwing/replays");
    }
    // The cast gives the braced list a single element type; without it nullptr and the string
    // literals would not deduce to const char*.
    for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/state"}) {
        const ScopedVariable state("XDG_STATE_HOME", unusable);
        EXPECT_EQ(ReplayFolder(), "/home/player/.local/state/tarnwing/replays")
            << (unusable ? unusable : "unset");
    }
}

TEST(ReplayFolder, KeepsTheNewestReplaysAndNothingElseGoes) {
    test::TempFolder home;
    // The folder does not exist yet, so KeepReplayFile has to create it with its parents.
    const std::string folder = home.File("state/tarnwing/replays"); // made by the first replay
    std::tm when{};
    // tm_year counts years from 1900 and tm_mday starts at 1, while the zeroed tm_mon is the first
    // month, so the moment is valid.
    when.tm_year = 126;
    when.tm_mday = 1;
    std::vector<std::string> kept;
    std::string whyNot;
    for (int game = 0; game < 5; ++game) {
        // Games 0 to 2 share second 0, so the second and third writes need numbered names; games 3
        // and 4 get seconds 3 and 4.
        when.tm_sec = game < 3 ? 0 : game; // three games in one second
        const uint8_t bytes[] = {static_cast<uint8_t>(game)};
        // The limit passed is 3, which matches the three replays left at the end.
        kept.push_back(KeepReplayFile(folder, bytes, when, 3, whyNot));
        ASSERT_FALSE(kept.back().empty()) << whyNot;
        // A file that is not a replay, rewritten after each keep, must survive every trim.
        std::ofstream(folder + "/notes.txt") << "mine";
        // Written a while ago, in order: the next one is newer whatever the clock's grain.
        fs::last_write_time(kept.back(), fs::file_time_type::clock::now() - std::chrono::seconds(10 - game));
    }
    // The third write in the same second is named with '(3)'. The first two writes are the ones
    // trimmed, because write times were set so that each file is older than the next.
    EXPECT_EQ(fs::path(kept[2]).filename(), "Tarnwing 2026-01-01 00-00-00 (3).replay");
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Tarnwing 2026-01-01 00-00-00 (3).replay",
                                              "Tarnwing 2026-01-01 00-00-03.replay",
                                              "Tarnwing 2026-01-01 00-00-04.replay", "notes.txt"}));

    // Read and search rights only, so a write into the folder should fail and return an empty path
    // with a reason.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // access checks the real user, so the failing write is only tested when writing really is
    // refused.
    if (access(folder.c_str(), W_OK) != 0) { // root writes anyway
        EXPECT_TRUE(KeepReplayFile(folder, std::vector<uint8_t>{1}, when, 3, whyNot).empty());
        EXPECT_NE(whyNot.find("cannot write a replay into " + folder), std::string::npos) << whyNot;
    }
    // Owner rights are put back so TempFolder can remove the folder and its contents.
    fs::permissions(folder, fs::perms::owner_all);
}

} // namespace
} // namespace tw
