#include "platform/raster/SpanSampler.h"

#include <algorithm>

namespace tw::raster {

namespace {

constexpr uint64_t One = uint64_t{1} << TexelFractionBits;

// How many of count pixels, from texel coordinate s on in steps of dx, read texels that follow
// one another (floor(s + i dx) = floor(s) + i): at least 1. Coordinates have 32 fractional bits.
int32_t ConsecutiveRun(uint64_t s, uint64_t dx, int32_t count) {
    const uint64_t fraction = s & (One - 1);
    uint64_t run = 0;
    if (dx <= One) { // each step a little short of a texel: the run lasts while the fraction does
        const uint64_t shortfall = One - dx;
        run = shortfall == 0 ? static_cast<uint64_t>(count) : fraction / shortfall + 1;
    } else { // a little more than a texel: the run lasts until the fraction overflows
        const uint64_t excess = dx - One;
        run = excess >= One ? 1 : (One - 1 - fraction) / excess + 1;
    }
    return static_cast<int32_t>(std::min<uint64_t>(run, static_cast<uint64_t>(count)));
}

} // namespace

const uint32_t* TSpanSampler::Texels(const TRasterTexture& texture, const TShadingPlanes& planes, int32_t y,
                                     int32_t first, int32_t count) {
    const uint32_t widthMask = texture.WidthMask();
    const uint32_t heightMask = texture.HeightMask();
    const int32_t shift = texture.WidthShift();
    auto s = static_cast<uint64_t>(planes.S.At(first, y));
    auto t = static_cast<uint64_t>(planes.T.At(first, y));
    const auto sx = static_cast<uint64_t>(planes.S.Dx);
    const auto tx = static_cast<uint64_t>(planes.T.Dx);
    const uint32_t* texels = texture.Texels();

    if (tx == 0) { // one texel row for the whole span
        const uint32_t* row =
            texels + ((static_cast<uint32_t>(t >> TexelFractionBits) & heightMask) << shift);
        const uint32_t column = static_cast<uint32_t>(s >> TexelFractionBits) & widthMask;
        if (column + static_cast<uint64_t>(count) <= widthMask + uint64_t{1} &&
            ConsecutiveRun(s, sx, count) == count) {
            return row + column;
        }
        // Unrolled: the loop itself costs as much as the few instructions of one texel.
#pragma GCC unroll 4
        for (int32_t i = 0; i < count; ++i, s += sx) {
            texels_[i] = row[static_cast<uint32_t>(s >> TexelFractionBits) & widthMask];
        }
        return texels_.data();
    }
    for (int32_t i = 0; i < count; ++i, s += sx, t += tx) {
        const uint32_t column = static_cast<uint32_t>(s >> TexelFractionBits) & widthMask;
        const uint32_t line = static_cast<uint32_t>(t >> TexelFractionBits) & heightMask;
        texels_[i] = texels[(line << shift) | column];
    }
    return texels_.data();
}

int32_t TSpanSampler::DirectRun(const TRasterTexture& texture, const TShadingPlanes& planes, int32_t y,
                                int32_t first, int32_t count, const uint32_t*& texels) const {
    if (planes.T.Dx != 0) return 0;
    const auto s = static_cast<uint64_t>(planes.S.At(first, y));
    const auto t = static_cast<uint64_t>(planes.T.At(first, y));
    const uint32_t column = static_cast<uint32_t>(s >> TexelFractionBits) & texture.WidthMask();
    const uint32_t line = static_cast<uint32_t>(t >> TexelFractionBits) & texture.HeightMask();
    texels = texture.Texels() + (line << texture.WidthShift()) + column;
    const int32_t toRowEnd = static_cast<int32_t>(texture.WidthMask() + 1 - column);
    return ConsecutiveRun(s, static_cast<uint64_t>(planes.S.Dx), std::min(count, toRowEnd));
}

const uint32_t* TSpanSampler::Colours(const TShadingPlanes& planes, int32_t y, int32_t first, int32_t count) {
    // Each channel stepped along the row: the same wrapping sums ColourAt makes. Channels that
    // do not change along the row are gathered into one value every pixel starts from.
    uint32_t constant = 0;
    TStepped changing[4];
    int changingCount = 0;
    for (int channel = 0; channel < 4; ++channel) {
        const TPlane& plane = planes.Colour[channel];
        const auto value = static_cast<int64_t>(static_cast<uint64_t>(plane.At(first, y)) +
                                                (uint64_t{1} << (ColourFractionBits - 1)));
        const int shift = 24 - 8 * channel;
        if (plane.Dx == 0 || count == 1) {
            constant |= ClampedChannel(value) << shift;
        } else {
            changing[changingCount++] = {value, plane.Dx, shift};
        }
    }
    std::fill(colours_.begin(), colours_.begin() + count, constant);
    for (int i = 0; i < changingCount; ++i)
        AddChannel(changing[i], count);
    return colours_.data();
}

int32_t TSpanSampler::ClampedChannel(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value >> ColourFractionBits, 0, 255));
}

void TSpanSampler::AddChannel(const TStepped& channel, int32_t count) {
    // When the channel stays within 0..255 from the first pixel to the last, no pixel needs
    // clamping and every sum fits in 32 bits; that loop vectorises.
    constexpr int64_t End = int64_t{256} << ColourFractionBits;
    int64_t lastValue = 0;
    int64_t span = 0;
    const bool linear = !__builtin_mul_overflow(channel.Step, int64_t{count - 1}, &span) &&
                        !__builtin_add_overflow(channel.Value, span, &lastValue);
    if (linear && channel.Value >= 0 && channel.Value < End && lastValue >= 0 && lastValue < End) {
        auto value = static_cast<int32_t>(channel.Value);
        const auto step = static_cast<int32_t>(channel.Step);
        for (int32_t i = 0; i < count; ++i, value += step)
            colours_[i] |= static_cast<uint32_t>(value >> ColourFractionBits) << channel.Shift;
        return;
    }
    auto value = static_cast<uint64_t>(channel.Value);
    const auto step = static_cast<uint64_t>(channel.Step);
    for (int32_t i = 0; i < count; ++i, value += step)
        colours_[i] |= static_cast<uint32_t>(ClampedChannel(static_cast<int64_t>(value))) << channel.Shift;
}

} // namespace tw::raster
