#pragma once
// Windows bitmap files to 32-bit ARGB pixels: 1, 2, 4 and 8 bits per pixel with a palette
// (uncompressed, and 4 and 8 bits run-length encoded), 16 bits (5-5-5 or bit fields), 24 bits
// (also OS/2's run-length encoding), and 32 bits (opaque, unless the header gives an alpha
// mask). Bit-field channels of any width are scaled to 8 bits rounded to the nearest value.
// Core and OS/2 2.x headers and Windows headers of every version are read; rows may run
// bottom-up or top-down.

#include "platform/PixelImage.h"

#include <cstdint>
#include <span>
#include <string>

namespace tw {

bool IsBmp(std::span<const uint8_t> data);

// Size from the headers alone; false when they cannot be read.
bool BmpSize(std::span<const uint8_t> data, int32_t& width, int32_t& height);

// false with the reason when the file cannot be decoded; never reads past the data.
bool DecodeBmp(std::span<const uint8_t> data, TPixelImage& out, std::string& whyNot);

} // namespace tw
