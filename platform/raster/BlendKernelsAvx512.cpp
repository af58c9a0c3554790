// The blend kernels for AVX-512 (with its byte and word instructions): sixteen pixels per vector.

#if defined(__x86_64__) || defined(__i386__)

#include <cstdint>
#include <immintrin.h>

#define TW_SIMD_TARGET "avx512f,avx512bw"

namespace tw::raster {
namespace {

#define TW_VEC __attribute__((target(TW_SIMD_TARGET), always_inline)) static inline

struct TVec {
    using V = __m512i;
    static constexpr int Width = 16;

    TW_VEC V Load(const uint32_t* p) { return _mm512_loadu_si512(p); }
    TW_VEC void Store(uint32_t* p, V v) { _mm512_storeu_si512(p, v); }
    TW_VEC V Zero() { return _mm512_setzero_si512(); }
    TW_VEC V Set16(int16_t v) { return _mm512_set1_epi16(v); }
    TW_VEC V Set32(uint32_t v) { return _mm512_set1_epi32(static_cast<int>(v)); }
    TW_VEC V Add16(V a, V b) { return _mm512_add_epi16(a, b); }
    TW_VEC V Sub16(V a, V b) { return _mm512_sub_epi16(a, b); }
    TW_VEC V MulLo16(V a, V b) { return _mm512_mullo_epi16(a, b); }
    TW_VEC V MulHiU16(V a, V b) { return _mm512_mulhi_epu16(a, b); }
    // Bytes to 16-bit channels, the low and high halves of each 128-bit lane.
    TW_VEC V UnpackLo8(V v) { return _mm512_unpacklo_epi8(v, _mm512_setzero_si512()); }
    TW_VEC V UnpackHi8(V v) { return _mm512_unpackhi_epi8(v, _mm512_setzero_si512()); }
    TW_VEC V PackSaturated(V lo, V hi) { return _mm512_packus_epi16(lo, hi); }
    // Each pixel's alpha in all four of its channels.
    TW_VEC V SpreadAlpha(V v) { return _mm512_shufflehi_epi16(_mm512_shufflelo_epi16(v, 0xFF), 0xFF); }
    TW_VEC bool AllZero(V v) { return _mm512_test_epi32_mask(v, v) == 0; }
    TW_VEC bool AllAlphaZero(V v) { return _mm512_test_epi32_mask(v, Set32(0xFF000000u)) == 0; }
};

} // namespace
} // namespace tw::raster

#include "platform/raster/VectorBlendKernels.h"

namespace tw::raster {

TBlendSpan Avx512BlendSpan(TBlendFactor source, TBlendFactor dest) {
    return VectorBlendSpan(source, dest);
}

} // namespace tw::raster

#endif
