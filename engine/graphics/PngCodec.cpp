#include "engine/graphics/PngCodec.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <png.h>

namespace tw {

namespace {
constexpr uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// One decode through libpng's full reader. Everything with a destructor lives here, outside
// the function that libpng may leave by longjmp.
struct TPngRead {
    std::span<const uint8_t> Data;
    size_t At = 0;
    char Message[200] = "";
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    TPixelImage Pixels;
    std::vector<png_bytep> Rows;

    explicit TPngRead(std::span<const uint8_t> data) : Data(data) {
        Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning);
        if (Png) Info = png_create_info_struct(Png);
    }
    ~TPngRead() { png_destroy_read_struct(&Png, &Info, nullptr); }
    TPngRead(const TPngRead&) = delete;
    TPngRead& operator=(const TPngRead&) = delete;

    static void OnError(png_structp png, png_const_charp message) {
        auto* read = static_cast<TPngRead*>(png_get_error_ptr(png));
        std::snprintf(read->Message, sizeof(read->Message), "%s", message);
        png_longjmp(png, 1);
    }
    static void OnWarning(png_structp, png_const_charp) {}
    static void OnRead(png_structp png, png_bytep into, png_size_t length) {
        auto* read = static_cast<TPngRead*>(png_get_io_ptr(png));
        if (length > read->Data.size() - read->At) png_error(png, "the data ends too early");
        std::memcpy(into, read->Data.data() + read->At, length);
        read->At += length;
    }
};

// Decodes into read.Pixels the values the file stores, whatever its colour type, depth and
// interlacing: no gamma or colour-space conversion, so a picture draws as its editor saved it.
// Palettes and low depths are expanded, tRNS becomes alpha, grey becomes RGB, pictures without
// alpha are opaque, and 16-bit samples are scaled to 8 bits rounded to the nearest value.
bool ReadStoredPixels(TPngRead& read) {
    png_structp png = read.Png;
    png_infop info = read.Info;
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &read, TPngRead::OnRead);
    png_set_user_limits(png, MaxPictureSide, MaxPictureSide);
    png_read_info(png, info);
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int depth = 0;
    int colourType = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colourType, nullptr, nullptr, nullptr);
    const bool transparentColour = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_expand(png); // palette to RGB, grey below 8 bits to 8, tRNS to alpha
    if (depth == 16) png_set_scale_16(png);
    if (!(colourType & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    if (!(colourType & PNG_COLOR_MASK_ALPHA) && !transparentColour)
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png); // bytes B, G, R, A: little-endian words read as 0xAARRGGBB
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t{width} * 4) png_error(png, "unexpected row layout");
    read.Pixels = TPixelImage(static_cast<int32_t>(width), static_cast<int32_t>(height));
    read.Rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        read.Rows[y] = reinterpret_cast<png_bytep>(&read.Pixels.At(0, static_cast<int32_t>(y)));
    png_read_image(png, read.Rows.data());
    return true;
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
    TPngRead read(data);
    if (!read.Png || !read.Info) {
        whyNot = "libpng could not start reading";
        return false;
    }
    if (!ReadStoredPixels(read)) {
        whyNot = std::string("the PNG picture is damaged: ") + read.Message;
        return false;
    }
    out = std::move(read.Pixels);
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
