#pragma once
// Running a stereo effect (anything with Tick(inL, inR, outL, outR)) over a whole buffer.

#include "tools/assetgen/audio/synth/Signal.h"

#include <algorithm>

namespace tw::audiogen {

// For a piece that loops: the effect first hears the piece's last `warmup` frames, so what
// rings over the end of the loop is already sounding at its start and the join is seamless.
// Returns the effect's output only, as long as the input.
template <class Effect> Stereo RunLooped(Effect& effect, const Stereo& in, std::size_t warmup) {
    const std::size_t frames = in.Frames();
    float discardL, discardR;
    for (std::size_t i = frames - std::min(warmup, frames); i < frames; ++i)
        effect.Tick(in.Left[i], in.Right[i], discardL, discardR);
    Stereo out(frames);
    for (std::size_t i = 0; i < frames; ++i)
        effect.Tick(in.Left[i], in.Right[i], out.Left[i], out.Right[i]);
    return out;
}

// For a one-shot sound: the output is `tail` frames longer than the input so the effect can ring out.
template <class Effect> Stereo RunWithTail(Effect& effect, const Stereo& in, std::size_t tail) {
    Stereo out(in.Frames() + tail);
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const bool inside = i < in.Frames();
        effect.Tick(inside ? in.Left[i] : 0.0f, inside ? in.Right[i] : 0.0f, out.Left[i], out.Right[i]);
    }
    return out;
}

} // namespace tw::audiogen
