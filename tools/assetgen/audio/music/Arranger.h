#pragma once
// Turns a song sheet into timed notes and drum hits for every part.

#include "tools/assetgen/audio/music/SongSheet.h"

namespace tw::audiogen {

struct DrumHit {
    Drum Which;
    double Time; // seconds
    float Velocity;
};

struct Score {
    std::size_t Frames = 0; // the song's exact length; the loop point
    std::array<std::vector<Note>, kPartCount> Parts;
    std::vector<DrumHit> Drums;
};

// Throws std::invalid_argument naming the song and section when its text does not add up.
Score Arrange(const SongSheet& sheet);

} // namespace tw::audiogen
