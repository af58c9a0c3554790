#pragma once
// How a song is written down: its instruments and mix, and its sections in playing order.
// Each section is a few lines of note text (see NoteText.h); everything else about the
// arrangement (pad chords, bass lines, arpeggios, drums) is derived from them.

#include "tools/assetgen/audio/music/DrumKit.h"
#include "tools/assetgen/audio/synth/Voice.h"

#include <string_view>
#include <vector>

namespace tw::audiogen {

enum class Part { Lead, Counter, Pad, Bass, Arp };
constexpr std::size_t kPartCount = 5;

struct DrumLine {
    Drum Which;
    // One character a step: 'X' accent, 'x' normal, 'o' ghost note, '.' silent.
    std::string_view Pattern;
};
using Groove = std::vector<DrumLine>;

struct Section {
    std::string_view Chords{};     // one bar per "|": the section's length
    std::string_view Melody = {};  // the lead; empty for none
    std::string_view Counter = {}; // a second line on its own instrument
    const Groove* Drums = nullptr;
    const Groove* Fill = nullptr; // played instead of Drums in the section's last bar
    // Bass, one character a step: 'R' root (or the note after a slash), '3' third, '5' fifth,
    // '7' seventh, '8' the root an octave up; '-' holds, '.' rests.
    std::string_view Bass = {};
    // Arpeggio, one character a step: '0'..'9' the chord's notes counted upwards through the
    // octaves; '-' holds, '.' rests.
    std::string_view Arp = {};
    bool Pad = true;     // hold the chords on the pad
    bool Crash = false;  // a crash cymbal on the section's first beat
    float Energy = 1.0f; // scales the loudness of every part
};

struct Instrument {
    Patch Sound{};
    float Level = 1.0f;
    float Pan = 0.0f;
    float Reverb = 0.2f; // send to the shared room
    float Echo = 0.0f;   // send to the tempo-synced echo
    int Transpose = 0;   // semitones, e.g. -12 to play a line an octave down
};

// Who plays which part.
struct Band {
    Instrument Lead{}, Counter{}, Pad{}, Bass{}, Arp{};

    const Instrument& Of(Part part) const;
};

struct SongSheet {
    std::string_view Title;
    double Tempo = 120.0; // quarter notes a minute
    Band Players{};
    int PadLow = 55;  // the pad's chords are voiced from this note up
    int BassLow = 36; // the bass's roots sit from this note up (C2)
    float DrumLevel = 1.0f;
    float DrumReverb = 0.08f;
    float RoomSize = 0.75f;
    float RoomDamping = 0.5f;
    double EchoSteps = 3.0; // echo delay in sixteenth notes
    float EchoFeedback = 0.35f;
    std::vector<Section> Sections{};
};

} // namespace tw::audiogen
