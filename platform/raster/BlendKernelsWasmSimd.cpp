// The blend kernels for WebAssembly SIMD: four pixels per 128-bit vector. A WebAssembly module
// either has these instructions or does not, so they are chosen when the program is built
// (-msimd128), not when it runs; without them this file is empty.

#ifdef __wasm_simd128__

#include <cstdint>
#include <wasm_simd128.h>

#define TW_SIMD_TARGET "simd128"

namespace tw::raster {
namespace {

#define TW_VEC __attribute__((target(TW_SIMD_TARGET), always_inline)) static inline

struct TVec {
    using V = v128_t;
    static constexpr int Width = 4;

    TW_VEC V Load(const uint32_t* p) { return wasm_v128_load(p); }
    TW_VEC void Store(uint32_t* p, V v) { wasm_v128_store(p, v); }
    // The first n (1 to 3) pixels alone, the rest of the vector 0.
    TW_VEC V LoadPartial(const uint32_t* p, int32_t n) {
        if (n == 1) return wasm_v128_load32_zero(p);
        const V two = wasm_v128_load64_zero(p);
        return n == 2 ? two : wasm_v128_load32_lane(p + 2, two, 2);
    }
    TW_VEC void StorePartial(uint32_t* p, V v, int32_t n) {
        if (n == 1) return wasm_v128_store32_lane(p, v, 0);
        wasm_v128_store64_lane(p, v, 0);
        if (n == 3) wasm_v128_store32_lane(p + 2, v, 2);
    }
    TW_VEC V Zero() { return wasm_i32x4_const_splat(0); }
    TW_VEC V Set16(int16_t v) { return wasm_i16x8_splat(v); }
    TW_VEC V Set32(uint32_t v) { return wasm_u32x4_splat(v); }
    TW_VEC V Add16(V a, V b) { return wasm_i16x8_add(a, b); }
    TW_VEC V Sub16(V a, V b) { return wasm_i16x8_sub(a, b); }
    TW_VEC V MulLo16(V a, V b) { return wasm_i16x8_mul(a, b); }
    // No high-half multiply: it would take two widening multiplies and a shuffle. The kernels
    // divide by 255 with shifts instead.
    TW_VEC V ShiftRightU16_8(V v) { return wasm_u16x8_shr(v, 8); }
    // Bytes to 16-bit channels: pixels 0 and 1, then pixels 2 and 3.
    TW_VEC V UnpackLo8(V v) { return wasm_u16x8_extend_low_u8x16(v); }
    TW_VEC V UnpackHi8(V v) { return wasm_u16x8_extend_high_u8x16(v); }
    TW_VEC V PackSaturated(V lo, V hi) { return wasm_u8x16_narrow_i16x8(lo, hi); }
    // Each pixel's alpha in all four of its channels.
    TW_VEC V SpreadAlpha(V v) { return wasm_i16x8_shuffle(v, v, 3, 3, 3, 3, 7, 7, 7, 7); }
    TW_VEC bool AllZero(V v) { return !wasm_v128_any_true(v); }
    TW_VEC bool AllAlphaZero(V v) { return !wasm_v128_any_true(wasm_v128_and(v, Set32(0xFF000000u))); }
};

} // namespace
} // namespace tw::raster

#include "platform/raster/VectorBlendKernels.h"

namespace tw::raster {

TBlendSpan WasmSimdBlendSpan(TBlendFactor source, TBlendFactor dest) {
    return VectorBlendSpan(source, dest);
}

} // namespace tw::raster

#endif
