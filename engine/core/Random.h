#pragma once
// The game's one random generator: a 32-bit linear congruential generator whose sequence is
// part of the game's behaviour (waves, aims and scenery are drawn from it in a fixed order).
// The program-wide instance belongs to the game's object owner; tests make their own.

#include <cstdint>

namespace tw {

class TRandom {
public:
    explicit TRandom(uint32_t seed = 0) : Seed(seed) {}

    void Randomize(uint32_t seed) { Seed = seed; }

    // 0 .. n-1 for n >= 1, 0 for n = 0; a negative n acts as a large unsigned bound.
    int32_t Random(int32_t n) {
        Advance();
        const uint64_t product = static_cast<uint64_t>(static_cast<uint32_t>(n)) * Seed;
        return static_cast<int32_t>(static_cast<uint32_t>(product >> 32));
    }

    // A value in [0, 1).
    double RandomFloat() {
        Advance();
        return static_cast<double>(Seed) * (1.0 / 4294967296.0);
    }

    uint32_t Seed;

private:
    void Advance() { Seed = Seed * 134775813u + 1u; }
};

} // namespace tw
