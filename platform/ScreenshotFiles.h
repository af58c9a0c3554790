#pragma once
// Where a screenshot goes and what it is called. Shots go into the player's pictures folder as
// the desktop names it (XDG_PICTURES_DIR in the user-dirs.dirs file that xdg-user-dir reads),
// else ~/Pictures, else the current folder, and are named by the local date and time. A shot
// never replaces a file: a second one within the same second gets a number.

#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tw {

// The pictures folder the desktop configured, when it names one other than the home folder
// itself. Reads ${XDG_CONFIG_HOME:-$HOME/.config}/user-dirs.dirs; "$HOME" in it is expanded.
std::optional<std::string> XdgPicturesFolder();

// The folders a screenshot may go to, best first: the XDG pictures folder and ~/Pictures where
// they exist, then the current folder (".") in every case.
std::vector<std::string> ScreenshotFolders();

// "Tarnwing 2025-01-31 14-05-09.png"; the n-th shot (n >= 2) of one second is
// "Tarnwing 2025-01-31 14-05-09 (n).png".
std::string ScreenshotFileName(const std::tm& when, int n = 1);

// Writes the picture's bytes into a new file in the first of ScreenshotFolders() that takes it.
// Returns the file's path; an empty string with the reason when no folder took it.
std::string WriteScreenshot(std::span<const uint8_t> png, const std::tm& when, std::string& whyNot);

} // namespace tw
