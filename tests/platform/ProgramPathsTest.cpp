/*
 * Tests where the program looks for its data: FindDataFolder starting from the program's folder,
 * and FindDataFile with or without a folder set by UseDataFolder. Each layout case builds a fresh
 * temporary tree with the program folder at <root>/bin and the data file placed where the case
 * says, then compares the folder that comes back. A chosen data folder replaces the search, an
 * empty choice restores it, and names with backslashes are turned into native separators.
 */
#include "platform/ProgramPaths.h"

#include "tests/platform/null/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tw {
namespace {

namespace fs = std::filesystem;

// Where the data is found for a program in <root>/bin, with GameData.qdb placed in the listed
// folders (relative to root).
struct DataLayout {
    const char* Case;
    std::vector<const char*> DataIn;
    const char* Expected; // relative to root
};

TEST(ProgramPaths, FindsTheDataBesideTheProgramOrInAnInstalledShareFolder) {
    // The order of preference traced by the cases is beside the program first, then
    // share/tarnwing, then share/games/tarnwing. When nothing is found, or data sits only in an
    // unrelated folder, the program's own folder is still returned.
    const DataLayout layouts[] = {
        {"build tree", {"bin"}, "bin"},
        {"install", {"share/tarnwing"}, "share/tarnwing"},
        {"Debian's games layout", {"share/games/tarnwing"}, "share/games/tarnwing"},
        {"the install's own folder before the games layout", {"share/tarnwing", "share/games/tarnwing"},
         "share/tarnwing"},
        {"beside wins over installed", {"bin", "share/tarnwing"}, "bin"},
        {"no data anywhere: reported beside the program", {}, "bin"},
        {"a data folder elsewhere does not count", {"share/other"}, "bin"},
    };
    for (const DataLayout& layout : layouts) {
        // A new root for each case, so files left by one layout cannot satisfy the next.
        test::TempFolder root;
        fs::create_directories(root.File("bin"));
        for (const char* folder : layout.DataIn)
            root.Touch(std::string(folder) + "/GameData.qdb");
        const fs::path found = FindDataFolder(root.File("bin"));
        EXPECT_EQ(found, fs::path(root.File(layout.Expected))) << layout.Case;
    }
}

TEST(ProgramPaths, AFolderNamedLikeTheDataFileIsNotTheData) {
    test::TempFolder root;
    // A directory named GameData.qdb beside the program must be passed over, so the search has to
    // check for a file and not just for a name.
    fs::create_directories(root.File("bin/GameData.qdb"));
    root.Touch("share/tarnwing/GameData.qdb");
    EXPECT_EQ(fs::path(FindDataFolder(root.File("bin"))), fs::path(root.File("share/tarnwing")));
}

TEST(ProgramPaths, AChosenDataFolderIsTheOnlyPlaceDataIsLookedFor) {
    test::TempFolder mod;
    test::TempFolder current;
    const fs::path before = fs::current_path();
    // FindDataFile falls back to names as given in the current folder, so the test moves into an
    // empty temporary folder and moves back at the end.
    fs::current_path(current.Path());
    // Found as given in the current folder without a choice, but not with one.
    const std::string beside = current.Touch("tw-program-paths-probe.qdb");
    EXPECT_EQ(FindDataFile("tw-program-paths-probe.qdb"), "tw-program-paths-probe.qdb");

    // The trailing slash must not survive: DataFolder has to equal the bare folder under fs::path
    // comparison, which lets callers join names with their own separator, as the next lines do.
    UseDataFolder(mod.Path() + "/");
    EXPECT_EQ(fs::path(DataFolder()), fs::path(mod.Path()));
    EXPECT_EQ(DataFolder() + "\\FX\\FX_01.qdb", mod.Path() + "\\FX\\FX_01.qdb"); // joined as the songs are
    EXPECT_EQ(FindDataFile("FX\\FX_04.qdb"), mod.File("FX/FX_04.qdb"));
    EXPECT_EQ(FindDataFile("tw-program-paths-probe.qdb"), mod.File("tw-program-paths-probe.qdb"));
    EXPECT_EQ(FindDataFile(beside), beside); // a whole path stays as it is

    // An empty choice undoes the earlier one: DataFolder again equals what the search from the
    // program folder finds, and bare names resolve in the current folder again.
    UseDataFolder("");
    EXPECT_EQ(DataFolder(), FindDataFolder(ProgramFolder()));
    EXPECT_EQ(FindDataFile("tw-program-paths-probe.qdb"), "tw-program-paths-probe.qdb");
    // Restoring the current folder matters because later tests run in the same process.
    fs::current_path(before);
}

TEST(ProgramPaths, WindowsNamesOpenWithNativeSeparators) {
    // Backslashes in names written for Windows become forward slashes.
    EXPECT_EQ(NativePath("FX\\FX_04.qdb"), "FX/FX_04.qdb");
    // A file that cannot be found is still returned, only with its separators converted.
    EXPECT_EQ(FindDataFile("no-such-folder\\FX_99.qdb"), "no-such-folder/FX_99.qdb");
}

} // namespace
} // namespace tw
