/*
 * Parses chord symbols into a root, a bass and semitone tones, and places chord tones in a given
 * octave. ParseChord reads the root, then an optional "/bass", and matches the rest exactly
 * against a fixed table of qualities. CloseVoicing and BassNote both use NoteFrom to fold pitch
 * classes into the octave starting at a low MIDI note.
 */
#include "tools/assetgen/audio/music/Chord.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace tw::audiogen {
namespace {

struct Quality {
    std::string_view Suffix;
    std::vector<int> Tones;
};

// The suffix must match exactly, and an empty suffix means a major triad. Tones above 12, as in
// the add9 qualities, are folded down wherever NoteFrom places them.
const std::array<Quality, 14>& Qualities() {
    static const std::array<Quality, 14> qualities = {{
        {"", {0, 4, 7}},
        {"m", {0, 3, 7}},
        {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}},
        {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},
        {"dim", {0, 3, 6}},
        {"aug", {0, 4, 8}},
        {"5", {0, 7}},
        {"add9", {0, 4, 7, 14}},
        {"madd9", {0, 3, 7, 14}},
        {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},
    }};
    return qualities;
}

int Mod12(int n) {
    // This wraps negative numbers too: -1 becomes 11.
    return ((n % 12) + 12) % 12;
}

} // namespace

int ParseNoteName(std::string_view& text) {
    static constexpr std::string_view kLetters = "CDEFGAB";
    static constexpr std::array<int, 7> kClasses = {0, 2, 4, 5, 7, 9, 11};
    if (text.empty()) throw std::invalid_argument("missing note name");
    // Upper- and lower-case letters are both accepted.
    const auto letter = kLetters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
    if (letter == std::string_view::npos)
        throw std::invalid_argument("'" + std::string(text) + "' is not a note name");
    int pitchClass = kClasses[letter];
    text.remove_prefix(1);
    // No chord quality and no octave number starts with "b", so a "b" right after the letter
    // is always a flat: "Bb", "bb4", "Ebmaj7".
    if (!text.empty() && (text[0] == '#' || text[0] == 'b')) {
        // The result is not wrapped here, so "Cb" stays -1; ParseChord wraps it with Mod12.
        pitchClass += text[0] == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    return pitchClass;
}

Chord ParseChord(std::string_view symbol) {
    const std::string whole(symbol);
    try {
        std::string_view rest = symbol;
        Chord chord;
        chord.Root = Mod12(ParseNoteName(rest));
        chord.Bass = chord.Root;
        const auto slash = rest.find('/');
        // The quality is whatever lies between the note name and the slash, or the whole rest if
        // there is no slash.
        std::string_view suffix = rest.substr(0, slash);
        if (slash != std::string_view::npos) {
            std::string_view bass = rest.substr(slash + 1);
            chord.Bass = Mod12(ParseNoteName(bass));
            // Anything left after the bass note, as in "C/Ex", is rejected.
            if (!bass.empty()) throw std::invalid_argument("trailing text");
        }
        for (const Quality& quality : Qualities()) {
            if (quality.Suffix == suffix) {
                chord.Tones = quality.Tones;
                return chord;
            }
        }
        throw std::invalid_argument("unknown chord quality");
    } catch (const std::invalid_argument& e) {
        // The message names the whole symbol once, even when the error came from inside a note
        // name.
        throw std::invalid_argument("bad chord '" + whole + "': " + e.what());
    }
}

std::vector<int> CloseVoicing(const Chord& chord, int low) {
    std::vector<int> notes;
    for (int tone : chord.Tones)
        notes.push_back(NoteFrom(chord.Root + tone, low));
    // Folding tones into one octave can reorder them; for example, Cadd9 from 60 gives 60, 64, 67
    // and 74→62, which sorts to 60, 62, 64, 67.
    std::sort(notes.begin(), notes.end());
    notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
    return notes;
}

int NoteFrom(int pitchClass, int low) {
    // For example, D (2) from 57 gives 57 + Mod12(-55) = 57 + 5 = 62. The result is always from
    // `low` to `low` + 11.
    return low + Mod12(pitchClass - low);
}

int BassNote(const Chord& chord, int low) {
    return NoteFrom(chord.Bass, low);
}

} // namespace tw::audiogen
