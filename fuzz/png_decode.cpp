// Decodes any bytes as a PNG picture through our wrapper. A decoded picture must have the
// size its header gives, and must encode and decode back to the same pixels.

#include "engine/graphics/PngCodec.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    int32_t width = 0;
    int32_t height = 0;
    const bool sized = tw::PngSize(bytes, width, height);
    tw::TPixelImage image;
    std::string whyNot;
    if (!tw::DecodePng(bytes, image, whyNot)) {
        Check(!whyNot.empty());
        Check(image.Empty());
        return 0;
    }
    Check(sized && image.Width == width && image.Height == height);
    Check(image.Pixels.size() == static_cast<size_t>(width) * height);

    tw::TPixelImage again;
    Check(tw::DecodePng(tw::EncodePng(image), again, whyNot));
    Check(again.Width == width && again.Height == height && again.Pixels == image.Pixels);
    return 0;
}
