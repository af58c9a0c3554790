// Decodes any bytes as a PNG picture through our wrapper; a decoded picture must also encode
// and decode back to the same pixels.

#include "engine/graphics/PngCodec.h"
#include "fuzz/FuzzChecks.h"

#include <zlib.h>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

// Most mutations break a chunk's CRC, and libpng stops at the first bad one, so most inputs
// would never reach the pixel data: three mutations in four get every CRC written anew.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    if (seed % 4 == 0) return size;
    auto bigEndian = [](const uint8_t* p) {
        return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
    };
    // After the signature: chunks of a length, a type, the data and the CRC of type and data.
    for (size_t at = 8; at + 12 <= size;) {
        const uint32_t length = bigEndian(data + at);
        if (length > size - at - 12) break;
        const uint32_t crc = static_cast<uint32_t>(crc32(0, data + at + 4, length + 4));
        uint8_t* stored = data + at + 8 + length;
        for (int i = 0; i < 4; ++i)
            stored[i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
        at += 12 + size_t{length};
    }
    return size;
}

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
