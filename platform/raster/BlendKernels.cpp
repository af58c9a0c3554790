/*
 * Picks the blend kernel for a span of pixels, and supplies the pixel-by-pixel fallback. The
 * processor's vector kernel sets are listed once, widest first, and only the widest is asked for a
 * kernel for the given factors; the plain kernel is used when it has none or none is available.
 */
#include "platform/raster/BlendKernels.h"

#include "platform/raster/PixelMath.h"

namespace tw::raster {

void BlendSpanPlain(uint32_t* dest, const uint32_t* texels, const uint32_t* colours, uint32_t colour,
                    int32_t count, TBlendFactor source, TBlendFactor destFactor) {
    for (int32_t i = 0; i < count; ++i) {
        const uint32_t diffuse = colours ? colours[i] : colour;
        const uint32_t shaded = texels ? Modulate(texels[i], diffuse) : diffuse;
        dest[i] = Blend(shaded, dest[i], source, destFactor);
    }
}

std::vector<TVectorKernelSet> AvailableVectorKernels() {
    std::vector<TVectorKernelSet> sets;
#if defined(__x86_64__) || defined(__i386__)
    // Checked before AVX2 so the widest set lands first, since only the front entry is consulted.
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")) {
        sets.push_back({"AVX-512", Avx512BlendSpan});
    }
    if (__builtin_cpu_supports("avx2")) sets.push_back({"AVX2", Avx2BlendSpan});
#elif defined(__wasm_simd128__)
    // A WebAssembly module built with SIMD does not load where it is missing.
    sets.push_back({"WebAssembly SIMD", WasmSimdBlendSpan});
#endif
    return sets;
}

TBlendSpan ChooseBlendSpan(TBlendFactor source, TBlendFactor dest) {
    // Static, so the processor is probed only on the first call.
    static const std::vector<TVectorKernelSet> sets = AvailableVectorKernels();
    if (!sets.empty()) {
        // A null kernel falls straight back to the plain one; the next set is not tried.
        if (TBlendSpan kernel = sets.front().Choose(source, dest)) return kernel;
    }
    return BlendSpanPlain;
}

} // namespace tw::raster
