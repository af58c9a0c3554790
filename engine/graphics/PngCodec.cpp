#include "engine/graphics/PngCodec.h"

#include <cstring>
#include <fstream>
#include <png.h>

namespace tw {

namespace {
constexpr uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
} // namespace

bool IsPng(std::span<const uint8_t> data) {
    return data.size() >= sizeof(Signature) && std::memcmp(data.data(), Signature, sizeof(Signature)) == 0;
}

bool PngSize(std::span<const uint8_t> data, int32_t& width, int32_t& height) {
    // The signature, then the IHDR chunk: length, "IHDR", width, height.
    if (!IsPng(data) || data.size() < 24 || std::memcmp(data.data() + 12, "IHDR", 4) != 0) return false;
    const uint32_t w = BigEndian32(data.data() + 16);
    const uint32_t h = BigEndian32(data.data() + 20);
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
    width = static_cast<int32_t>(w);
    height = static_cast<int32_t>(h);
    return true;
}

bool DecodePng(std::span<const uint8_t> data, TPixelImage& out, std::string& whyNot) {
    int32_t width = 0;
    int32_t height = 0;
    if (!PngSize(data, width, height)) {
        whyNot = "not a PNG picture";
        return false;
    }
    if (width > MaxPictureSide || height > MaxPictureSide) {
        whyNot = "the PNG picture is larger than " + std::to_string(MaxPictureSide) + " pixels on a side";
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) {
        whyNot = std::string("the PNG picture is damaged: ") + image.message;
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_BGRA; // little-endian 32-bit words read as 0xAARRGGBB
    TPixelImage pixels(static_cast<int32_t>(image.width), static_cast<int32_t>(image.height));
    if (!png_image_finish_read(&image, nullptr, pixels.Pixels.data(), 0, nullptr)) {
        whyNot = std::string("the PNG picture is damaged: ") + image.message;
        png_image_free(&image);
        return false;
    }
    out = std::move(pixels);
    return true;
}

std::vector<uint8_t> EncodePng(const TPixelImage& image, bool withAlpha) {
    if (image.Empty()) return {};
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.Width);
    png.height = static_cast<png_uint_32>(image.Height);
    png.format = PNG_FORMAT_BGRA;
    const std::vector<uint32_t>* source = &image.Pixels;
    std::vector<uint32_t> opaque;
    if (!withAlpha) {
        // An opaque picture: whatever the alpha bytes held, every pixel is written as opaque.
        opaque = image.Pixels;
        for (uint32_t& p : opaque)
            p |= 0xFF000000;
        source = &opaque;
    }
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(png, size, 0, source->data(), 0, nullptr)) return {};
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, source->data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

bool SavePng(const std::string& fileName, const TPixelImage& image, bool withAlpha) {
    const std::vector<uint8_t> bytes = EncodePng(image, withAlpha);
    if (bytes.empty()) return false;
    std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

} // namespace tw
