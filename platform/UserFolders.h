#pragma once
// The player's own folders, as the desktop's base-directory rules name them.

#include <string>

namespace tw {

// $HOME, else the home folder the password database gives; empty when neither knows one.
std::string HomeFolder();

// Where programs keep the player's configuration: $XDG_CONFIG_HOME when it is an absolute
// path (the rules ignore a relative one), else ~/.config; empty without a home folder.
std::string ConfigHome();

// Where programs keep what the player's runs leave behind (the kept replays): $XDG_STATE_HOME
// under the same rule, else ~/.local/state; empty without a home folder.
std::string StateHome();

} // namespace tw
