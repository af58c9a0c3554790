#pragma once
// Shading runs of pixels: sample the texture, modulate by the diffuse colour, blend into the
// frame. The plain path evaluates every formula per pixel and is the definition of the
// result; the fast path (FastSpans) specialises common cases and must match it bit for bit.

#include "platform/raster/RasterTexture.h"
#include "platform/raster/TriangleSetup.h"

#include <cstdint>

namespace tw::raster {

struct TShadeState {
    const TRasterTexture* Texture = nullptr;
    TBlendFactor Source = TBlendFactor::SrcAlpha;
    TBlendFactor Dest = TBlendFactor::InvSrcAlpha;
};

// Shades pixels first .. last-1 of row y; `row` points at pixel 0 of that frame row.
void ShadeSpanPlain(const TShadeState& state, const TShadingPlanes& planes, int32_t y, int32_t first,
                    int32_t last, uint32_t* row);

} // namespace tw::raster
