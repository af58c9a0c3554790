#include "platform/web/CanvasPresenter.h"

#include <emscripten.h>

namespace tw {

namespace {

// The page's canvas (Module.canvas) shows the bytes at `pixels`, width x height RGBA. The page
// counts the frames shown (Module.framesShown), for its tests.
// clang-format off
EM_JS(void, PutCanvasPixels, (const void* pixels, int width, int height), {
    const canvas = Module['canvas'];
    if (!canvas) return;
    let shown = Module['twCanvasPicture'];
    if (!shown || shown.width !== width || shown.height !== height) {
        if (canvas.width !== width) canvas.width = width;
        if (canvas.height !== height) canvas.height = height;
        const context = canvas.getContext('2d', {alpha: false});
        shown = {width: width, height: height, context: context,
                 image: context.createImageData(width, height)};
        Module['twCanvasPicture'] = shown;
    }
    shown.image.data.set(HEAPU8.subarray(pixels, pixels + width * height * 4));
    shown.context.putImageData(shown.image, 0, 0);
    Module['framesShown'] = (Module['framesShown'] || 0) + 1;
});
// clang-format on

} // namespace

TCanvasPresenter::TCanvasPresenter(int32_t width, int32_t height)
    : width_(width), height_(height), canvas_(static_cast<size_t>(width) * height) {}

void TCanvasPresenter::ToCanvasBytes(const uint32_t* argb, size_t count, uint32_t* rgba) {
    // Little-endian words: ARGB reads B, G, R, A in memory; the canvas wants R, G, B, A.
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = argb[i];
        rgba[i] = 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
    }
}

void TCanvasPresenter::Present(const TLockedBits& frame, int32_t width, int32_t height) {
    if (width != width_ || height != height_ || !frame.Bits) return;
    for (int32_t y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(frame.Bits + static_cast<size_t>(y) * frame.Pitch);
        ToCanvasBytes(row, static_cast<size_t>(width), canvas_.data() + static_cast<size_t>(y) * width);
    }
    PutCanvasPixels(canvas_.data(), width, height);
}

} // namespace tw
