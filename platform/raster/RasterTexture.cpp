/*
 * Copies a pixel image into the top-left of a zero-filled power-of-two texel grid, optionally
 * zeroing colour-keyed texels. The destructor calls a registered hook if the hook still exists.
 * LockReadOnly grants access once, until Unlock.
 */
#include "platform/raster/RasterTexture.h"

#include <bit>

namespace tw {

// The width is a power of two here, so countr_zero gives its log2 (256 gives 8). The texels start
// at 0, which becomes the padding.
TRasterTexture::TRasterTexture(int32_t width, int32_t height)
    : width_(width), height_(height), widthShift_(std::countr_zero(static_cast<uint32_t>(width))),
      texels_(static_cast<size_t>(width) * height, 0) {}

TRasterTexture::~TRasterTexture() {
    if (const auto gone = gone_.lock()) (*gone)(*this);
}

std::unique_ptr<TRasterTexture>
TRasterTexture::Create(const TPixelImage& image, std::optional<uint32_t> colourKey, std::string& whyNot) {
    if (image.Empty() || image.Pixels.size() < static_cast<size_t>(image.Width) * image.Height) {
        whyNot = "the picture is empty";
        return nullptr;
    }
    if (image.Width > MaxSide || image.Height > MaxSide) {
        whyNot = "the picture is larger than " + std::to_string(MaxSide) + " pixels on a side";
        return nullptr;
    }
    // Sides are rounded up to powers of two, so 200 x 100 becomes 256 x 128. MaxSide is itself a
    // power of two, so the sides stay within it.
    const auto width = static_cast<int32_t>(std::bit_ceil(static_cast<uint32_t>(image.Width)));
    const auto height = static_cast<int32_t>(std::bit_ceil(static_cast<uint32_t>(image.Height)));
    std::unique_ptr<TRasterTexture> texture(new TRasterTexture(width, height));
    for (int32_t y = 0; y < image.Height; ++y) {
        const uint32_t* from = &image.Pixels[static_cast<size_t>(y) * image.Width];
        uint32_t* to = &texture->texels_[static_cast<size_t>(y) * width];
        for (int32_t x = 0; x < image.Width; ++x) {
            to[x] = colourKey && from[x] == *colourKey ? 0 : from[x];
        }
    }
    return texture;
}

bool TRasterTexture::LockReadOnly(TLockedBits& out) {
    if (locked_) return false;
    locked_ = true;
    out.Pitch = width_ * 4;
    out.Bits = reinterpret_cast<const uint8_t*>(texels_.data());
    return true;
}

} // namespace tw
