// Decodes any bytes as a Windows bitmap. A decoded picture must have the size the headers
// give and exactly one pixel per position.

#include "engine/graphics/BmpCodec.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    int32_t width = 0;
    int32_t height = 0;
    const bool sized = tw::BmpSize(bytes, width, height);
    tw::TPixelImage image;
    std::string whyNot;
    if (!tw::DecodeBmp(bytes, image, whyNot)) {
        Check(!whyNot.empty());
        Check(image.Empty()); // a refused file leaves the picture alone
        return 0;
    }
    Check(sized && image.Width == width && image.Height == height);
    Check(image.Pixels.size() == static_cast<size_t>(width) * height);
    return 0;
}
