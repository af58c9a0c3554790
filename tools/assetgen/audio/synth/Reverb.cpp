/*
 * Stereo reverb: both inputs are summed, scaled down, high-passed at 180 Hz and pre-delayed. The
 * result feeds two sides, and each side runs eight parallel combs into four all-passes in series.
 * The right side's delays are 23 samples longer than the left's, so the two outputs differ.
 */
#include "tools/assetgen/audio/synth/Reverb.h"

#include "tools/assetgen/audio/synth/Signal.h"

#include <algorithm>

namespace tw::audiogen {
namespace {

// Mutually prime delays (in samples at 44.1 kHz) so the echoes never line up into a buzz.
constexpr std::array<std::size_t, 8> kCombDelays = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> kAllPassDelays = {556, 441, 341, 225};
constexpr std::size_t kStereoSpread = 23;
constexpr float kInputGain = 0.015f;

} // namespace

float Reverb::Comb::Process(float x, float feedback, float damping) {
    const float out = Buffer[Index];
    // Store is a one-pole low-pass inside the comb's feedback, so higher damping dulls each repeat
    // more.
    Store = out * (1.0f - damping) + Store * damping;
    Buffer[Index] = x + Store * feedback;
    if (++Index == Buffer.size()) Index = 0;
    return out;
}

float Reverb::AllPass::Process(float x) {
    const float delayed = Buffer[Index];
    Buffer[Index] = x + delayed * 0.5f;
    if (++Index == Buffer.size()) Index = 0;
    return delayed - x;
}

float Reverb::Side::Process(float x, float feedback, float damping) {
    float sum = 0.0f;
    for (Comb& comb : Combs)
        sum += comb.Process(x, feedback, damping);
    for (AllPass& pass : AllPasses)
        sum = pass.Process(sum);
    return sum;
}

Reverb::Reverb(float size, float damping, float preDelaySeconds)
    : feedback_(0.7f + 0.28f * std::clamp(size, 0.0f, 1.0f)),
      damping_(0.4f * std::clamp(damping, 0.0f, 1.0f)),
      preDelay_(std::max<std::size_t>(1, FramesOf(preDelaySeconds))), lowCut_(FilterMode::HighPass, 180.0f) {
    for (std::size_t i = 0; i < kCombDelays.size(); ++i) {
        left_.Combs[i].Buffer.assign(kCombDelays[i], 0.0f);
        right_.Combs[i].Buffer.assign(kCombDelays[i] + kStereoSpread, 0.0f);
    }
    for (std::size_t i = 0; i < kAllPassDelays.size(); ++i) {
        left_.AllPasses[i].Buffer.assign(kAllPassDelays[i], 0.0f);
        right_.AllPasses[i].Buffer.assign(kAllPassDelays[i] + kStereoSpread, 0.0f);
    }
}

void Reverb::Tick(float inLeft, float inRight, float& outLeft, float& outRight) {
    // The line is read before it is written, so the pre-delay equals the buffer length in frames.
    const float delayed = preDelay_[preIndex_];
    // The sum is scaled far down because the combs add eight outputs, each with feedback close to
    // 1.
    preDelay_[preIndex_] = lowCut_.Process((inLeft + inRight) * kInputGain);
    if (++preIndex_ == preDelay_.size()) preIndex_ = 0;
    outLeft = left_.Process(delayed, feedback_, damping_);
    outRight = right_.Process(delayed, feedback_, damping_);
}

} // namespace tw::audiogen
