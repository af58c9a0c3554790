#pragma once
// The compact text the tunes are written in. Time is counted in steps (sixteenth notes) and
// bars are checked as they are read, so a miscounted bar stops the build instead of quietly
// shifting everything after it out of time.
//
//   melody   "d5/6 e5/2 f5/4 a5/4 | bb5/8 - r/4"   note/length in steps; the length carries over
//            to the next token when left out; "-" holds the previous note, "r" rests; "|" ends a bar
//   chords   "Dm | Bb | Gm A"                       one bar per "|", the bar shared evenly
//   pattern  "R-.R R-.5 ..."                        one character a step; spaces are for the eye

#include "tools/assetgen/audio/music/Chord.h"

#include <string>
#include <string_view>
#include <vector>

namespace tw::audiogen {

constexpr int kStepsPerBar = 16;

struct MelodyNote {
    int Step;   // from the start of the line
    int Length; // steps
    int Pitch;  // MIDI note number
};

struct TimedChord {
    int Step;
    int Length;
    Chord Harmony;
};

// MIDI note number of "c4" (60), "f#5", "bb3".
int ParsePitch(std::string_view token);

// Each throws std::invalid_argument saying what is wrong and in which bar. `bars` is the length
// the line must fill exactly.
std::vector<MelodyNote> ParseMelody(std::string_view text, int bars);
std::vector<TimedChord> ParseChords(std::string_view text);
// Spaces removed; its length must be a whole number of bars.
std::string ParsePattern(std::string_view text);

} // namespace tw::audiogen
