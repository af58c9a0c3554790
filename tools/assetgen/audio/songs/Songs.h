#pragma once
// The game's three songs.

#include "tools/assetgen/audio/music/SongSheet.h"

namespace tw::audiogen {

SongSheet IntroSong();  // "Intro": the title theme
SongSheet LandSong();   // "Land": walking on the ground
SongSheet FlyingSong(); // "Flying": in the air

} // namespace tw::audiogen
