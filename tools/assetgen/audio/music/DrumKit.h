#pragma once
// The drum kit the songs share: each drum is rendered once and then placed wherever it is hit.

#include "tools/assetgen/audio/synth/Signal.h"

#include <array>
#include <cstddef>

namespace tw::audiogen {

enum class Drum { Kick, Snare, Clap, ClosedHat, OpenHat, Crash, HighTom, LowTom, Shaker };
constexpr std::size_t kDrumCount = 9;

class DrumKit {
public:
    DrumKit();
    const Mono& Sample(Drum drum) const { return samples_[static_cast<std::size_t>(drum)]; }
    // Where each drum sits across the stereo field, as a drummer's kit would seen from the front.
    static float PanOf(Drum drum);

private:
    std::array<Mono, kDrumCount> samples_;
};

} // namespace tw::audiogen
