#pragma once
// Chord symbols as musicians write them ("Dm", "Bbmaj7", "D/F#", "Asus4") and their voicings.

#include <string_view>
#include <vector>

namespace tw::audiogen {

struct Chord {
    int Root = 0;           // pitch class, 0 = C
    std::vector<int> Tones; // semitones above the root, lowest first
    int Bass = 0;           // pitch class of the bass note: the root unless written after a slash

    bool operator==(const Chord&) const = default;
};

// Throws std::invalid_argument naming the symbol when it is not a chord we know.
Chord ParseChord(std::string_view symbol);

// Semitones above C of a note name such as "C", "F#" or "Bb" in the letter's own octave
// (so "Cb" is -1 and "B#" 12); consumes what it reads from `text`.
int ParseNoteName(std::string_view& text);

// The chord's notes, each placed in the octave from `low` (a MIDI note) up, lowest first:
// consecutive chords voiced this way move by small steps, as a keyboard player's hands would.
std::vector<int> CloseVoicing(const Chord& chord, int low);

// The note of a pitch class in the octave from `low` (a MIDI note) up.
int NoteFrom(int pitchClass, int low);

// The bass note in the octave from `low` up.
int BassNote(const Chord& chord, int low);

} // namespace tw::audiogen
