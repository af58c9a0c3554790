// The blend kernels for AVX2: eight pixels per vector.

#if defined(__x86_64__) || defined(__i386__)

#include <cstdint>
#include <immintrin.h>

#define TW_SIMD_TARGET "avx2"

namespace tw::raster {
namespace {

#define TW_VEC __attribute__((target(TW_SIMD_TARGET), always_inline)) static inline

struct TVec {
    using V = __m256i;
    static constexpr int Width = 8;

    TW_VEC V Load(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const V*>(p)); }
    TW_VEC void Store(uint32_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<V*>(p), v); }
    TW_VEC V Zero() { return _mm256_setzero_si256(); }
    TW_VEC V Set16(int16_t v) { return _mm256_set1_epi16(v); }
    TW_VEC V Set32(uint32_t v) { return _mm256_set1_epi32(static_cast<int>(v)); }
    TW_VEC V Add16(V a, V b) { return _mm256_add_epi16(a, b); }
    TW_VEC V Sub16(V a, V b) { return _mm256_sub_epi16(a, b); }
    TW_VEC V MulLo16(V a, V b) { return _mm256_mullo_epi16(a, b); }
    TW_VEC V MulHiU16(V a, V b) { return _mm256_mulhi_epu16(a, b); }
    // Bytes to 16-bit channels, the low and high halves of each 128-bit lane.
    TW_VEC V UnpackLo8(V v) { return _mm256_unpacklo_epi8(v, _mm256_setzero_si256()); }
    TW_VEC V UnpackHi8(V v) { return _mm256_unpackhi_epi8(v, _mm256_setzero_si256()); }
    TW_VEC V PackSaturated(V lo, V hi) { return _mm256_packus_epi16(lo, hi); }
    // Each pixel's alpha in all four of its channels.
    TW_VEC V SpreadAlpha(V v) { return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, 0xFF), 0xFF); }
    TW_VEC bool AllZero(V v) { return _mm256_testz_si256(v, v); }
    TW_VEC bool AllAlphaZero(V v) { return _mm256_testz_si256(v, Set32(0xFF000000u)); }
};

} // namespace
} // namespace tw::raster

#include "platform/raster/VectorBlendKernels.h"

namespace tw::raster {

TBlendSpan Avx2BlendSpan(TBlendFactor source, TBlendFactor dest) {
    return VectorBlendSpan(source, dest);
}

} // namespace tw::raster

#endif
