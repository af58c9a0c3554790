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

TEST(ProgramPaths, FindsTheDataBesideTheProgramOrInTheInstalledShareFolder) {
    const DataLayout layouts[] = {
        {"build tree", {"bin"}, "bin"},
        {"install", {"share/tarnwing"}, "share/tarnwing"},
        {"beside wins over installed", {"bin", "share/tarnwing"}, "bin"},
        {"no data anywhere: reported beside the program", {}, "bin"},
        {"a data folder elsewhere does not count", {"share/other"}, "bin"},
    };
    for (const DataLayout& layout : layouts) {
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
    fs::create_directories(root.File("bin/GameData.qdb"));
    root.Touch("share/tarnwing/GameData.qdb");
    EXPECT_EQ(fs::path(FindDataFolder(root.File("bin"))), fs::path(root.File("share/tarnwing")));
}

TEST(ProgramPaths, WindowsNamesOpenWithNativeSeparators) {
    EXPECT_EQ(NativePath("FX\\FX_04.qdb"), "FX/FX_04.qdb");
    EXPECT_EQ(FindDataFile("no-such-folder\\FX_99.qdb"), "no-such-folder/FX_99.qdb");
}

} // namespace
} // namespace tw
