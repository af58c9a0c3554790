/*
 * Ping-pong delay over two equal-length lines that share one index. The input enters the left line
 * as a mono sum; each line's output is low-passed, scaled by the feedback and written into the
 * other line.
 */
#include "tools/assetgen/audio/synth/Echo.h"

#include "tools/assetgen/audio/synth/Signal.h"

#include <algorithm>

namespace tw::audiogen {

// At least one frame, so a zero delay still has a buffer.
Echo::Echo(double delaySeconds, float feedback, float toneHz)
    : left_(std::max<std::size_t>(1, FramesOf(delaySeconds))), right_(left_.size()), feedback_(feedback),
      toneLeft_(FilterMode::LowPass, toneHz), toneRight_(FilterMode::LowPass, toneHz) {}

void Echo::Tick(float inLeft, float inRight, float& outLeft, float& outRight) {
    outLeft = left_[index_];
    outRight = right_[index_];
    left_[index_] = 0.5f * (inLeft + inRight) + toneRight_.Process(outRight) * feedback_;
    right_[index_] = toneLeft_.Process(outLeft) * feedback_;
    if (++index_ == left_.size()) index_ = 0;
}

} // namespace tw::audiogen
