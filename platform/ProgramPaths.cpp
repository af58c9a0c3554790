#include "platform/ProgramPaths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

// The data folder of an install, relative to its bin folder; the build knows the real layout.
#ifndef TW_INSTALLED_DATA_FOLDER
#define TW_INSTALLED_DATA_FOLDER "../share/tarnwing"
#endif

namespace tw {

namespace fs = std::filesystem;

namespace {

// Debian installs games in /usr/games and their data in /usr/share/games, so one built program
// serves both the package and the relocatable archive.
constexpr const char* GamesDataFolder = "../share/games/tarnwing";

bool HoldsGameData(const fs::path& folder) {
    std::error_code error;
    return fs::is_regular_file(folder / "GameData.qdb", error);
}

// Set once by --data, before the game starts; empty otherwise.
std::string& ChosenDataFolder() {
    static std::string folder;
    return folder;
}

} // namespace

const std::string& ProgramFolder() {
    static const std::string folder = [] {
        std::error_code error;
        const fs::path executable = fs::read_symlink("/proc/self/exe", error);
        if (error || !executable.has_parent_path()) return std::string(".");
        return executable.parent_path().string();
    }();
    return folder;
}

const std::string& DataFolder() {
    if (!ChosenDataFolder().empty()) return ChosenDataFolder();
    static const std::string folder = FindDataFolder(ProgramFolder());
    return folder;
}

void UseDataFolder(const std::string& folder) {
    if (folder.empty()) return ChosenDataFolder().clear();
    std::error_code error;
    const fs::path absolute = fs::absolute(folder, error);
    ChosenDataFolder() = (error ? fs::path(folder) : absolute).lexically_normal().string();
    // A trailing separator would double up where names are joined to the folder as text.
    while (ChosenDataFolder().size() > 1 && ChosenDataFolder().back() == '/')
        ChosenDataFolder().pop_back();
}

std::string FindDataFolder(const std::string& programFolder) {
    const fs::path program = programFolder.empty() ? fs::path(".") : fs::path(programFolder);
    if (HoldsGameData(program)) return programFolder;
    for (const char* relative : {TW_INSTALLED_DATA_FOLDER, GamesDataFolder}) {
        const fs::path installed = program / relative;
        if (HoldsGameData(installed)) return installed.lexically_normal().string();
    }
    return programFolder;
}

std::string NativePath(const std::string& name) {
    std::string path = name;
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string FindDataFile(const std::string& name) {
    const std::string path = NativePath(name);
    std::error_code error;
    if (!ChosenDataFolder().empty() && !path.empty() && fs::path(path).is_relative())
        return (fs::path(ChosenDataFolder()) / path).string();
    if (path.empty() || fs::exists(path, error)) return path;
    if (fs::path(path).is_relative()) {
        const std::string beside = (fs::path(DataFolder()) / path).string();
        if (fs::exists(beside, error)) return beside;
    }
    return path;
}

} // namespace tw
