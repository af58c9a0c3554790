/*
 * Copies the render device's back buffer into a pixel image, encodes it as an opaque PNG and hands
 * it to the screenshot writer with the local time.
 */
#include "engine/graphics/Screenshot.h"

#include "engine/graphics/PngCodec.h"
#include "platform/ScreenshotFiles.h"

#include <cstring>
#include <ctime>

namespace tw {

TPixelImage CaptureFrame(const IRenderDevice& device) {
    const TLockedBits frame = device.Frame();
    TPixelImage image(device.Width(), device.Height());
    if (!frame.Bits) return TPixelImage();
    // The copy goes row by row because the frame's pitch can be wider than an image row; each row
    // copies Width x 4 bytes, one 32-bit pixel each.
    for (int32_t y = 0; y < image.Height; ++y)
        std::memcpy(&image.Pixels[static_cast<size_t>(y) * image.Width],
                    frame.Bits + static_cast<size_t>(y) * frame.Pitch, static_cast<size_t>(image.Width) * 4);
    return image;
}

std::string SaveScreenshot(const TVantaScreen& screen, std::string& whyNot) {
    const IRenderDevice* device = screen.Device();
    const TPixelImage picture = device ? CaptureFrame(*device) : TPixelImage();
    // The back buffer's alpha is whatever the last blend left; the player saw it opaque.
    const std::vector<uint8_t> png = picture.Empty() ? std::vector<uint8_t>() : EncodePng(picture, false);
    if (png.empty()) {
        whyNot = "Could not save the screenshot: there is no picture to save";
        return {};
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The local date and time go to WriteScreenshot, which returns the file's path or the reason
    // it failed.
    localtime_r(&now, &local);
    return WriteScreenshot(png, local, whyNot);
}

} // namespace tw
