#pragma once
// Where the window keeps the replays it records by itself: $XDG_STATE_HOME/tarnwing/replays,
// or ~/.local/state/tarnwing/replays when the variable is unset or not an absolute path. The
// files are named by the date and time of the game's start ("Tarnwing 2025-01-31
// 14-05-09.replay"); only the newest few are kept.

#include <cstddef>
#include <ctime>
#include <span>
#include <string>

namespace tw {

inline constexpr size_t KeptReplays = 50;

// The folder; empty when there is no home folder to put it in.
std::string ReplayFolder();

// Writes the bytes as a new dated replay file in the folder (made when missing), then removes
// the oldest replay files beyond `keep`. Returns the new file's path; an empty string with the
// reason when it could not be written.
std::string KeepReplayFile(const std::string& folder, std::span<const uint8_t> bytes, const std::tm& started,
                           size_t keep, std::string& whyNot);

} // namespace tw
