/*
 * Appends "/tarnwing" to ConfigHome; an empty ConfigHome stays empty rather than becoming
 * "/tarnwing".
 */
#include "platform/SettingsFolder.h"

#include "platform/UserFolders.h"

namespace tw {

std::string SettingsFolder() {
    const std::string config = ConfigHome();
    return config.empty() ? std::string() : config + "/tarnwing";
}

} // namespace tw
