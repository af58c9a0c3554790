#pragma once
// Where the game keeps the player's settings. A build for another system (a browser keeps its
// files in storage mounted at a folder of its own) replaces SettingsFolder.cpp alone.

#include <string>

namespace tw {

// ConfigHome()/tarnwing; empty when the player has no home folder.
std::string SettingsFolder();

} // namespace tw
