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

bool HoldsGameData(const fs::path& folder) {
    std::error_code error;
    return fs::is_regular_file(folder / "GameData.qdb", error);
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
    static const std::string folder = FindDataFolder(ProgramFolder());
    return folder;
}

std::string FindDataFolder(const std::string& programFolder) {
    const fs::path program = programFolder.empty() ? fs::path(".") : fs::path(programFolder);
    if (HoldsGameData(program)) return programFolder;
    const fs::path installed = program / TW_INSTALLED_DATA_FOLDER;
    if (HoldsGameData(installed)) return installed.lexically_normal().string();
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
    if (path.empty() || fs::exists(path, error)) return path;
    if (fs::path(path).is_relative()) {
        const std::string beside = (fs::path(DataFolder()) / path).string();
        if (fs::exists(beside, error)) return beside;
    }
    return path;
}

} // namespace tw
