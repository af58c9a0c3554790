#pragma once
// A ping-pong echo: each repeat crosses to the other side and loses some treble on the way.

#include "tools/assetgen/audio/synth/Filter.h"

#include <cstddef>
#include <vector>

namespace tw::audiogen {

class Echo {
public:
    Echo(double delaySeconds, float feedback, float toneHz = 3500.0f);

    void Tick(float inLeft, float inRight, float& outLeft, float& outRight);

private:
    std::vector<float> left_, right_;
    std::size_t index_ = 0;
    float feedback_;
    OnePole toneLeft_, toneRight_;
};

} // namespace tw::audiogen
