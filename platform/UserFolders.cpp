#include "platform/UserFolders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace tw {

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    return {};
}

namespace {

// The folder an XDG variable names when it is an absolute path, else `fallback` in the home folder.
std::string BaseFolder(const char* variable, const char* fallback) {
    if (const char* folder = std::getenv(variable); folder && folder[0] == '/') return folder;
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + fallback;
}

} // namespace

std::string ConfigHome() {
    return BaseFolder("XDG_CONFIG_HOME", "/.config");
}

std::string StateHome() {
    return BaseFolder("XDG_STATE_HOME", "/.local/state");
}

} // namespace tw
