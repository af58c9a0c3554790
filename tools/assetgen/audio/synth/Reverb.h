#pragma once
// A stereo room reverb: parallel damped comb filters feeding a chain of all-pass diffusers,
// with slightly different delays on each side for width.

#include "tools/assetgen/audio/synth/Filter.h"

#include <array>
#include <cstddef>
#include <vector>

namespace tw::audiogen {

class Reverb {
public:
    // `size` 0..1 sets the decay time, `damping` 0..1 how fast high frequencies die away.
    Reverb(float size, float damping, float preDelaySeconds = 0.02f);

    void Tick(float inLeft, float inRight, float& outLeft, float& outRight);

private:
    struct Comb {
        std::vector<float> Buffer;
        std::size_t Index = 0;
        float Store = 0.0f;
        float Process(float x, float feedback, float damping);
    };
    struct AllPass {
        std::vector<float> Buffer;
        std::size_t Index = 0;
        float Process(float x);
    };
    struct Side {
        std::array<Comb, 8> Combs;
        std::array<AllPass, 4> AllPasses;
        float Process(float x, float feedback, float damping);
    };

    float feedback_, damping_;
    std::vector<float> preDelay_;
    std::size_t preIndex_ = 0;
    OnePole lowCut_;
    Side left_, right_;
};

} // namespace tw::audiogen
