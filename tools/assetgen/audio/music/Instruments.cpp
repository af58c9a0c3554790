/*
 * Builds each named sound as a Patch using C++20 designated initializers, and any field a function
 * leaves out keeps the default Patch gives it, so ChipLead, for example, plays with Patch's
 * default Unison. Designated initializers must follow the order in which Patch declares its
 * fields, so a field added to one of these patches has to go into that order or the file will not
 * compile. Each call returns a fresh value, which a song may take and alter freely.
 */
#include "tools/assetgen/audio/music/Instruments.h"

namespace tw::audiogen {

// The filter envelope attacks at half the speed of the amp (0.06 against 0.03), so the tone keeps
// opening after the level has arrived. CutoffEnvelope 2.2 is the largest of the three leads, and
// the vibrato waits 0.3 before it starts.
Patch BrassLead() {
    return {.Shape = Wave::Saw,
            .Unison = 2,
            .Detune = 12.0f,
            .Spread = 0.3f,
            .Cutoff = 900.0f,
            .CutoffEnvelope = 2.2f,
            .KeyTrack = 0.6f,
            .Resonance = 0.9f,
            .Amp = {.Attack = 0.03f, .Decay = 0.4f, .Sustain = 0.8f, .Release = 0.25f},
            .FilterEnvelope = {.Attack = 0.06f, .Decay = 0.5f, .Sustain = 0.45f, .Release = 0.3f},
            .VibratoDepth = 14.0f,
            .VibratoRate = 5.2f,
            .VibratoDelay = 0.3f,
            .Gain = 0.55f};
}

// The only lead with no Unison, Detune or Resonance set, and it has the quickest amp attack of the
// leads (0.006). Its VibratoDepth of 18 is the deepest of all the patches.
Patch ChipLead() {
    return {.Shape = Wave::Square,
            .Cutoff = 1800.0f,
            .CutoffEnvelope = 1.2f,
            .KeyTrack = 0.5f,
            .Amp = {.Attack = 0.006f, .Decay = 0.25f, .Sustain = 0.7f, .Release = 0.12f},
            .FilterEnvelope = {.Attack = 0.002f, .Decay = 0.3f, .Sustain = 0.3f, .Release = 0.1f},
            .VibratoDepth = 18.0f,
            .VibratoRate = 5.8f,
            .VibratoDelay = 0.2f,
            .Gain = 0.4f};
}

// Three detuned saws with a square mixed in at 0.25 and SecondPitch -12, the same offset SynthBass
// gives its square. It has more voices, Detune and Spread than BrassLead but much faster
// envelopes.
Patch SoaringLead() {
    return {.Shape = Wave::Saw,
            .Unison = 3,
            .Detune = 16.0f,
            .Spread = 0.4f,
            .Second = Wave::Square,
            .SecondMix = 0.25f,
            .SecondPitch = -12.0f,
            .Cutoff = 1500.0f,
            .CutoffEnvelope = 1.6f,
            .KeyTrack = 0.5f,
            .Resonance = 1.0f,
            .Amp = {.Attack = 0.008f, .Decay = 0.2f, .Sustain = 0.8f, .Release = 0.15f},
            .FilterEnvelope = {.Attack = 0.004f, .Decay = 0.25f, .Sustain = 0.4f, .Release = 0.15f},
            .VibratoDepth = 12.0f,
            .VibratoRate = 6.0f,
            .VibratoDelay = 0.2f,
            .Gain = 0.5f};
}

// Five voices, and the widest Detune (20) and Spread (0.8) of all the patches. The slow amp and
// filter attacks (0.45 and 0.9) make chords fade in rather than strike, and its Gain of 0.22 is
// among the lowest.
Patch WidePad() {
    return {.Shape = Wave::Saw,
            .Unison = 5,
            .Detune = 20.0f,
            .Spread = 0.8f,
            .Cutoff = 700.0f,
            .CutoffEnvelope = 1.2f,
            .KeyTrack = 0.3f,
            .Amp = {.Attack = 0.45f, .Decay = 1.0f, .Sustain = 0.85f, .Release = 1.1f},
            .FilterEnvelope = {.Attack = 0.9f, .Decay = 1.5f, .Sustain = 0.5f, .Release = 1.0f},
            .Gain = 0.22f};
}

// Like WidePad, but with three voices, half the detune and quicker envelopes, plus a gentle
// vibrato (6) that starts after 0.4. Its CutoffEnvelope of 0.6 is the smallest set anywhere, so
// the brightness stays nearly steady.
Patch StringPad() {
    return {.Shape = Wave::Saw,
            .Unison = 3,
            .Detune = 10.0f,
            .Spread = 0.7f,
            .Cutoff = 1100.0f,
            .CutoffEnvelope = 0.6f,
            .KeyTrack = 0.3f,
            .Amp = {.Attack = 0.25f, .Decay = 0.6f, .Sustain = 0.9f, .Release = 0.7f},
            .FilterEnvelope = {.Attack = 0.4f, .Decay = 1.0f, .Sustain = 0.5f, .Release = 0.6f},
            .VibratoDepth = 6.0f,
            .VibratoRate = 4.5f,
            .VibratoDelay = 0.4f,
            .Gain = 0.2f};
}

// A saw with an evenly mixed square at SecondPitch -12. The low Cutoff (260), high Resonance (1.3)
// and a filter envelope that falls fast to 0.1 give each note a short bright start. Its Drive of
// 0.6 is the most of any patch.
Patch SynthBass() {
    return {.Shape = Wave::Saw,
            .Second = Wave::Square,
            .SecondMix = 0.5f,
            .SecondPitch = -12.0f,
            .Cutoff = 260.0f,
            .CutoffEnvelope = 2.5f,
            .Resonance = 1.3f,
            .Amp = {.Attack = 0.003f, .Decay = 0.3f, .Sustain = 0.8f, .Release = 0.06f},
            .FilterEnvelope = {.Attack = 0.002f, .Decay = 0.18f, .Sustain = 0.1f, .Release = 0.1f},
            .Drive = 0.6f,
            .Gain = 0.55f};
}

// Triangle and sine, with the filter opening from 900 by a CutoffEnvelope of only 1.0, which keeps
// it soft. Its Gain of 0.7 is the highest of the patches.
Patch RoundBass() {
    return {.Shape = Wave::Triangle,
            .Second = Wave::Sine,
            .SecondMix = 0.6f,
            .Cutoff = 900.0f,
            .CutoffEnvelope = 1.0f,
            .Amp = {.Attack = 0.004f, .Decay = 0.35f, .Sustain = 0.7f, .Release = 0.08f},
            .FilterEnvelope = {.Attack = 0.002f, .Decay = 0.15f, .Sustain = 0.2f, .Release = 0.1f},
            .Drive = 0.3f,
            .Gain = 0.7f};
}

// Both envelopes have Sustain 0, so each note dies away after its decay however long it is
// written. It is the only patch on Wave::Pulse, with Width 0.25.
Patch Pluck() {
    return {.Shape = Wave::Pulse,
            .Width = 0.25f,
            .Cutoff = 900.0f,
            .CutoffEnvelope = 2.5f,
            .KeyTrack = 0.4f,
            .Amp = {.Attack = 0.002f, .Decay = 0.28f, .Sustain = 0.0f, .Release = 0.1f},
            .FilterEnvelope = {.Attack = 0.001f, .Decay = 0.15f, .Sustain = 0.0f, .Release = 0.1f},
            .Gain = 0.32f};
}

// Filter is Off and no Cutoff is given, so the timbre comes from the FM settings. A non-integer
// ratio of 3.5 gives the inharmonic partials of a bell, and Sustain 0 with a 1.4 decay lets it
// ring out.
Patch Bell() {
    return {.Shape = Wave::Sine,
            .FmRatio = 3.5f,
            .FmIndex = 2.5f,
            .FmDecay = 0.6f,
            .Filter = FilterMode::Off,
            .Amp = {.Attack = 0.002f, .Decay = 1.4f, .Sustain = 0.0f, .Release = 0.6f},
            .Gain = 0.35f};
}

// Laid out like Bell, but with an integer ratio of 4 and an FmDecay of 0.05, a twelfth of Bell's,
// so the brightness sits only in the strike. The amp decay of 0.45 is about a third of Bell's.
Patch Marimba() {
    return {.Shape = Wave::Sine,
            .FmRatio = 4.0f,
            .FmIndex = 1.8f,
            .FmDecay = 0.05f,
            .Filter = FilterMode::Off,
            .Amp = {.Attack = 0.001f, .Decay = 0.45f, .Sustain = 0.0f, .Release = 0.2f},
            .Gain = 0.45f};
}

} // namespace tw::audiogen
