// The vector blend kernels, written once for every instruction set. A source file includes this
// after defining
//   TW_SIMD_TARGET  the target attribute its functions are compiled for ("avx2", "simd128", ...), and
//   TVec            the vector operations of that instruction set (see BlendKernelsAvx2.cpp;
//                   one without a high-half multiply gives a logical shift right by 8 instead),
// and gets VectorBlendSpan(source, dest), the kernel for a pair of factors. Everything here has
// internal linkage and is compiled for the target by function attribute only, so no code for a
// wider instruction set can stand in for a shared inline function used elsewhere.

#include "platform/raster/BlendKernels.h"

#include <utility>

#define TW_SIMD __attribute__((target(TW_SIMD_TARGET)))
#define TW_SIMD_INLINE __attribute__((target(TW_SIMD_TARGET), always_inline)) inline

namespace tw::raster {
namespace {

using F = TBlendFactor;
using V = TVec::V;
constexpr int Width = TVec::Width; // pixels per vector

template <class T> constexpr bool HasMulHiU16 = requires(typename T::V v) { T::MulHiU16(v, v); };

// (x 257) >> 16 in 16-bit lanes, for x up to 65153. Without a high-half multiply it is
// (x + (x >> 8)) >> 8, the same number: x 257 / 2^16 is (x + x / 256) / 256, flooring x / 256
// first changes no floor of the whole, and the sum stays within 16 bits.
template <class T> TW_SIMD_INLINE typename T::V Times257Shifted16(typename T::V x) {
    if constexpr (HasMulHiU16<T>) {
        return T::MulHiU16(x, T::Set16(257));
    } else {
        return T::ShiftRightU16_8(T::Add16(x, T::ShiftRightU16_8(x)));
    }
}

// Channels as 16-bit lanes: a x b / 255 rounded, as ((a b + 128) x 257) >> 16.
TW_SIMD_INLINE V MulDiv255(V a, V b) {
    return Times257Shifted16<TVec>(TVec::Add16(TVec::MulLo16(a, b), TVec::Set16(128)));
}

TW_SIMD_INLINE V Inverse(V v) {
    return TVec::Sub16(TVec::Set16(255), v);
}

TW_SIMD_INLINE V Weight(F factor, V source, V dest) {
    switch (factor) {
    case F::Zero:
        return TVec::Zero();
    case F::One:
        return TVec::Set16(255);
    case F::SrcColor:
        return source;
    case F::InvSrcColor:
        return Inverse(source);
    case F::SrcAlpha:
        return TVec::SpreadAlpha(source);
    case F::InvSrcAlpha:
        return Inverse(TVec::SpreadAlpha(source));
    case F::DestColor:
        return dest;
    case F::InvDestColor:
        return Inverse(dest);
    case F::DestAlpha:
        return TVec::SpreadAlpha(dest);
    case F::InvDestAlpha:
        return Inverse(TVec::SpreadAlpha(dest));
    }
    return TVec::Zero();
}

// value x factor / 255; the factors Zero and One need no product.
TW_SIMD_INLINE V Term(V value, F factor, V source, V dest) {
    if (factor == F::Zero) return TVec::Zero();
    if (factor == F::One) return value;
    return MulDiv255(value, Weight(factor, source, dest));
}

// Source and frame pixels as 16-bit channels, combined but not yet saturated.
TW_SIMD_INLINE V Combine(V source, V dest, F s, F d) {
    return TVec::Add16(Term(source, s, source, dest), Term(dest, d, source, dest));
}

// The blend leaves the frame pixel as it is when the source is 0 (a keyed or padding texel)...
constexpr bool KeepsDestForZeroSource(F d) {
    return d == F::One || d == F::InvSrcColor || d == F::InvSrcAlpha;
}
// ...and, for these factors, whenever the source's alpha is 0.
constexpr bool KeepsDestForZeroAlpha(F s, F d) {
    return (s == F::SrcAlpha || s == F::Zero) && (d == F::One || d == F::InvSrcAlpha);
}

// True when a vector of texels leaves every frame pixel as it is.
template <F S, F D> TW_SIMD_INLINE bool LeavesFrame(V t) {
    if constexpr (KeepsDestForZeroAlpha(S, D)) return TVec::AllAlphaZero(t); // zero texels too
    if constexpr (KeepsDestForZeroSource(D)) return TVec::AllZero(t);
    return false;
}

// One vector of frame pixels d blended with the texels t shaded by the colours c (or with the
// colours alone).
template <F S, F D, bool Textured> TW_SIMD_INLINE V Blended(V t, V c, V d) {
    V shadedLo;
    V shadedHi;
    if constexpr (Textured) {
        shadedLo = MulDiv255(TVec::UnpackLo8(t), TVec::UnpackLo8(c));
        shadedHi = MulDiv255(TVec::UnpackHi8(t), TVec::UnpackHi8(c));
    } else {
        shadedLo = TVec::UnpackLo8(c);
        shadedHi = TVec::UnpackHi8(c);
    }
    const V lo = Combine(shadedLo, TVec::UnpackLo8(d), S, D);
    const V hi = Combine(shadedHi, TVec::UnpackHi8(d), S, D);
    return TVec::PackSaturated(lo, hi); // each channel saturates at 255
}

template <class T> constexpr bool HasPartialLoads = requires(const uint32_t* p, uint32_t* q, typename T::V v) {
    T::LoadPartial(p, 1);
    T::StorePartial(q, v, 1);
};

// The last few pixels of a span (1 to Width - 1) through the same arithmetic, loaded and stored
// alone where the instruction set can, else on copies padded to a whole vector.
template <class T, F S, F D, bool Textured, bool ColourPerPixel>
TW_SIMD_INLINE void BlendRest(uint32_t* dest, const uint32_t* texels, const uint32_t* colours, V colour,
                              int32_t rest) {
    if constexpr (HasPartialLoads<T>) {
        const V t = Textured ? T::LoadPartial(texels, rest) : T::Zero();
        if (Textured && LeavesFrame<S, D>(t)) return;
        const V c = ColourPerPixel ? T::LoadPartial(colours, rest) : colour;
        T::StorePartial(dest, Blended<S, D, Textured>(t, c, T::LoadPartial(dest, rest)), rest);
    } else {
        uint32_t frame[Width] = {};
        uint32_t texelCopy[Width] = {};
        uint32_t colourCopy[Width] = {};
        for (int32_t k = 0; k < rest; ++k) {
            frame[k] = dest[k];
            if (Textured) texelCopy[k] = texels[k];
            if (ColourPerPixel) colourCopy[k] = colours[k];
        }
        const V t = Textured ? T::Load(texelCopy) : T::Zero();
        if (Textured && LeavesFrame<S, D>(t)) return;
        const V c = ColourPerPixel ? T::Load(colourCopy) : colour;
        T::Store(frame, Blended<S, D, Textured>(t, c, T::Load(frame)));
        for (int32_t k = 0; k < rest; ++k)
            dest[k] = frame[k];
    }
}

template <F S, F D, bool Textured, bool ColourPerPixel>
TW_SIMD void BlendSpan(uint32_t* dest, const uint32_t* texels, const uint32_t* colours, uint32_t colour,
                       int32_t count) {
    const V constantColour = TVec::Set32(colour);
    int32_t i = 0;
    for (; i + Width <= count; i += Width) {
        const V t = Textured ? TVec::Load(texels + i) : TVec::Zero();
        if (Textured && LeavesFrame<S, D>(t)) continue;
        const V c = ColourPerPixel ? TVec::Load(colours + i) : constantColour;
        TVec::Store(dest + i, Blended<S, D, Textured>(t, c, TVec::Load(dest + i)));
    }
    if (i < count) {
        BlendRest<TVec, S, D, Textured, ColourPerPixel>(dest + i, Textured ? texels + i : nullptr,
                                                        ColourPerPixel ? colours + i : nullptr, constantColour,
                                                        count - i);
    }
}

// One kernel for all four combinations of texture and colour source.
template <F S, F D>
TW_SIMD void BlendSpanAny(uint32_t* dest, const uint32_t* texels, const uint32_t* colours, uint32_t colour,
                          int32_t count, F, F) {
    if (texels) {
        if (colours) return BlendSpan<S, D, true, true>(dest, texels, colours, colour, count);
        return BlendSpan<S, D, true, false>(dest, texels, colours, colour, count);
    }
    if (colours) return BlendSpan<S, D, false, true>(dest, texels, colours, colour, count);
    return BlendSpan<S, D, false, false>(dest, texels, colours, colour, count);
}

constexpr int FactorCount = 10;

struct TKernelTable {
    TBlendSpan Kernels[FactorCount][FactorCount];
};

template <int S, int... D> constexpr void FillRow(TBlendSpan* row, std::integer_sequence<int, D...>) {
    ((row[D] = BlendSpanAny<static_cast<F>(S), static_cast<F>(D)>), ...);
}

template <int... S> constexpr TKernelTable MakeTable(std::integer_sequence<int, S...>) {
    TKernelTable table{};
    ((FillRow<S>(table.Kernels[S], std::make_integer_sequence<int, FactorCount>())), ...);
    return table;
}

const TKernelTable Kernels = MakeTable(std::make_integer_sequence<int, FactorCount>());

TBlendSpan VectorBlendSpan(TBlendFactor source, TBlendFactor dest) {
    const auto s = static_cast<int>(source);
    const auto d = static_cast<int>(dest);
    if (s < 0 || s >= FactorCount || d < 0 || d >= FactorCount) return nullptr;
    return Kernels.Kernels[s][d];
}

} // namespace
} // namespace tw::raster
