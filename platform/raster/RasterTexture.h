#pragma once
// A texture of the software rasterizer: 32-bit ARGB texels with power-of-two sides, so that
// wrapped texture coordinates reduce to a mask.

#include "platform/RenderDevice.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tw {

class TRasterTexture final : public IRenderTexture {
public:
    // Largest side a texture may have.
    static constexpr int32_t MaxSide = 8192;

    // The picture in the top-left corner, padded with 0 texels to power-of-two sides; texels
    // equal to the key become 0. nullptr (with the reason) for an empty or oversized picture.
    static std::unique_ptr<TRasterTexture> Create(const TPixelImage& image, std::optional<uint32_t> colourKey,
                                                  std::string& whyNot);

    ~TRasterTexture() override;

    using TGoneHook = std::function<void(const TRasterTexture& texture)>;
    // The texture calls `gone` (while that lasts) as it is freed.
    void WhenGone(std::weak_ptr<TGoneHook> gone) { gone_ = std::move(gone); }

    int32_t Width() const override { return width_; }
    int32_t Height() const override { return height_; }
    uint32_t Format() const override { return FormatA8R8G8B8; }
    bool LockReadOnly(TLockedBits& out) override;
    void Unlock() override { locked_ = false; }

    const uint32_t* Texels() const { return texels_.data(); }
    uint32_t WidthMask() const { return static_cast<uint32_t>(width_ - 1); }
    uint32_t HeightMask() const { return static_cast<uint32_t>(height_ - 1); }
    int32_t WidthShift() const { return widthShift_; } // log2 of the width

private:
    TRasterTexture(int32_t width, int32_t height);

    int32_t width_;
    int32_t height_;
    int32_t widthShift_ = 0;
    std::vector<uint32_t> texels_;
    bool locked_ = false;
    std::weak_ptr<TGoneHook> gone_;
};

} // namespace tw
