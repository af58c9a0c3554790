/*
 * Reads an xwd screen dump into an opaque TPixelImage. The whole file is read into memory, and its
 * first 25 big-endian words are taken as the header. The header must describe a 24- or 32-bit
 * true-colour dump with the masks 0xFF0000, 0xFF00 and 0xFF and sides from 1 to 8192. Each pixel
 * is then put together from the bytes after the header and colour map. On any failure the function
 * returns false with the reason in why, and the picture is left untouched because it is assigned
 * only after every check passes.
 */
#include "XwdFile.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace tw {

namespace {

// Joins four bytes, the most significant first. The caller's 100-byte check keeps at + 3 inside
// the buffer for all 25 header words.
uint32_t BigEndian(const std::vector<uint8_t>& bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

} // namespace

// The header is always big-endian; the pixels are in the byte order the header names.
bool ReadXwd(const std::string& path, TPixelImage& picture, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 100) {
        why = "not an xwd dump";
        return false;
    }
    std::array<uint32_t, 25> h{};
    for (size_t i = 0; i < h.size(); ++i)
        h[i] = BigEndian(bytes, i * 4);
    const uint32_t headerSize = h[0], format = h[2], width = h[4], height = h[5], byteOrder = h[7];
    const uint32_t bitsPerPixel = h[11], bytesPerLine = h[12], redMask = h[14], greenMask = h[15],
                   blueMask = h[16], colours = h[19];
    if (h[1] != 7 || format != 2 || (bitsPerPixel != 32 && bitsPerPixel != 24) || width == 0 || height == 0 ||
        width > 8192 || height > 8192 || redMask != 0xFF0000 || greenMask != 0xFF00 || blueMask != 0xFF) {
        why = "not a 32-bit true-colour xwd dump";
        return false;
    }
    const uint32_t bytesPerPixel = bitsPerPixel / 8;
    // The pixels start after headerSize bytes plus the colour map of colours entries at 12 bytes
    // each.
    const size_t start = size_t{headerSize} + size_t{colours} * 12;
    // Rows may be padded, so bytesPerLine may exceed width times bytesPerPixel but never fall
    // short of it. The file must also hold every row in full, or no pixel is read.
    if (bytesPerLine < width * bytesPerPixel || bytes.size() < start + size_t{bytesPerLine} * height) {
        why = "the xwd dump is cut short";
        return false;
    }
    picture = TPixelImage(static_cast<int32_t>(width), static_cast<int32_t>(height));
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const size_t at = start + size_t{y} * bytesPerLine + size_t{x} * bytesPerPixel;
            uint32_t value = 0;
            for (uint32_t i = 0; i < bytesPerPixel; ++i)
                value |= uint32_t{bytes[at + i]} << 8 * (byteOrder == 0 ? i : bytesPerPixel - 1 - i);
            // Only the low 24 bits are kept and alpha is forced to 0xFF, so 0x44332211 becomes
            // 0xFF332211 and a 32-bit dump's top byte never shows.
            picture.At(static_cast<int32_t>(x), static_cast<int32_t>(y)) = 0xFF000000 | (value & 0xFFFFFF);
        }
    return true;
}

} // namespace tw
