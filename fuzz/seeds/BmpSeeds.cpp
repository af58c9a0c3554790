// Windows bitmap files of a 6 x 3 picture in every layout the decoder reads: 1, 2, 4 and 8 bits
// with a palette, core, OS/2 2.x and longer headers, top-down rows, 8-, 4- and 24-bit
// run-length encoding, 16 bits plain and with masks, 24 and 32 bits, 32 bits with an alpha
// mask and with channels of 10 and 11 bits.

#include "fuzz/seeds/Seeds.h"

#include <functional>

namespace tw::seeds {

namespace {

constexpr int32_t Width = 6;
constexpr int32_t Height = 3;

void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The picture's palette index at (x, y), y counted from the top.
uint8_t Index(int32_t x, int32_t y) {
    return static_cast<uint8_t>((x + 2 * y) % 5);
}
// Its colour as 0x00RRGGBB.
uint32_t Colour(int32_t x, int32_t y) {
    constexpr uint32_t colours[5] = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    return colours[Index(x, y)];
}

struct TBitmap {
    uint32_t Bits = 24;
    uint32_t Compression = 0;
    uint32_t InfoSize = 40; // 12: core header; 16 to 64: OS/2 2.x; 108: masks inside the header
    bool TopDown = false;
    uint32_t PaletteSize = 0;
    std::vector<uint32_t> Masks;
    std::vector<uint8_t> Pixels; // as stored
};

std::vector<uint8_t> Encode(const TBitmap& b) {
    std::vector<uint8_t> info;
    Put(info, b.InfoSize, 4);
    const uint32_t height = static_cast<uint32_t>(b.TopDown ? -Height : Height);
    if (b.InfoSize == 12) {
        Put(info, Width, 2);
        Put(info, height, 2);
        Put(info, 1, 2);
        Put(info, b.Bits, 2);
    } else {
        Put(info, Width, 4);
        Put(info, height, 4);
        Put(info, 1, 2);
        Put(info, b.Bits, 2);
        Put(info, b.Compression, 4);
        Put(info, static_cast<uint32_t>(b.Pixels.size()), 4);
        Put(info, 2835, 4);
        Put(info, 2835, 4);
        Put(info, b.PaletteSize, 4);
        Put(info, 0, 4);
    }
    for (uint32_t mask : b.Masks) // inside a longer header, or right after a 40-byte one
        Put(info, mask, 4);
    if (b.InfoSize != 12 && b.InfoSize != 40) info.resize(b.InfoSize, 0); // cut or padded to its size
    for (uint32_t i = 0; i < b.PaletteSize; ++i)
        Put(info, Colour(static_cast<int32_t>(i), 0), b.InfoSize == 12 ? 3 : 4); // colours 0..4 in order
    std::vector<uint8_t> file = {'B', 'M'};
    Put(file, static_cast<uint32_t>(14 + info.size() + b.Pixels.size()), 4);
    Put(file, 0, 4);
    Put(file, static_cast<uint32_t>(14 + info.size()), 4);
    file.insert(file.end(), info.begin(), info.end());
    file.insert(file.end(), b.Pixels.begin(), b.Pixels.end());
    return file;
}

// Rows in storage order, each padded to 4 bytes; `row` writes the row at y (from the top).
std::vector<uint8_t> Rows(bool topDown, const std::function<void(std::vector<uint8_t>&, int32_t)>& row) {
    std::vector<uint8_t> out;
    for (int32_t i = 0; i < Height; ++i) {
        row(out, topDown ? i : Height - 1 - i);
        while (out.size() % 4)
            out.push_back(0);
    }
    return out;
}

std::vector<uint8_t> Packed(uint32_t bits, bool topDown = false) {
    return Rows(topDown, [bits](std::vector<uint8_t>& out, int32_t y) {
        uint32_t acc = 0;
        uint32_t filled = 0;
        for (int32_t x = 0; x < Width; ++x) {
            acc = (acc << bits) | (Index(x, y) & ((1u << bits) - 1));
            filled += bits;
            if (filled == 8) {
                out.push_back(static_cast<uint8_t>(acc));
                acc = filled = 0;
            }
        }
        if (filled) out.push_back(static_cast<uint8_t>(acc << (8 - filled)));
    });
}

// Blue, green and red bytes of a colour.
void PutBgr(std::vector<uint8_t>& out, uint32_t colour) {
    Put(out, colour, 3);
}

std::vector<uint8_t> Direct(int bytes, const std::function<uint32_t(uint32_t)>& encode) {
    return Rows(false, [&](std::vector<uint8_t>& out, int32_t y) {
        for (int32_t x = 0; x < Width; ++x)
            Put(out, encode(Colour(x, y)), bytes);
    });
}

uint32_t To555(uint32_t c) {
    return ((c >> 19) & 0x1F) << 10 | ((c >> 11) & 0x1F) << 5 | ((c >> 3) & 0x1F);
}
uint32_t To565(uint32_t c) {
    return ((c >> 19) & 0x1F) << 11 | ((c >> 10) & 0x3F) << 5 | ((c >> 3) & 0x1F);
}
// 10 bits each for red, green and blue, 2 for alpha (half opaque).
uint32_t To1010102(uint32_t c) {
    return 2u << 30 | ((c >> 16) & 0xFF) << 22 | ((c >> 8) & 0xFF) << 12 | (c & 0xFF) << 2;
}
// 11 bits of red and green, 10 of blue.
uint32_t To111110(uint32_t c) {
    return ((c >> 16) & 0xFF) << 24 | ((c >> 8) & 0xFF) << 13 | (c & 0xFF) << 2;
}

// OS/2's 24-bit run-length encoding: the bottom row as an absolute run, the middle row as runs
// of one pixel each, and on the top row a run of two, a move right and the end of the bitmap.
std::vector<uint8_t> Rle24() {
    std::vector<uint8_t> out = {0, Width};
    for (int32_t x = 0; x < Width; ++x)
        PutBgr(out, Colour(x, Height - 1));
    out.insert(out.end(), {0, 0});
    for (int32_t x = 0; x < Width; ++x) {
        out.push_back(1);
        PutBgr(out, Colour(x, 1));
    }
    out.insert(out.end(), {0, 0, 2});
    PutBgr(out, Colour(0, 0));
    out.insert(out.end(), {0, 2, 1, 0, 0, 1});
    return out;
}

} // namespace

std::vector<uint8_t> SmallBitmap() {
    return Encode({24, 0, 40, false, 0, {}, Direct(3, [](uint32_t c) { return c; })});
}

void WriteBmpSeeds(const std::filesystem::path& folder) {
    // Bottom row: an absolute run, then end of line; middle row: runs, then a move right and
    // up that skips the rest of it and most of the top row; top row: a run, end of bitmap.
    const std::vector<uint8_t> rle8 = {0, 6, 2, 3, 4, 0, 1, 2, 0, 0, 2, 0, 2, 1, 0, 2, 1, 1, 1, 3, 0, 1};
    const std::vector<uint8_t> rle4 = {0, 6, 0x23, 0x40, 0x12, 0, 0, 0, 4, 0x01, 0, 2, 1, 1, 2, 0x34, 0, 1};
    const std::vector<uint32_t> alphaMasks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    const auto translucent = [](uint32_t c) { return c | 0x80000000; };
    const std::vector<std::pair<const char*, TBitmap>> files = {
        {"bits1.bmp", {1, 0, 40, false, 2, {}, Packed(1)}},
        {"bits4.bmp", {4, 0, 40, false, 5, {}, Packed(4)}},
        {"bits8.bmp", {8, 0, 40, false, 5, {}, Packed(8)}},
        {"bits8-core.bmp", {8, 0, 12, false, 5, {}, Packed(8)}},
        {"bits8-topdown.bmp", {8, 0, 40, true, 5, {}, Packed(8, true)}},
        {"rle8.bmp", {8, 1, 40, false, 5, {}, rle8}},
        {"rle4.bmp", {4, 2, 40, false, 5, {}, rle4}},
        {"bits16.bmp", {16, 0, 40, false, 0, {}, Direct(2, To555)}},
        {"bits16-masks.bmp", {16, 3, 40, false, 0, {0xF800, 0x07E0, 0x001F}, Direct(2, To565)}},
        {"bits24.bmp", {24, 0, 40, false, 0, {}, Direct(3, [](uint32_t c) { return c; })}},
        {"bits32.bmp", {32, 0, 40, false, 0, {}, Direct(4, [](uint32_t c) { return c; })}},
        {"bits32-alpha.bmp", {32, 3, 108, false, 0, alphaMasks, Direct(4, translucent)}},
        {"bits32-alpha-fields.bmp", {32, 6, 40, false, 0, alphaMasks, Direct(4, translucent)}},
        {"bits2.bmp", {2, 0, 40, false, 4, {}, Packed(2)}},
        {"os2-short-header-bits8.bmp", {8, 0, 16, false, 5, {}, Packed(8)}},
        {"os2-rle24.bmp", {24, 4, 64, false, 0, {}, Rle24()}},
        {"bits32-fields-10-10-10-2.bmp",
         {32, 3, 108, false, 0, {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000}, Direct(4, To1010102)}},
        {"bits32-fields-11-11-10.bmp",
         {32, 3, 40, false, 0, {0xFFE00000, 0x001FFC00, 0x000003FF}, Direct(4, To111110)}},
    };
    for (const auto& [name, bitmap] : files)
        Save(folder / name, Encode(bitmap));
}

} // namespace tw::seeds
