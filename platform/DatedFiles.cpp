#include "platform/DatedFiles.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace tw {

namespace fs = std::filesystem;

namespace {

// Files of one second numbered beyond this give up: something else is filling the folder.
constexpr int kMaxFilesPerSecond = 100;

std::string TwoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// Writes the bytes into a file that must not exist yet. EEXIST tells the caller to try another
// name; any other failure leaves nothing behind.
int WriteNewFile(const fs::path& path, std::span<const uint8_t> bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    if (!file) return errno ? errno : EIO;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return 0;
    std::error_code ignored;
    fs::remove(path, ignored);
    return writeError ? writeError : EIO;
}

} // namespace

std::string DatedFileName(const std::tm& when, int n, std::string_view extension) {
    std::string name = "Tarnwing " + std::to_string(when.tm_year + 1900) + "-" + TwoDigits(when.tm_mon + 1) +
                       "-" + TwoDigits(when.tm_mday) + " " + TwoDigits(when.tm_hour) + "-" +
                       TwoDigits(when.tm_min) + "-" + TwoDigits(when.tm_sec);
    if (n >= 2) name += " (" + std::to_string(n) + ")";
    return name.append(extension);
}

std::string WriteDatedFile(const std::string& folder, std::span<const uint8_t> bytes, const std::tm& when,
                           std::string_view extension, int& error) {
    for (int n = 1; n <= kMaxFilesPerSecond; ++n) {
        const fs::path path = fs::path(folder) / DatedFileName(when, n, extension);
        errno = 0;
        error = WriteNewFile(path, bytes);
        if (error == 0) return path.string();
        if (error != EEXIST) break;
    }
    return {};
}

} // namespace tw
