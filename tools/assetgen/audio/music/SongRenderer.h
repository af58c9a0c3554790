#pragma once
// Plays a song sheet into a finished, loopable stereo recording.

#include "tools/assetgen/audio/music/SongSheet.h"

namespace tw::audiogen {

// The song's exact length: its last sample is followed, when the game loops it, by its first,
// and every note, echo and reverb tail that rings over that join is already in its opening.
Stereo RenderSong(const SongSheet& sheet);

} // namespace tw::audiogen
