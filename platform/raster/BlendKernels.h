#pragma once
// Blending a run of shaded pixels into a frame row: for each pixel, the source is the texel
// times the diffuse colour (or the diffuse colour alone without a texture), then source and
// frame pixel are combined with the blend factors. The plain kernel does it pixel by pixel
// with PixelMath; vector kernels do the same arithmetic eight pixels at a time.

#include "platform/RenderDevice.h"

#include <cstdint>

namespace tw::raster {

// texels: one per pixel, or nullptr without a texture. colours: one per pixel, or nullptr when
// every pixel has `colour`.
using TBlendSpan = void (*)(uint32_t* dest, const uint32_t* texels, const uint32_t* colours, uint32_t colour,
                            int32_t count, TBlendFactor source, TBlendFactor destFactor);

void BlendSpanPlain(uint32_t* dest, const uint32_t* texels, const uint32_t* colours, uint32_t colour,
                    int32_t count, TBlendFactor source, TBlendFactor destFactor);

// The fastest kernel this processor runs for these factors.
TBlendSpan ChooseBlendSpan(TBlendFactor source, TBlendFactor dest);

// The vector kernel, when the processor has AVX2 (nullptr otherwise).
TBlendSpan Avx2BlendSpan(TBlendFactor source, TBlendFactor dest);

} // namespace tw::raster
