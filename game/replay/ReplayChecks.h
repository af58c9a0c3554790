#pragma once
// What a replay checks against the run that plays it: the files of the game's data it was
// recorded with, and the game's state at its checkpoints.

#include "game/replay/ReplayFile.h"
#include "game/shell/uInterface.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

// The game's data as it stands: the data file first (named by its file name), then every file
// of the FX folder beside it (the music and the sound effects), by name.
std::vector<TReplayDataFile> GameDataFiles(const std::string& dataFile);

// What differs between the data a replay was recorded with and the data now, in words
// ("GameData.qdb differs, FX/FX_13.qdb is new"); empty when nothing does.
std::string DataDifference(const std::vector<TReplayDataFile>& recorded,
                           const std::vector<TReplayDataFile>& now);

// Reads a replay to play and holds it against this program (`version`) and its data. False
// with the message when the file cannot be played: unreadable or damaged, or recorded with
// another version or other data (the message names the difference) and not `force`d. A forced
// one is true and leaves the difference in the message as a warning.
bool OpenReplay(const std::string& path, const std::string& version, const std::string& dataFile, bool force,
                TReplay& replay, std::string& message);

// A short checksum of the game's state at the end of a frame: its state line and the random
// generator, which the state line leaves out.
uint32_t StateChecksum(const TfrmInterface& form, int64_t frame);

} // namespace tw
