#pragma once
// Deterministic scatter for effects and textures: the same seed gives the same picture on
// every build.

#include "engine/core/Random.h"

namespace tw::art {

class Scatter {
public:
    explicit Scatter(uint32_t seed) : Gen(seed) {}
    // Uniform in [lo, hi).
    double Range(double lo, double hi) { return lo + (hi - lo) * Gen.RandomFloat(); }
    int Below(int n) { return Gen.Random(n); }

private:
    TRandom Gen;
};

} // namespace tw::art
