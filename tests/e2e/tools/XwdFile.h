#pragma once
// Reads the screen dumps that `xwd` writes: 24- or 32-bit true-colour ZPixmap pictures.

#include "platform/PixelImage.h"

#include <string>

namespace tw {

// The dump's pixels, opaque (0xFFRRGGBB); false with the reason when the file is no such dump.
bool ReadXwd(const std::string& path, TPixelImage& picture, std::string& why);

} // namespace tw
