#pragma once
// Smooth value noise for textures. The x axis can wrap with a whole number of lattice cells,
// so a texture built from it joins its neighbour without a seam.

#include <cstdint>

namespace tw::art {

class Noise {
public:
    explicit Noise(uint32_t seed) : Seed(seed) {}
    // Noise in [0, 1) at (x, y); x wraps every `period` lattice cells when period > 0.
    double At(double x, double y, int period = 0) const;
    // Several octaves, each twice as fine and half as strong; the period doubles along.
    double Fractal(double x, double y, int octaves, int period = 0) const;

private:
    double Lattice(int x, int y) const;
    uint32_t Seed;
};

} // namespace tw::art
