#pragma once
// A subtractive/FM synthesiser voice: the sound of one played note, described by a Patch.

#include "tools/assetgen/audio/synth/Envelope.h"
#include "tools/assetgen/audio/synth/Filter.h"
#include "tools/assetgen/audio/synth/Oscillator.h"
#include "tools/assetgen/audio/synth/Signal.h"

namespace tw::audiogen {

struct Patch {
    Wave Shape = Wave::Saw;
    float Width = 0.25f;      // duty cycle of a pulse
    int Unison = 1;           // stacked, detuned copies of the oscillator
    float Detune = 0.0f;      // cents between the outermost copies
    float Spread = 0.0f;      // 0..1: how far the copies fan out across the stereo field
    Wave Second = Wave::Sine; // a second oscillator, e.g. a sub an octave down
    float SecondMix = 0.0f;
    float SecondPitch = 0.0f; // semitones from the note
    float FmRatio = 0.0f;     // sine modulator at this multiple of the note: bells, keys
    float FmIndex = 0.0f;     // modulation depth in radians at the start of the note
    float FmDecay = 0.5f;     // seconds for the modulation to fade (brightness dies away)
    float NoiseMix = 0.0f;    // breath or pick noise
    FilterMode Filter = FilterMode::LowPass;
    float Cutoff = 18000.0f;     // Hz at middle C with the filter envelope closed
    float CutoffEnvelope = 0.0f; // octaves the filter opens at the envelope's peak
    float KeyTrack = 0.0f;       // 1: the cutoff follows the note's pitch fully
    float Resonance = 0.707f;
    Adsr Amp{};
    Adsr FilterEnvelope{};
    float VibratoDepth = 0.0f; // cents
    float VibratoRate = 5.5f;  // Hz
    float VibratoDelay = 0.3f; // seconds before the vibrato fades in
    float Drive = 0.0f;        // soft saturation for grit
    float Gain = 1.0f;
};

struct Note {
    double Start = 0.0;  // seconds
    double Gate = 0.25;  // seconds the note is held
    double Pitch = 60.0; // MIDI note number
    float Velocity = 1.0f;
    float Pan = 0.0f;
};

// Adds the note into `out`. With `wrap`, whatever runs past the end continues at the start,
// so a looping piece's last notes ring over its join.
void RenderNote(const Patch& patch, const Note& note, Stereo& out, bool wrap);

} // namespace tw::audiogen
