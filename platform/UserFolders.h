#pragma once
// The player's own folders, as the desktop's base-directory rules name them.

#include <string>

namespace tw {

// $HOME, else the home folder the password database gives; empty when neither knows one.
std::string HomeFolder();

// Where programs keep the player's configuration: $XDG_CONFIG_HOME when it is an absolute
// path (the rules ignore a relative one), else ~/.config; empty without a home folder.
std::string ConfigHome();

} // namespace tw
