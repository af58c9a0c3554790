#pragma once
// Shows the rasterizer's frames on the page's canvas: each frame is turned into the canvas's
// byte order (red, green, blue, alpha; always opaque) and put on a canvas of the frame's own
// size. The page scales the canvas to the window with sharp pixels.

#include "platform/RenderDevice.h"

#include <cstdint>
#include <vector>

namespace tw {

class TCanvasPresenter final : public IFramePresenter {
public:
    TCanvasPresenter(int32_t width, int32_t height);
    void Present(const TLockedBits& frame, int32_t width, int32_t height) override;

    // The canvas's bytes for ARGB pixels: R, G, B, 255 for each.
    static void ToCanvasBytes(const uint32_t* argb, size_t count, uint32_t* rgba);

private:
    int32_t width_;
    int32_t height_;
    std::vector<uint32_t> canvas_;
};

} // namespace tw
