#pragma once
// A frame shaped like one of the game's, made in code: a sky fill, three perspective ground
// quads, clouds at fractional positions, modulated sprites (every fourth turned and scaled),
// shadows in blend mode 8, additive glows, single pixels (stars) and a line of glyphs. It needs
// no data file, so the benchmark and the tests always have it.

#include "platform/FrameRecording.h"

namespace tw {

// 640 x 480, every texture kept whole in the recording.
TFrameRecording MakeSyntheticFrame();

} // namespace tw
