#pragma once
// The per-channel arithmetic of the rasterizer. Every drawing path, plain or vectorised,
// computes exactly these formulas, so all paths give identical pixels.

#include "platform/RenderDevice.h"

#include <cstdint>

namespace tw::raster {

// a x b / 255, rounded to nearest, for a, b in 0..255 (exact over that whole range; every
// intermediate fits in 16 bits, which the vector paths rely on).
constexpr uint32_t MulDiv255(uint32_t a, uint32_t b) {
    return ((a * b + 128) * 257) >> 16;
}

constexpr uint32_t Channel(uint32_t argb, int shift) {
    return (argb >> shift) & 0xFF;
}

// Texture x diffuse, channel by channel (alpha included).
constexpr uint32_t Modulate(uint32_t texel, uint32_t diffuse) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        out |= MulDiv255(Channel(texel, shift), Channel(diffuse, shift)) << shift;
    }
    return out;
}

// The weight (0..255) one blend factor gives the channel at `shift`.
constexpr uint32_t FactorWeight(TBlendFactor factor, uint32_t source, uint32_t dest, int shift) {
    switch (factor) {
    case TBlendFactor::Zero:
        return 0;
    case TBlendFactor::One:
        return 255;
    case TBlendFactor::SrcColor:
        return Channel(source, shift);
    case TBlendFactor::InvSrcColor:
        return 255 - Channel(source, shift);
    case TBlendFactor::SrcAlpha:
        return source >> 24;
    case TBlendFactor::InvSrcAlpha:
        return 255 - (source >> 24);
    case TBlendFactor::DestColor:
        return Channel(dest, shift);
    case TBlendFactor::InvDestColor:
        return 255 - Channel(dest, shift);
    case TBlendFactor::DestAlpha:
        return dest >> 24;
    case TBlendFactor::InvDestAlpha:
        return 255 - (dest >> 24);
    }
    return 0;
}

// source x SourceFactor + dest x DestFactor per channel, each product rounded, the sum
// saturated at 255.
constexpr uint32_t Blend(uint32_t source, uint32_t dest, TBlendFactor sourceFactor, TBlendFactor destFactor) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t sum =
            MulDiv255(Channel(source, shift), FactorWeight(sourceFactor, source, dest, shift)) +
            MulDiv255(Channel(dest, shift), FactorWeight(destFactor, source, dest, shift));
        out |= (sum > 255 ? 255 : sum) << shift;
    }
    return out;
}

} // namespace tw::raster
