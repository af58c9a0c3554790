// PNG files in the colour types and depths libpng writes (grey, grey with alpha, RGB, RGBA,
// 16-bit, palette, interlaced), and image-list streams holding PNG and bitmap pictures.

#include "engine/graphics/PngCodec.h"
#include "engine/graphics/VantaImageList.h"
#include "fuzz/seeds/Seeds.h"

#include <cstring>
#include <png.h>
#include <string>

namespace tw::seeds {

namespace {

constexpr uint32_t Width = 5;
constexpr uint32_t Height = 4;

TPixelImage Picture() {
    TPixelImage image(Width, Height);
    for (uint32_t y = 0; y < Height; ++y) {
        for (uint32_t x = 0; x < Width; ++x)
            image.At(x, y) = (x == y ? 0x80000000 : 0xFF000000) | (x * 50) << 16 | (y * 80) << 8 | 0x30;
    }
    return image;
}

// The picture through libpng's simplified writer in `format`, from bytes laid out for it.
std::vector<uint8_t> Simple(uint32_t format, const void* buffer, const void* colormap = nullptr,
                            uint32_t colormapEntries = 0) {
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    png.width = Width;
    png.height = Height;
    png.format = format;
    png.colormap_entries = colormapEntries;
    png_alloc_size_t size = 0;
    png_image_write_get_memory_size(png, size, 0, buffer, 0, colormap);
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, buffer, 0, colormap))
        throw std::runtime_error(std::string("libpng: ") + png.message);
    bytes.resize(size);
    return bytes;
}

// An interlaced 8-bit RGB file, through libpng's full writer.
std::vector<uint8_t> Interlaced() {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng could not write the interlaced seed");
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t length) {
            auto* sink = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
            sink->insert(sink->end(), data, data + length);
        },
        nullptr);
    png_set_IHDR(png, info, Width, Height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const int passes = png_set_interlace_handling(png);
    std::vector<uint8_t> row(3 * Width);
    for (int pass = 0; pass < passes; ++pass) {
        for (uint32_t y = 0; y < Height; ++y) {
            for (uint32_t x = 0; x < 3 * Width; ++x)
                row[x] = static_cast<uint8_t>(x * 17 + y * 40);
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace

std::vector<uint8_t> SmallPng() {
    return EncodePng(Picture());
}

void WritePngSeeds(const std::filesystem::path& folder) {
    const TPixelImage picture = Picture();
    std::vector<uint8_t> grey(Width * Height * 2);
    std::vector<uint16_t> deep(Width * Height * 4);
    std::vector<uint8_t> indices(Width * Height);
    for (uint32_t i = 0; i < Width * Height; ++i) {
        grey[i] = grey[Width * Height + i] = static_cast<uint8_t>(i * 13);
        for (int c = 0; c < 4; ++c)
            deep[4 * i + c] = static_cast<uint16_t>(i * 3000 + c * 9000);
        indices[i] = static_cast<uint8_t>(i % 4);
    }
    const uint8_t palette[4 * 3] = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
    Save(folder / "rgba.png", EncodePng(picture));
    Save(folder / "rgb.png", EncodePng(picture, false));
    Save(folder / "grey.png", Simple(PNG_FORMAT_GRAY, grey.data()));
    Save(folder / "grey-alpha.png", Simple(PNG_FORMAT_GA, grey.data()));
    Save(folder / "deep.png", Simple(PNG_FORMAT_LINEAR_RGB_ALPHA, deep.data()));
    Save(folder / "palette.png", Simple(PNG_FORMAT_RGB_COLORMAP, indices.data(), palette, 4));
    Save(folder / "interlaced.png", Interlaced());
}

void WriteImageListSeeds(const std::filesystem::path& folder) {
    TImageListCollection empty;
    Save(folder / "empty.stream", empty.SaveToStream());

    TImageListCollection pictures;
    TImageListItem* png = pictures.Add();
    png->Name = "Ridu";
    png->Picture = TPicture::FromPng(SmallPng());
    png->TileWidth = 5;
    png->TileHeight = 2;
    png->TransparentColor = 0xFF00FF; // written as the name clFuchsia
    png->Transparent = true;
    TImageListItem* bitmap = pictures.Add();
    bitmap->Name = std::string(260, 'b'); // a long string
    bitmap->Picture = TPicture::FromBitmap(SmallBitmap());
    bitmap->TileWidth = 0;
    bitmap->TileHeight = -40000;
    bitmap->TransparentColor = 0x123456;
    bitmap->Filepath = "Art\\ground.bmp";
    pictures.Add()->Name = "no picture";
    Save(folder / "pictures.stream", pictures.SaveToStream());
}

} // namespace tw::seeds
