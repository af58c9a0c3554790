#pragma once
// Blending a run of shaded pixels into a frame row: for each pixel, the source is the texel
// times the diffuse colour (or the diffuse colour alone without a texture), then source and
// frame pixel are combined with the blend factors. The plain kernel does it pixel by pixel
// with PixelMath; vector kernels do the same arithmetic four to sixteen pixels at a time.

#include "platform/RenderDevice.h"

#include <cstdint>
#include <vector>

namespace tw::raster {

// texels: one per pixel, or nullptr without a texture. colours: one per pixel, or nullptr when
// every pixel has `colour`.
using TBlendSpan = void (*)(uint32_t* dest, const uint32_t* texels, const uint32_t* colours, uint32_t colour,
                            int32_t count, TBlendFactor source, TBlendFactor destFactor);

void BlendSpanPlain(uint32_t* dest, const uint32_t* texels, const uint32_t* colours, uint32_t colour,
                    int32_t count, TBlendFactor source, TBlendFactor destFactor);

// The fastest kernel this processor runs for these factors.
TBlendSpan ChooseBlendSpan(TBlendFactor source, TBlendFactor dest);

// The vector kernels for one instruction set each; call them only on a processor that has it.
// The x86 ones exist in x86 builds, the WebAssembly one in builds with -msimd128.
TBlendSpan Avx2BlendSpan(TBlendFactor source, TBlendFactor dest);
TBlendSpan Avx512BlendSpan(TBlendFactor source, TBlendFactor dest);
TBlendSpan WasmSimdBlendSpan(TBlendFactor source, TBlendFactor dest);

// The kernels this processor can run, widest first (the plain kernel is not among them).
struct TVectorKernelSet {
    const char* Name;
    TBlendSpan (*Choose)(TBlendFactor source, TBlendFactor dest);
};
std::vector<TVectorKernelSet> AvailableVectorKernels();

} // namespace tw::raster
