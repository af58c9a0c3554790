#pragma once
// What every fuzz target asserts: a broken promise traps, so libFuzzer keeps the input.

#include "platform/PixelImage.h"

#include <cstdint>
#include <span>
#include <string>

namespace tw::fuzz {

inline void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// Runs a picture decoder (`size` reads the header, `decode` the whole picture) on the bytes.
// A refusal must give its reason and leave the picture empty; a decoded picture must have
// the size the header gives and one pixel per position. True when it decoded.
template <class SizeOf, class Decode>
bool CheckPictureDecoder(std::span<const uint8_t> bytes, SizeOf size, Decode decode, TPixelImage& image) {
    int32_t width = 0;
    int32_t height = 0;
    const bool sized = size(bytes, width, height);
    std::string whyNot;
    if (!decode(bytes, image, whyNot)) {
        Check(!whyNot.empty() && image.Empty());
        return false;
    }
    Check(sized && image.Width == width && image.Height == height);
    Check(image.Pixels.size() == static_cast<size_t>(width) * height);
    return true;
}

} // namespace tw::fuzz
