#pragma once
// The synthesiser patches the songs are played on. Songs take these and adjust a detail or two.

#include "tools/assetgen/audio/synth/Voice.h"

namespace tw::audiogen {

Patch BrassLead();   // two detuned saws that swell and brighten: a heroic melody
Patch ChipLead();    // a square wave with vibrato: a bright, nimble melody
Patch SoaringLead(); // a stack of detuned saws: a wide, fast lead
Patch WidePad();     // many detuned saws, slow to open: chords that fill the room
Patch StringPad();   // fewer, softer saws: lighter chords
Patch SynthBass();   // saw over a square sub, a plucked filter
Patch RoundBass();   // triangle and sine: soft and warm
Patch Pluck();       // a short pulse pluck for arpeggios
Patch Bell();        // FM bell: a glassy counter line
Patch Marimba();     // FM mallet: a wooden, bouncy counter line

} // namespace tw::audiogen
