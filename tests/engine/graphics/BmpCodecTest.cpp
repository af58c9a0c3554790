#include "engine/graphics/BmpCodec.h"

#include <functional>
#include <gtest/gtest.h>

namespace tw {
namespace {

void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A bitmap file: headers, palette, then the pixel bytes as given (rows already padded).
struct TBitmapSpec {
    int32_t Width = 5;
    int32_t Height = 3; // negative: top-down
    uint32_t Bits = 24;
    uint32_t Compression = 0;
    uint32_t InfoSize = 40; // 12: core header; 108: with colour masks inside
    std::vector<uint32_t> Palette;
    std::vector<uint32_t> Masks; // after a 40-byte header, or inside a longer one
    std::vector<uint8_t> Pixels;
};

std::vector<uint8_t> MakeBitmap(const TBitmapSpec& spec) {
    std::vector<uint8_t> info;
    Put(info, spec.InfoSize, 4);
    if (spec.InfoSize == 12) {
        Put(info, spec.Width, 2);
        Put(info, static_cast<uint32_t>(spec.Height), 2);
        Put(info, 1, 2);
        Put(info, spec.Bits, 2);
    } else {
        Put(info, spec.Width, 4);
        Put(info, static_cast<uint32_t>(spec.Height), 4);
        Put(info, 1, 2);
        Put(info, spec.Bits, 2);
        Put(info, spec.Compression, 4);
        Put(info, static_cast<uint32_t>(spec.Pixels.size()), 4);
        Put(info, 2835, 4);
        Put(info, 2835, 4);
        Put(info, static_cast<uint32_t>(spec.Palette.size()), 4);
        Put(info, 0, 4);
        if (spec.InfoSize > 40) {
            for (uint32_t mask : spec.Masks)
                Put(info, mask, 4);
            info.resize(spec.InfoSize, 0);
        }
    }
    if (spec.InfoSize == 40) {
        for (uint32_t mask : spec.Masks)
            Put(info, mask, 4);
    }
    for (uint32_t colour : spec.Palette)
        Put(info, colour, spec.InfoSize == 12 ? 3 : 4);
    std::vector<uint8_t> file = {'B', 'M'};
    Put(file, static_cast<uint32_t>(14 + info.size() + spec.Pixels.size()), 4);
    Put(file, 0, 4);
    Put(file, static_cast<uint32_t>(14 + info.size()), 4);
    file.insert(file.end(), info.begin(), info.end());
    file.insert(file.end(), spec.Pixels.begin(), spec.Pixels.end());
    return file;
}

// The picture every case below encodes: 5 x 3, top row first.
constexpr uint32_t R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, W = 0xFFFFFFFF, K = 0xFF000000;
const std::vector<uint32_t> Expected = {R, G, B, W, K, /**/ G, G, K, K, R, /**/ W, B, R, G, B};
const std::vector<uint32_t> Palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF,
                                       0xFFFFFF}; // K, R, G, B, W as BGR words
const std::vector<std::vector<uint8_t>> Indices = {{1, 2, 3, 4, 0}, {2, 2, 0, 0, 1}, {4, 3, 1, 2, 3}};

// Pixel rows bottom-up (or top-down), each padded to 4 bytes.
std::vector<uint8_t> Rows(bool topDown, const std::function<void(std::vector<uint8_t>&, int row)>& writeRow) {
    std::vector<uint8_t> out;
    for (int i = 0; i < 3; ++i) {
        const size_t start = out.size();
        writeRow(out, topDown ? i : 2 - i);
        while ((out.size() - start) % 4)
            out.push_back(0);
    }
    return out;
}

std::vector<uint8_t> PackedIndices(int bits, bool topDown = false) {
    return Rows(topDown, [bits](std::vector<uint8_t>& out, int row) {
        uint32_t acc = 0;
        int filled = 0;
        for (uint8_t index : Indices[row]) {
            acc = (acc << bits) | index;
            filled += bits;
            if (filled == 8) {
                out.push_back(static_cast<uint8_t>(acc));
                acc = 0;
                filled = 0;
            }
        }
        if (filled) out.push_back(static_cast<uint8_t>(acc << (8 - filled)));
    });
}

std::vector<uint8_t> DirectPixels(int bytes, bool topDown, const std::function<uint32_t(uint32_t)>& encode) {
    return Rows(topDown, [&](std::vector<uint8_t>& out, int row) {
        for (int x = 0; x < 5; ++x)
            Put(out, encode(Expected[row * 5 + x]), bytes);
    });
}

TEST(BmpCodec, DecodesEveryDepthAndLayout) {
    const auto rgb565 = [](uint32_t c) {
        return (((c >> 16) & 0xFF) >> 3) << 11 | (((c >> 8) & 0xFF) >> 2) << 5 | (c & 0xFF) >> 3;
    };
    const auto rgb555 = [](uint32_t c) {
        return (((c >> 16) & 0xFF) >> 3) << 10 | (((c >> 8) & 0xFF) >> 3) << 5 | (c & 0xFF) >> 3;
    };
    // Palette indices of one row, as RLE8 runs and absolute runs.
    const std::vector<uint8_t> rle8 = {
        0, 5, 4, 3, 1, 2, 3, 0, 0, 0, // bottom row: absolute run of five, padded
        2, 2, 2, 0, 1, 1, 0, 0,       // middle row: runs
        1, 1, 1, 2, 1, 3, 1, 4, 1, 0, // top row: runs of one
        0, 1};
    const std::vector<uint8_t> rle4 = {
        0, 5,    0x43, 0x12, 0x30, 0,    0, 0, // absolute run of five nibbles, padded to a word
        2, 0x22, 2,    0x00, 1,    0x10, 0, 0, // runs of alternating nibbles
        2, 0x12, 2,    0x34, 1,    0x00, 0, 1};
    // OS/2 24-bit runs: blue, green, red bytes in place of an index.
    std::vector<uint8_t> rle24 = {0, 5}; // bottom row: an absolute run of five
    for (uint32_t c : {W, B, R, G, B})
        Put(rle24, c & 0xFFFFFF, 3);
    rle24.insert(rle24.end(), {0, /**/ 0, 0}); // padded to a word, end of line
    // Middle row: runs of two, two and one; top row: runs of one, then the end of the bitmap.
    const std::pair<uint8_t, uint32_t> runs[] = {{2, G}, {2, K}, {1, R}, {0, 0}, {1, R},
                                                 {1, G}, {1, B}, {1, W}, {1, K}};
    for (auto [count, c] : runs) {
        rle24.push_back(count);
        if (count == 0)
            rle24.push_back(0); // end of line
        else
            Put(rle24, c & 0xFFFFFF, 3);
    }
    rle24.insert(rle24.end(), {0, 1});
    struct {
        const char* name;
        TBitmapSpec spec;
    } cases[] = {
        {"1 bit", {}},
        {"4 bits", {5, 3, 4, 0, 40, Palette, {}, PackedIndices(4)}},
        {"8 bits", {5, 3, 8, 0, 40, Palette, {}, PackedIndices(8)}},
        {"8 bits top-down", {5, -3, 8, 0, 40, Palette, {}, PackedIndices(8, true)}},
        {"8 bits core header", {5, 3, 8, 0, 12, Palette, {}, PackedIndices(8)}},
        {"8 bits RLE", {5, 3, 8, 1, 40, Palette, {}, rle8}},
        {"4 bits RLE", {5, 3, 4, 2, 40, Palette, {}, rle4}},
        {"24 bits RLE (OS/2)", {5, 3, 24, 4, 64, {}, {}, rle24}},
        {"16 bits 5-5-5", {5, 3, 16, 0, 40, {}, {}, DirectPixels(2, false, rgb555)}},
        {"16 bits 5-6-5 fields",
         {5, 3, 16, 3, 40, {}, {0xF800, 0x07E0, 0x001F}, DirectPixels(2, false, rgb565)}},
        {"24 bits", {5, 3, 24, 0, 40, {}, {}, DirectPixels(3, false, [](uint32_t c) { return c; })}},
        {"24 bits top-down", {5, -3, 24, 0, 40, {}, {}, DirectPixels(3, true, [](uint32_t c) { return c; })}},
        {"32 bits",
         {5, 3, 32, 0, 40, {}, {}, DirectPixels(4, false, [](uint32_t c) { return c & 0xFFFFFF; })}},
        {"32 bits with alpha mask",
         {5,
          3,
          32,
          3,
          108,
          {},
          {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
          DirectPixels(4, false, [](uint32_t c) { return c; })}},
    };
    // The 1-bit case needs two colours: black and white.
    cases[0].spec = {5, 3, 1, 0, 40, {0x000000, 0xFFFFFF}, {}, {}};
    const std::vector<uint32_t> oneBitExpected = {W, K, W, K, W, /**/ K, K, K, K, W, /**/ W, W, W, K, K};
    cases[0].spec.Pixels = Rows(false, [&](std::vector<uint8_t>& out, int row) {
        uint8_t bits = 0;
        for (int x = 0; x < 5; ++x)
            bits |= (oneBitExpected[row * 5 + x] == W) << (7 - x);
        out.push_back(bits);
    });

    for (const auto& c : cases) {
        const std::vector<uint8_t> file = MakeBitmap(c.spec);
        int32_t width = 0;
        int32_t height = 0;
        ASSERT_TRUE(BmpSize(file, width, height)) << c.name;
        EXPECT_EQ(width, 5) << c.name;
        EXPECT_EQ(height, 3) << c.name;
        TPixelImage image;
        std::string whyNot;
        ASSERT_TRUE(DecodeBmp(file, image, whyNot)) << c.name << ": " << whyNot;
        EXPECT_EQ(image.Pixels, c.spec.Bits == 1 ? oneBitExpected : Expected) << c.name;

        // Every shorter file is refused or decoded without reading past its end.
        for (size_t cut = 0; cut < file.size(); ++cut) {
            const std::vector<uint8_t> part(file.begin(), file.begin() + cut);
            TPixelImage ignored;
            DecodeBmp(part, ignored, whyNot);
        }
    }
}

TEST(BmpCodec, RefusesWhatItCannotDecode) {
    std::string whyNot;
    TPixelImage image;
    // JPEG and PNG inside a bitmap declare 0 bits per pixel; OS/2's Huffman coding is
    // compression 3 with 1 bit.
    for (const TBitmapSpec& unsupported :
         {TBitmapSpec{5, 3, 0, 4, 40, {}, {}, {1, 2, 3}}, TBitmapSpec{5, 3, 0, 5, 40, {}, {}, {1, 2, 3}},
          TBitmapSpec{5, 3, 1, 3, 64, {0, 0xFFFFFF}, {}, {1, 2, 3}}}) {
        EXPECT_FALSE(DecodeBmp(MakeBitmap(unsupported), image, whyNot));
        EXPECT_NE(whyNot.find("not supported"), std::string::npos) << whyNot;
    }
    TBitmapSpec huge{100000, 3, 24, 0, 40, {}, {}, {}};
    EXPECT_FALSE(DecodeBmp(MakeBitmap(huge), image, whyNot));
    TBitmapSpec shortRows{5, 3, 24, 0, 40, {}, {}, std::vector<uint8_t>(20)};
    EXPECT_FALSE(DecodeBmp(MakeBitmap(shortRows), image, whyNot));
    EXPECT_FALSE(DecodeBmp(std::vector<uint8_t>{'B', 'M', 1, 2}, image, whyNot));
    EXPECT_FALSE(DecodeBmp(std::vector<uint8_t>{'P', 'K', 3, 4}, image, whyNot));
}

} // namespace
} // namespace tw
