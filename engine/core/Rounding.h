#pragma once
// The game's ways of turning a float into an integer. Nothing else in the program
// rounds on its own, so results stay identical wherever a number is shown, drawn or compared.

#include <cmath>
#include <cstdint>

namespace tw {

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline int64_t Round(double v) {
    return static_cast<int64_t>(std::nearbyint(v)); // the default rounding mode is to-nearest-even
}

// Towards zero.
inline int64_t Trunc(double v) {
    return static_cast<int64_t>(std::trunc(v));
}

// Nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3): the audio layer's decibels.
inline int64_t RoundHalfAway(double v) {
    return static_cast<int64_t>(std::llround(v));
}

// The sprite engine's rounding for rectangles, drawing positions and animated alpha: halves
// away from zero, after rounding to four decimals, so 2.49996 already gives 3.
inline int32_t RoundCoord(double v) {
    const double shifted = v >= 0 ? (v + 0.5) : (v - 0.5);
    return static_cast<int32_t>(Trunc(static_cast<double>(Round(shifted * 10000.0)) / 10000.0));
}

} // namespace tw
