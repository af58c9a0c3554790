// Decodes any bytes as a PNG picture through our wrapper; a decoded picture must also encode
// and decode back to the same pixels.

#include "engine/graphics/PngCodec.h"
#include "fuzz/FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using tw::fuzz::Check;
    tw::TPixelImage image;
    if (!tw::fuzz::CheckPictureDecoder({data, size}, tw::PngSize, tw::DecodePng, image)) return 0;
    tw::TPixelImage again;
    std::string whyNot;
    Check(tw::DecodePng(tw::EncodePng(image), again, whyNot));
    Check(again.Width == image.Width && again.Height == image.Height && again.Pixels == image.Pixels);
    return 0;
}
