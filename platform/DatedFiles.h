#pragma once
// Files the program writes for the player, named by the local date and time they stand for
// ("Tarnwing 2025-01-31 14-05-09.png"): screenshots and kept replays. A file never replaces
// another: a second one within the same second gets a number ("... 14-05-09 (2).png").

#include <ctime>
#include <span>
#include <string>
#include <string_view>

namespace tw {

// "Tarnwing 2025-01-31 14-05-09" + extension; the n-th of one second (n >= 2) adds " (n)".
std::string DatedFileName(const std::tm& when, int n, std::string_view extension);

// Writes the bytes into a new dated file in the folder. Returns its path; an empty string with
// the errno value of the failure when no name of that second was free or the write failed
// (nothing is left behind then).
std::string WriteDatedFile(const std::string& folder, std::span<const uint8_t> bytes, const std::tm& when,
                           std::string_view extension, int& error);

} // namespace tw
