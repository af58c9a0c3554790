#pragma once
// The build's game data: GameData.qdb and, beside it, the sound effects in FX.

#include <filesystem>
#include <gtest/gtest.h>

namespace tw::test {

// The build's own data file.
inline const char* const GameDataFile = TW_TEST_GAME_DATA_FILE;

inline bool HaveGameData() {
    return std::filesystem::exists(GameDataFile);
}

// The game finds its sound effects from the current folder. While a TBuildFolder lives that is
// the build's data folder; the folder the test started in comes back afterwards.
class TBuildFolder {
public:
    TBuildFolder() : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(std::filesystem::path(GameDataFile).parent_path());
    }
    ~TBuildFolder() { std::filesystem::current_path(previous_); }
    TBuildFolder(const TBuildFolder&) = delete;
    TBuildFolder& operator=(const TBuildFolder&) = delete;

private:
    std::filesystem::path previous_;
};

} // namespace tw::test

// Skips a test when the build has not made its data file.
#define TW_NEED_GAME_DATA()                                                                                  \
    if (!::tw::test::HaveGameData()) GTEST_SKIP() << "the build has no GameData.qdb yet"
