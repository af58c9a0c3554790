/*
 * Value noise in three layers. Lattice hashes integer points, together with Seed, into values in
 * [0, 1). At blends the four points around (x, y) with a smoothstep curve, and Fractal averages
 * several octaves of At, each weighted by its amplitude.
 */
#include "tools/assetgen/art/paint/Noise.h"

#include <cmath>

namespace tw::art {

double Noise::Lattice(int x, int y) const {
    uint32_t h = Seed ^ (static_cast<uint32_t>(x) * 0x8DA6B343u) ^ (static_cast<uint32_t>(y) * 0xD8163841u);
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    // Keeping 24 bits and dividing by 2^24 gives a value in [0, 1).
    return (h & 0xFFFFFF) / 16777216.0;
}

double Noise::At(double x, double y, int period) const {
    const double fx = std::floor(x), fy = std::floor(y);
    int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    int x1 = x0 + 1;
    if (period > 0) {
        // The double modulo keeps negative cells in range: with period 4, x0 = -1 gives ((-1 % 4)
        // + 4) % 4 = 3.
        x0 = ((x0 % period) + period) % period;
        x1 = ((x1 % period) + period) % period;
    }
    const double tx = x - fx, ty = y - fy;
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = Lattice(x0, y0) + (Lattice(x1, y0) - Lattice(x0, y0)) * sx;
    const double b = Lattice(x0, y0 + 1) + (Lattice(x1, y0 + 1) - Lattice(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

double Noise::Fractal(double x, double y, int octaves, int period) const {
    double sum = 0, weight = 0, amp = 1;
    for (int o = 0; o < octaves; ++o) {
        sum += At(x, y + o * 17.31, period) * amp;
        weight += amp;
        x *= 2;
        y *= 2;
        period *= 2;
        amp *= 0.5;
    }
    return sum / weight;
}

} // namespace tw::art
