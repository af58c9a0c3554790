#pragma once
// The pixel half of the sprite collision test: two sprites' textures are walked together over
// the overlap of their rectangles until both have a non-zero texel at the same screen pixel.

#include "engine/core/VantaRect.h"

#include <cstdint>

namespace tw {

class IRenderTexture;

struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
};

// Where one sprite's texels are read while the overlap is walked: the texel column and row for
// the overlap's top-left pixel, and which way each moves per screen pixel (backwards where the
// sprite is mirrored).
struct TPixelWalk {
    int32_t Column = 0;
    int32_t ColumnStep = 1;
    int32_t Row = 0;
    int32_t RowStep = 1;

    // bounds: the sprite's collision rectangle; pattern: its cell's origin in the texture.
    static TPixelWalk Start(const TRect& overlap, const TRect& bounds, bool mirrorX, bool mirrorY,
                            int32_t patternX, int32_t patternY);
};

enum class TOverlapResult {
    None,          // no pixel where both are opaque, or the textures cannot be read
    Hit,           // `at` is the screen pixel
    FormatsDiffer, // the textures cannot be compared; counted as a hit without a point
};

// Visits the overlap's rows Top .. Bottom-2 and, in each, its columns Left .. Right-2. A texel
// outside its texture counts as empty. Locks each texture once (once in all when both sprites
// share it) and never leaves one locked.
TOverlapResult FindOpaqueOverlap(IRenderTexture* first, TPixelWalk firstWalk, IRenderTexture* second,
                                 TPixelWalk secondWalk, const TRect& overlap, TPoint& at);

} // namespace tw
