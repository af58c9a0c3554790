#include "platform/ProgramPaths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tw {

namespace fs = std::filesystem;

const std::string& ProgramFolder() {
    static const std::string folder = [] {
        std::error_code error;
        const fs::path executable = fs::read_symlink("/proc/self/exe", error);
        if (error || !executable.has_parent_path()) return std::string(".");
        return executable.parent_path().string();
    }();
    return folder;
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
        const std::string beside = (fs::path(ProgramFolder()) / path).string();
        if (fs::exists(beside, error)) return beside;
    }
    return path;
}

} // namespace tw
