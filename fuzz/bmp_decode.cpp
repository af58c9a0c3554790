// Decodes any bytes as a Windows bitmap.

#include "engine/graphics/BmpCodec.h"
#include "fuzz/FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tw::TPixelImage image;
    tw::fuzz::CheckPictureDecoder({data, size}, tw::BmpSize, tw::DecodeBmp, image);
    return 0;
}
