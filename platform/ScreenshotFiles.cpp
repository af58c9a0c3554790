/*
 * Chooses where a screenshot goes and writes it there. XdgPicturesFolder reads user-dirs.dirs line
 * by line and lets FolderValue unquote each XDG_PICTURES_DIR value. ScreenshotFolders ranks that
 * folder, then ~/Pictures, then ".". WriteScreenshot tries each of them in order through
 * WriteDatedFile and stops at the first that takes the file.
 */
#include "platform/ScreenshotFiles.h"

#include "platform/DatedFiles.h"
#include "platform/UserFolders.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace tw {

namespace fs = std::filesystem;

namespace {

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

// The value of a line `XDG_PICTURES_DIR="$HOME/Pictures"`: the text between the quotes, with
// the shell's backslash escapes undone and a leading $HOME expanded. Values that are neither
// under $HOME nor absolute are not folders the desktop can mean.
std::optional<std::string> FolderValue(const std::string& line, const std::string& home) {
    // Only the text after the first quote counts; a line with no quote gives nothing.
    const size_t open = line.find('"');
    if (open == std::string::npos) return std::nullopt;
    std::string value;
    bool closed = false;
    for (size_t i = open + 1; i < line.size(); ++i) {
        // A backslash takes the next character as it stands, so "a\"b" yields a"b. A backslash
        // that ends the line is kept as an ordinary character.
        if (line[i] == '\\' && i + 1 < line.size()) {
            value += line[++i];
        } else if (line[i] == '"') {
            closed = true;
            break;
        } else {
            value += line[i];
        }
    }
    if (!closed) return std::nullopt;
    // With home "/home/p": "$HOME/Pics" gives "/home/p/Pics" and "$HOME" alone gives "/home/p".
    // "$HOMEX" is rejected because the rest does not start with '/'.
    if (value.rfind("$HOME", 0) == 0) {
        const std::string rest = value.substr(5);
        if (!rest.empty() && rest.front() != '/') return std::nullopt;
        if (home.empty()) return std::nullopt;
        return home + rest;
    }
    if (value.empty() || value.front() != '/') return std::nullopt;
    return value;
}

} // namespace

std::optional<std::string> XdgPicturesFolder() {
    const std::string home = HomeFolder();
    const fs::path config = ConfigHome();
    if (config.empty()) return std::nullopt;
    std::ifstream dirs(config / "user-dirs.dirs");
    std::optional<std::string> folder;
    for (std::string line; std::getline(dirs, line);) {
        const size_t start = line.find_first_not_of(" \t");
        // 17 is the length of "XDG_PICTURES_DIR=", and leading blanks are skipped. A missing file
        // never enters the loop, so the result is nullopt. An invalid later line clears an earlier
        // valid one.
        if (start == std::string::npos || line.compare(start, 17, "XDG_PICTURES_DIR=") != 0) continue;
        folder = FolderValue(line.substr(start + 17), home); // the last assignment counts, as in a shell
    }
    // A desktop switches the folder off by pointing it at the home folder.
    if (folder && fs::path(*folder).lexically_normal() == fs::path(home + "/").lexically_normal())
        return std::nullopt;
    return folder;
}

std::vector<std::string> ScreenshotFolders() {
    std::vector<std::string> folders;
    if (const std::optional<std::string> xdg = XdgPicturesFolder(); xdg && IsFolder(*xdg))
        folders.push_back(*xdg);
    if (const std::string home = HomeFolder(); !home.empty()) {
        const std::string pictures = (fs::path(home) / "Pictures").string();
        std::error_code error;
        // equivalent keeps ~/Pictures from being listed twice when the XDG folder is the same
        // folder under another path. If equivalent fails, it counts as different.
        if (IsFolder(pictures) && (folders.empty() || !fs::equivalent(folders.front(), pictures, error)))
            folders.push_back(pictures);
    }
    // "." is always last, so every call tries at least one folder.
    folders.push_back(".");
    return folders;
}

std::string ScreenshotFileName(const std::tm& when, int n) {
    return DatedFileName(when, n, ".png");
}

std::string WriteScreenshot(std::span<const uint8_t> png, const std::tm& when, std::string& whyNot) {
    int lastError = 0;
    std::string lastFolder;
    for (const std::string& folder : ScreenshotFolders()) {
        // Each failing folder overwrites lastError, so the reason reported belongs to the last
        // folder tried.
        if (std::string path = WriteDatedFile(folder, png, when, ".png", lastError); !path.empty())
            return path;
        lastFolder = folder;
    }
    whyNot = "Could not save the screenshot in " + lastFolder + ": " + std::strerror(lastError);
    return {};
}

} // namespace tw
