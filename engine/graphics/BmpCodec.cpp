#include "engine/graphics/BmpCodec.h"

#include "engine/graphics/PngCodec.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace tw {

namespace {

// Compression 4 is JPEG in Windows headers and 24-bit run-length encoding in OS/2 ones; a JPEG
// bitmap declares 0 bits per pixel, so with 24 bits it can only be the OS/2 kind.
enum : uint32_t { BiRgb = 0, BiRle8 = 1, BiRle4 = 2, BiBitFields = 3, BiRle24 = 4, BiAlphaBitFields = 6 };

uint32_t Le16(const uint8_t* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8);
}

uint32_t Le32(const uint8_t* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

struct TBmpHeader {
    int32_t Width = 0;
    int32_t Height = 0; // always positive here
    bool TopDown = false;
    uint32_t BitsPerPixel = 0;
    uint32_t Compression = BiRgb;
    uint32_t PixelOffset = 0;
    uint32_t Masks[4] = {0, 0, 0, 0}; // red, green, blue, alpha
    std::vector<uint32_t> Palette;    // ARGB, opaque
};

// A channel given by a bit mask of any width, scaled to 0..255 and rounded to the nearest value.
struct TMaskChannel {
    uint32_t Mask = 0;
    int Shift = 0;
    uint32_t Max = 0;

    explicit TMaskChannel(uint32_t mask) : Mask(mask) {
        if (mask == 0) return;
        Shift = std::countr_zero(mask);
        Max = mask >> Shift;
    }
    uint32_t Read(uint32_t pixel, uint32_t absent) const {
        if (Max == 0) return absent;
        const uint64_t value = (pixel & Mask) >> Shift; // 64 bits: a 32-bit channel times 255 fits
        return static_cast<uint32_t>((value * 255 + Max / 2) / Max);
    }
};

bool IsRunLength(const TBmpHeader& h) {
    return h.Compression == BiRle8 || h.Compression == BiRle4 || h.Compression == BiRle24;
}

bool ReadHeader(std::span<const uint8_t> data, TBmpHeader& h, std::string& whyNot) {
    if (!IsBmp(data) || data.size() < 14 + 12) {
        whyNot = "not a Windows bitmap";
        return false;
    }
    const uint8_t* p = data.data();
    h.PixelOffset = Le32(p + 10);
    const uint32_t infoSize = Le32(p + 14);
    if (infoSize < 12 || data.size() < 14 + static_cast<size_t>(infoSize)) {
        whyNot = "the bitmap header is cut short";
        return false;
    }
    const uint8_t* info = p + 14;
    size_t paletteEntrySize = 4;
    int64_t height = 0;
    uint32_t coloursUsed = 0;
    if (infoSize == 12) { // core header: 16-bit sizes, 3-byte palette entries
        h.Width = static_cast<int32_t>(Le16(info + 4));
        height = static_cast<int16_t>(Le16(info + 6));
        h.BitsPerPixel = Le16(info + 10);
        paletteEntrySize = 3;
    } else if (infoSize >= 16) { // Windows headers, and OS/2 2.x ones, which may end after any field
        h.Width = static_cast<int32_t>(Le32(info + 4));
        height = static_cast<int32_t>(Le32(info + 8));
        h.BitsPerPixel = Le16(info + 14);
        if (infoSize >= 20) h.Compression = Le32(info + 16);
        if (infoSize >= 36) coloursUsed = Le32(info + 32);
    } else {
        whyNot = "unknown bitmap header of " + std::to_string(infoSize) + " bytes";
        return false;
    }
    h.TopDown = height < 0;
    if (height < 0) height = -height;
    if (h.Width <= 0 || height <= 0) {
        whyNot = "the bitmap has no pixels";
        return false;
    }
    if (h.Width > MaxPictureSide || height > MaxPictureSide) {
        whyNot = "the bitmap is larger than " + std::to_string(MaxPictureSide) + " pixels on a side";
        return false;
    }
    h.Height = static_cast<int32_t>(height);

    size_t after = 14 + static_cast<size_t>(infoSize);
    if (h.Compression == BiBitFields || h.Compression == BiAlphaBitFields) {
        const size_t count = h.Compression == BiAlphaBitFields ? 4 : 3;
        if (infoSize >= 40 + 4 * count) { // the masks are part of a longer header
            for (size_t i = 0; i < count; ++i)
                h.Masks[i] = Le32(info + 40 + 4 * i);
        } else {
            if (data.size() < after + 4 * count) {
                whyNot = "the bitmap's colour masks are cut short";
                return false;
            }
            for (size_t i = 0; i < count; ++i)
                h.Masks[i] = Le32(p + after + 4 * i);
            after += 4 * count;
        }
    }
    if (infoSize >= 56 && h.Compression == BiBitFields) h.Masks[3] = Le32(info + 52);

    if (h.BitsPerPixel <= 8) {
        if (h.BitsPerPixel != 1 && h.BitsPerPixel != 2 && h.BitsPerPixel != 4 && h.BitsPerPixel != 8) {
            whyNot = "bitmaps of " + std::to_string(h.BitsPerPixel) + " bits per pixel are not supported";
            return false;
        }
        size_t count = size_t{1} << h.BitsPerPixel;
        if (coloursUsed != 0 && coloursUsed < count) count = coloursUsed;
        // A palette cut short by the pixel data or the file's end keeps the entries there are.
        const size_t end = std::min<size_t>(data.size(), h.PixelOffset > after ? h.PixelOffset : data.size());
        for (size_t i = 0; i < count && after + (i + 1) * paletteEntrySize <= end; ++i) {
            const uint8_t* e = p + after + i * paletteEntrySize;
            h.Palette.push_back(0xFF000000 | (uint32_t{e[2]} << 16) | (uint32_t{e[1]} << 8) | e[0]);
        }
    }

    const bool rle = IsRunLength(h);
    const bool fields = h.Compression == BiBitFields || h.Compression == BiAlphaBitFields;
    const bool valid = (h.Compression == BiRgb && (h.BitsPerPixel <= 8 || h.BitsPerPixel == 16 ||
                                                   h.BitsPerPixel == 24 || h.BitsPerPixel == 32)) ||
                       (h.Compression == BiRle8 && h.BitsPerPixel == 8) ||
                       (h.Compression == BiRle4 && h.BitsPerPixel == 4) ||
                       (h.Compression == BiRle24 && h.BitsPerPixel == 24) ||
                       (fields && (h.BitsPerPixel == 16 || h.BitsPerPixel == 32));
    if (!valid) {
        whyNot = "bitmaps of " + std::to_string(h.BitsPerPixel) + " bits per pixel with compression " +
                 std::to_string(h.Compression) + " are not supported";
        return false;
    }
    if (rle && h.TopDown) {
        whyNot = "a run-length encoded bitmap cannot run top-down";
        return false;
    }
    if (h.PixelOffset >= data.size()) {
        whyNot = "the bitmap has no pixel data";
        return false;
    }
    return true;
}

uint32_t BgrColour(const uint8_t* p) {
    return 0xFF000000 | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
}

uint32_t PaletteColour(const TBmpHeader& h, uint32_t index) {
    return index < h.Palette.size() ? h.Palette[index] : 0xFF000000;
}

size_t RowStride(const TBmpHeader& h) {
    return ((static_cast<size_t>(h.Width) * h.BitsPerPixel + 31) / 32) * 4;
}

// Checked before the picture is made, so a header that promises more rows than the file
// holds costs no memory.
bool HasAllRows(std::span<const uint8_t> data, const TBmpHeader& h, std::string& whyNot) {
    const size_t available = data.size() - h.PixelOffset;
    // The last row may lack its padding; anything shorter is cut short.
    const size_t lastRowBytes = (static_cast<size_t>(h.Width) * h.BitsPerPixel + 7) / 8;
    if (available < RowStride(h) * (h.Height - 1) + lastRowBytes) {
        whyNot = "the bitmap's pixel data is cut short";
        return false;
    }
    return true;
}

void DecodeRows(std::span<const uint8_t> data, const TBmpHeader& h, TPixelImage& out) {
    const size_t stride = RowStride(h);
    uint32_t masks[4] = {h.Masks[0], h.Masks[1], h.Masks[2], h.Masks[3]};
    if (h.BitsPerPixel == 16 && h.Compression == BiRgb) {
        masks[0] = 0x7C00;
        masks[1] = 0x03E0;
        masks[2] = 0x001F;
        masks[3] = 0;
    }
    const TMaskChannel red(masks[0]), green(masks[1]), blue(masks[2]), alpha(masks[3]);
    const bool maskedPixels = h.BitsPerPixel == 16 || h.Compression != BiRgb;

    for (int32_t row = 0; row < h.Height; ++row) {
        const uint8_t* src = data.data() + h.PixelOffset + stride * row;
        const int32_t y = h.TopDown ? row : h.Height - 1 - row;
        uint32_t* dst = &out.Pixels[static_cast<size_t>(y) * h.Width];
        for (int32_t x = 0; x < h.Width; ++x) {
            uint32_t argb = 0;
            switch (h.BitsPerPixel) {
            case 1:
                argb = PaletteColour(h, (src[x >> 3] >> (7 - (x & 7))) & 1);
                break;
            case 2:
                argb = PaletteColour(h, (src[x >> 2] >> (6 - 2 * (x & 3))) & 3);
                break;
            case 4:
                argb = PaletteColour(h, (src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF);
                break;
            case 8:
                argb = PaletteColour(h, src[x]);
                break;
            case 24:
                argb = BgrColour(src + 3 * x);
                break;
            default: {
                const uint32_t pixel = h.BitsPerPixel == 16 ? Le16(src + 2 * x) : Le32(src + 4 * x);
                if (maskedPixels) {
                    argb = (alpha.Read(pixel, 255) << 24) | (red.Read(pixel, 0) << 16) |
                           (green.Read(pixel, 0) << 8) | blue.Read(pixel, 0);
                } else {
                    argb = 0xFF000000 | (pixel & 0x00FFFFFF); // 32-bit pixels without masks are opaque
                }
            }
            }
            dst[x] = argb;
        }
    }
}

// Run-length encoded rows, bottom-up: palette indices of 8 or 4 bits, or the blue, green and
// red bytes of 24-bit pixels. Pixels the runs skip keep palette entry 0 (black without a
// palette).
bool DecodeRle(std::span<const uint8_t> data, const TBmpHeader& h, TPixelImage& out, std::string& whyNot) {
    const bool four = h.Compression == BiRle4;
    const bool direct = h.Compression == BiRle24;
    const size_t pixelBytes = direct ? 3 : 1;
    std::fill(out.Pixels.begin(), out.Pixels.end(), PaletteColour(h, 0));
    size_t at = h.PixelOffset;
    int32_t x = 0;
    int32_t row = 0; // counted from the bottom
    // Pixels past the row's end are dropped; x stops there, so no run can make it overflow.
    auto put = [&](uint32_t argb) {
        if (x >= h.Width) return false;
        out.Pixels[static_cast<size_t>(h.Height - 1 - row) * h.Width + x] = argb;
        ++x;
        return true;
    };
    // The colour of pixel i of the indices or triples that start at p.
    auto colourAt = [&](const uint8_t* p, uint32_t i) {
        if (direct) return BgrColour(p + 3 * i);
        if (four) return PaletteColour(h, (i & 1) ? p[i / 2] & 0xF : p[i / 2] >> 4);
        return PaletteColour(h, p[i]);
    };
    auto cutShort = [&] {
        whyNot = "the bitmap's run-length data is cut short";
        return false;
    };
    while (row < h.Height) {
        if (at + 2 > data.size()) return cutShort();
        const uint32_t count = data[at++];
        if (count > 0) { // a run of one pixel (two alternating nibbles for 4 bits)
            if (at + pixelBytes > data.size()) return cutShort();
            const uint8_t* value = data.data() + at;
            at += pixelBytes;
            for (uint32_t i = 0; i < count; ++i) {
                const uint32_t index = four ? ((i & 1) ? value[0] & 0xF : value[0] >> 4) : value[0];
                if (!put(direct ? BgrColour(value) : PaletteColour(h, index))) break;
            }
            continue;
        }
        const uint32_t escape = data[at++];
        if (escape == 0) { // end of line
            x = 0;
            ++row;
        } else if (escape == 1) { // end of bitmap
            break;
        } else if (escape == 2) { // move right and up
            if (at + 2 > data.size()) return cutShort();
            x = std::min<int32_t>(x + data[at], h.Width);
            row += data[at + 1];
            at += 2;
        } else { // `escape` pixels as they stand, padded to a 16-bit boundary
            const size_t bytes = four ? (escape + 1) / 2 : escape * pixelBytes;
            if (at + bytes > data.size()) return cutShort();
            for (uint32_t i = 0; i < escape; ++i) {
                if (!put(colourAt(data.data() + at, i))) break;
            }
            at += bytes + (bytes & 1);
        }
    }
    return true;
}

} // namespace

bool IsBmp(std::span<const uint8_t> data) {
    return data.size() >= 2 && data[0] == 'B' && data[1] == 'M';
}

bool BmpSize(std::span<const uint8_t> data, int32_t& width, int32_t& height) {
    TBmpHeader h;
    std::string whyNot;
    if (!ReadHeader(data, h, whyNot)) return false;
    width = h.Width;
    height = h.Height;
    return true;
}

bool DecodeBmp(std::span<const uint8_t> data, TPixelImage& out, std::string& whyNot) {
    TBmpHeader h;
    if (!ReadHeader(data, h, whyNot)) return false;
    const bool rle = IsRunLength(h);
    if (!rle && !HasAllRows(data, h, whyNot)) return false;
    TPixelImage image(h.Width, h.Height);
    if (rle) {
        if (!DecodeRle(data, h, image, whyNot)) return false;
    } else {
        DecodeRows(data, h, image);
    }
    out = std::move(image);
    return true;
}

} // namespace tw
