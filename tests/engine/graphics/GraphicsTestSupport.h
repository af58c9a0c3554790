#pragma once
// Shared fixtures of the graphics tests: a headless 640 x 480 screen, pictures made in code,
// and a capture of message boxes and program exits.

#include "engine/graphics/FatalError.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/VantaScreen.h"
#include "platform/MessageBox.h"
#include "platform/raster/RasterDevice.h"

#include <functional>
#include <vector>

namespace tw::test {

struct THeadlessScreen {
    TRasterRenderSystem System;
    TVantaScreen Screen{&System};

    THeadlessScreen() {
        Screen.Width = 640;
        Screen.Height = 480;
        Screen.Initialize();
    }
    TRasterDevice& Device() { return static_cast<TRasterDevice&>(*Screen.Device()); }
    uint32_t Pixel(int32_t x, int32_t y) { return Device().PixelAt(x, y); }
};

inline TPixelImage MakeImage(int32_t width, int32_t height,
                             const std::function<uint32_t(int32_t, int32_t)>& texel) {
    TPixelImage image(width, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x)
            image.At(x, y) = texel(x, y);
    }
    return image;
}

// Opaque texels that differ everywhere: red from x, green from y.
inline TPixelImage NumberedImage(int32_t width, int32_t height) {
    return MakeImage(width, height, [](int32_t x, int32_t y) {
        return 0xFF000000u | (static_cast<uint32_t>(x * 7 + 3) & 0xFF) << 16 |
               (static_cast<uint32_t>(y * 11 + 5) & 0xFF) << 8 | 0x40u;
    });
}

// The exit a fatal error ends in, thrown instead of ending the test program.
struct TProgramExit {
    int Code;
};

// Records every message box (answering OK) and turns ExitProgram into TProgramExit.
class TFatalCapture {
public:
    TFatalCapture()
        : boxes_([this](const MessageBoxRequest& request) {
              Messages.push_back(request);
              return MessageResult::Ok;
          }),
          exit_([](int code) { throw TProgramExit{code}; }) {}

    std::vector<MessageBoxRequest> Messages;

private:
    ScopedMessageBoxHandler boxes_;
    ScopedExitHandler exit_;
};

} // namespace tw::test
