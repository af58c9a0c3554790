/*
 * Shades one span the reference way. For each pixel it evaluates the colour planes, samples the
 * texture at wrapped texel coordinates when there is one, modulates, then blends with the frame
 * pixel.
 */
#include "platform/raster/SpanShader.h"

#include "platform/raster/PixelMath.h"

namespace tw::raster {

void ShadeSpanPlain(const TShadeState& state, const TShadingPlanes& planes, int32_t y, int32_t first,
                    int32_t last, uint32_t* row) {
    const TRasterTexture* texture = state.Texture;
    for (int32_t x = first; x < last; ++x) {
        uint32_t source = planes.ColourAt(x, y);
        if (texture) {
            // The top 32 bits are the integer texel coordinate, and masking wraps it: column 300
            // in a 256-wide texture reads column 44.
            const auto s =
                static_cast<uint32_t>(static_cast<uint64_t>(planes.S.At(x, y)) >> TexelFractionBits);
            const auto t =
                static_cast<uint32_t>(static_cast<uint64_t>(planes.T.At(x, y)) >> TexelFractionBits);
            const uint32_t texel = texture->Texels()[((t & texture->HeightMask()) << texture->WidthShift()) |
                                                     (s & texture->WidthMask())];
            source = Modulate(texel, source);
        }
        row[x] = Blend(source, row[x], state.Source, state.Dest);
    }
}

} // namespace tw::raster
