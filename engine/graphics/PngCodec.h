#pragma once
// PNG pictures to and from 32-bit ARGB pixels (libpng).

#include "platform/PixelImage.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tw {

// Largest side of a picture the decoders accept.
constexpr int32_t MaxPictureSide = 8192;

bool IsPng(std::span<const uint8_t> data);

// Size from the header alone; false when the header is not a PNG header.
bool PngSize(std::span<const uint8_t> data, int32_t& width, int32_t& height);

// Any PNG colour type, depth and interlacing, as the values the file stores (no gamma or
// colour-space conversion; 16-bit samples rounded to 8 bits); false with the reason when it
// cannot be decoded.
bool DecodePng(std::span<const uint8_t> data, TPixelImage& out, std::string& whyNot);

// An 8-bit RGBA PNG; with `withAlpha` false every pixel is written opaque.
std::vector<uint8_t> EncodePng(const TPixelImage& image, bool withAlpha = true);

bool SavePng(const std::string& fileName, const TPixelImage& image, bool withAlpha = true);

} // namespace tw
