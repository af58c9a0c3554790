#pragma once
// Integer rectangles of the sprite engine: right and bottom edges are exclusive, so two
// rectangles that only touch along an edge do not overlap.

#include <algorithm>
#include <cstdint>

namespace tw {

struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool operator==(const TRect&) const = default;
};

// The overlap of a and b; false (and an all-zero rectangle) when they have no pixel in common.
inline bool IntersectRect(TRect& out, const TRect& a, const TRect& b) {
    out = {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
           std::min(a.Bottom, b.Bottom)};
    if (out.IsEmpty()) {
        out = {};
        return false;
    }
    return true;
}

} // namespace tw
