#pragma once
// A decoded picture: rows of 32-bit ARGB pixels (alpha in the top byte), top row first.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tw {

struct TPixelImage {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint32_t> Pixels; // Width * Height values, row by row

    TPixelImage() = default;
    TPixelImage(int32_t width, int32_t height, uint32_t fill = 0)
        : Width(width > 0 && height > 0 ? width : 0), Height(width > 0 && height > 0 ? height : 0),
          Pixels(static_cast<size_t>(Width) * Height, fill) {}

    bool Empty() const { return Width <= 0 || Height <= 0; }
    uint32_t& At(int32_t x, int32_t y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
    uint32_t At(int32_t x, int32_t y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
};

} // namespace tw
