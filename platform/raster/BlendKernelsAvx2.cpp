// The AVX2 blend kernels. Everything here has internal linkage and is compiled for AVX2 by
// function attribute only, so no AVX2 code can stand in for a shared inline function
// elsewhere; the dispatcher calls in only after asking the processor.

#include "platform/raster/BlendKernels.h"

#include <immintrin.h>

#define TW_AVX2 __attribute__((target("avx2")))
#define TW_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline

namespace tw::raster {

namespace {

using F = TBlendFactor;

// Channels as 16-bit lanes: a x b / 255 rounded, as ((a b + 128) x 257) >> 16.
TW_AVX2_INLINE __m256i MulDiv255(__m256i a, __m256i b) {
    const __m256i x = _mm256_add_epi16(_mm256_mullo_epi16(a, b), _mm256_set1_epi16(128));
    return _mm256_mulhi_epu16(x, _mm256_set1_epi16(257));
}

// Each pixel's alpha in all four of its lanes.
TW_AVX2_INLINE __m256i SpreadAlpha(__m256i v) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, 0xFF), 0xFF);
}

TW_AVX2_INLINE __m256i Inverse(__m256i v) {
    return _mm256_sub_epi16(_mm256_set1_epi16(255), v);
}

TW_AVX2_INLINE __m256i Weight(F factor, __m256i source, __m256i dest) {
    switch (factor) {
    case F::Zero:
        return _mm256_setzero_si256();
    case F::One:
        return _mm256_set1_epi16(255);
    case F::SrcColor:
        return source;
    case F::InvSrcColor:
        return Inverse(source);
    case F::SrcAlpha:
        return SpreadAlpha(source);
    case F::InvSrcAlpha:
        return Inverse(SpreadAlpha(source));
    case F::DestColor:
        return dest;
    case F::InvDestColor:
        return Inverse(dest);
    case F::DestAlpha:
        return SpreadAlpha(dest);
    case F::InvDestAlpha:
        return Inverse(SpreadAlpha(dest));
    }
    return _mm256_setzero_si256();
}

// value x factor / 255; the factors Zero and One need no product.
TW_AVX2_INLINE __m256i Term(__m256i value, F factor, __m256i source, __m256i dest) {
    if (factor == F::Zero) return _mm256_setzero_si256();
    if (factor == F::One) return value;
    return MulDiv255(value, Weight(factor, source, dest));
}

// Four pixels as 16-bit channels: source and frame combined, not yet saturated.
TW_AVX2_INLINE __m256i Combine(__m256i source, __m256i dest, F s, F d) {
    return _mm256_add_epi16(Term(source, s, source, dest), Term(dest, d, source, dest));
}

// The blend leaves the frame pixel as it is when the source is 0 (a keyed or padding texel)...
constexpr bool KeepsDestForZeroSource(F d) {
    return d == F::One || d == F::InvSrcColor || d == F::InvSrcAlpha;
}
// ...and, for these factors, whenever the source's alpha is 0.
constexpr bool KeepsDestForZeroAlpha(F s, F d) {
    return (s == F::SrcAlpha || s == F::Zero) && (d == F::One || d == F::InvSrcAlpha);
}

// Eight pixels: dest[0..7] blended with the shaded texels[0..7] (or the colours alone).
template <F S, F D, bool Textured, bool ColourPerPixel>
TW_AVX2_INLINE void BlendEight(uint32_t* dest, const uint32_t* texels, const uint32_t* colours,
                               __m256i colour) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i c = ColourPerPixel ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colours)) : colour;
    __m256i shadedLo;
    __m256i shadedHi;
    if constexpr (Textured) {
        const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels));
        if constexpr (KeepsDestForZeroSource(D)) {
            if (_mm256_testz_si256(t, t)) return;
        }
        if constexpr (KeepsDestForZeroAlpha(S, D)) {
            if (_mm256_testz_si256(t, _mm256_set1_epi32(static_cast<int>(0xFF000000u)))) return;
        }
        shadedLo = MulDiv255(_mm256_unpacklo_epi8(t, zero), _mm256_unpacklo_epi8(c, zero));
        shadedHi = MulDiv255(_mm256_unpackhi_epi8(t, zero), _mm256_unpackhi_epi8(c, zero));
    } else {
        shadedLo = _mm256_unpacklo_epi8(c, zero);
        shadedHi = _mm256_unpackhi_epi8(c, zero);
    }
    __m256i* target = reinterpret_cast<__m256i*>(dest);
    const __m256i d = _mm256_loadu_si256(target);
    const __m256i lo = Combine(shadedLo, _mm256_unpacklo_epi8(d, zero), S, D);
    const __m256i hi = Combine(shadedHi, _mm256_unpackhi_epi8(d, zero), S, D);
    _mm256_storeu_si256(target, _mm256_packus_epi16(lo, hi)); // saturates each channel at 255
}

template <F S, F D, bool Textured, bool ColourPerPixel>
TW_AVX2 void BlendSpan(uint32_t* dest, const uint32_t* texels, const uint32_t* colours, uint32_t colour,
                       int32_t count, F, F) {
    const __m256i constantColour = _mm256_set1_epi32(static_cast<int>(colour));
    int32_t i = 0;
    for (; i + 8 <= count; i += 8) {
        BlendEight<S, D, Textured, ColourPerPixel>(dest + i, Textured ? texels + i : nullptr,
                                                   ColourPerPixel ? colours + i : nullptr, constantColour);
    }
    if (i == count) return;
    // The last few pixels go through the same arithmetic on copies padded to eight.
    const int32_t rest = count - i;
    alignas(32) uint32_t frame[8] = {};
    alignas(32) uint32_t texelCopy[8] = {};
    alignas(32) uint32_t colourCopy[8] = {};
    for (int32_t k = 0; k < rest; ++k) {
        frame[k] = dest[i + k];
        if (Textured) texelCopy[k] = texels[i + k];
        if (ColourPerPixel) colourCopy[k] = colours[i + k];
    }
    BlendEight<S, D, Textured, ColourPerPixel>(frame, texelCopy, colourCopy, constantColour);
    for (int32_t k = 0; k < rest; ++k)
        dest[i + k] = frame[k];
}

// One kernel for all four combinations of texture and colour source.
template <F S, F D>
TW_AVX2 void BlendSpanAny(uint32_t* dest, const uint32_t* texels, const uint32_t* colours, uint32_t colour,
                          int32_t count, F s, F d) {
    if (texels) {
        if (colours) return BlendSpan<S, D, true, true>(dest, texels, colours, colour, count, s, d);
        return BlendSpan<S, D, true, false>(dest, texels, colours, colour, count, s, d);
    }
    if (colours) return BlendSpan<S, D, false, true>(dest, texels, colours, colour, count, s, d);
    return BlendSpan<S, D, false, false>(dest, texels, colours, colour, count, s, d);
}

constexpr int FactorCount = 10;

template <int S, int D> constexpr TBlendSpan KernelFor() {
    return BlendSpanAny<static_cast<F>(S), static_cast<F>(D)>;
}

template <int S, int... D> constexpr void FillRow(TBlendSpan* row, std::integer_sequence<int, D...>) {
    ((row[D] = KernelFor<S, D>()), ...);
}

template <int... S> constexpr auto MakeTable(std::integer_sequence<int, S...>) {
    struct TTable {
        TBlendSpan Kernels[FactorCount][FactorCount];
    } table{};
    ((FillRow<S>(table.Kernels[S], std::make_integer_sequence<int, FactorCount>())), ...);
    return table;
}

const auto Kernels = MakeTable(std::make_integer_sequence<int, FactorCount>());

} // namespace

TBlendSpan Avx2BlendSpan(TBlendFactor source, TBlendFactor dest) {
    const auto s = static_cast<int>(source);
    const auto d = static_cast<int>(dest);
    if (s < 0 || s >= FactorCount || d < 0 || d >= FactorCount) return nullptr;
    return Kernels.Kernels[s][d];
}

} // namespace tw::raster
