// PNG files in every colour type and depth (1 to 16 bits), interlaced or not, with tRNS and
// gAMA chunks, and image-list streams holding PNG and bitmap pictures.

#include "engine/graphics/PngCodec.h"
#include "engine/graphics/VantaImageList.h"
#include "fuzz/seeds/Seeds.h"

#include <algorithm>
#include <cstring>
#include <png.h>
#include <string>

namespace tw::seeds {

namespace {

// Width and Height are shared by Picture, Simple and FullPng, and the buffers in WritePngSeeds are
// sized from them, so changing one changes every file written here.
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
    // The simplified API needs every field it does not set here (opaque and flags among them) to
    // start at zero.
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    png.width = Width;
    png.height = Height;
    png.format = format;
    png.colormap_entries = colormapEntries;
    png_alloc_size_t size = 0;
    // With no output buffer this call only measures, storing in size the bytes the encoded file
    // needs; a row stride of 0 lets libpng derive the stride from width and format.
    png_image_write_get_memory_size(png, size, 0, buffer, 0, colormap);
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, buffer, 0, colormap))
        throw std::runtime_error(std::string("libpng: ") + png.message);
    // The write call sets size to the bytes it produced, and the vector is cut to exactly that
    // length.
    bytes.resize(size);
    return bytes;
}

// A file of any colour type and depth through libpng's full writer: the samples count up from
// `seed` (packed for depths below 8), with a palette, tRNS and gAMA when asked for.
struct TFullPng {
    int Depth = 8;
    int ColourType = PNG_COLOR_TYPE_RGB;
    bool Interlaced = false;
    int PaletteSize = 0;  // palette entries, for the palette type
    int Transparent = -1; // palette: tRNS entries; grey and RGB: a tRNS sample of this value
    double Gamma = 0;     // a gAMA chunk when not 0
};

std::vector<uint8_t> FullPng(const TFullPng& layout, uint32_t seed = 0) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports a write error by a longjmp back to this point, where the structs are freed
    // and the failure is turned into an exception.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng could not write a seed");
    }
    // A captureless lambda converts to the plain function pointer libpng expects; each chunk
    // libpng emits is appended to out through the io pointer, and no flush function is given.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t length) {
            auto* sink = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
            sink->insert(sink->end(), data, data + length);
        },
        nullptr);
    png_set_IHDR(png, info, Width, Height, layout.Depth, layout.ColourType,
                 layout.Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    for (int i = 0; i < layout.PaletteSize; ++i)
        palette.push_back({static_cast<png_byte>(i * 40), static_cast<png_byte>(255 - i * 30), 0x55});
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), layout.PaletteSize);
    // Transparent serves twice: as the count of alpha entries (0, 100, 200 and so on by index) and
    // as the grey or RGB key sample; the colour type decides which of the two the tRNS chunk
    // carries, so a key must fit the depth, as 1 does at 2 bits (0 to 3) and 300 at 16 bits.
    std::vector<png_byte> alphas(std::max(layout.Transparent, 0));
    for (size_t i = 0; i < alphas.size(); ++i)
        alphas[i] = static_cast<png_byte>(i * 100);
    png_color_16 key{};
    key.gray = key.red = key.green = key.blue = static_cast<png_uint_16>(std::max(layout.Transparent, 0));
    if (layout.Transparent >= 0)
        png_set_tRNS(png, info, alphas.empty() ? nullptr : alphas.data(), static_cast<int>(alphas.size()),
                     &key);
    if (layout.Gamma > 0) png_set_gAMA(png, info, layout.Gamma);
    png_write_info(png, info);
    png_set_packing(png); // one sample a byte below 8 bits, as the rows below hold them
    // The rows below hold 16-bit samples low byte first; png_set_swap makes libpng write them in
    // the big-endian order PNG requires.
    if (layout.Depth == 16) png_set_swap(png);
    const int channels = layout.ColourType == PNG_COLOR_TYPE_RGB_ALPHA ? 4
                         : layout.ColourType == PNG_COLOR_TYPE_RGB     ? 3
                         : layout.ColourType == PNG_COLOR_TYPE_GA      ? 2
                                                                       : 1;
    // Samples run from 0 to top: palette files stay within their palette (7 entries give 0 to 6),
    // other types within the depth (2 bits give 0 to 3).
    const uint32_t top =
        layout.ColourType == PNG_COLOR_TYPE_PALETTE ? layout.PaletteSize - 1 : (1u << layout.Depth) - 1;
    const size_t sampleBytes = layout.Depth == 16 ? 2 : 1;
    std::vector<uint8_t> row(Width * channels * sampleBytes);
    // Adam7 gives 7 passes and no interlace 1; each pass is handed every full row and libpng takes
    // from it only the pixels that pass needs.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass) {
        for (uint32_t y = 0; y < Height; ++y) {
            for (size_t i = 0; i < Width * channels; ++i) {
                // For seed 0, row 0, sample 1 at depth 2: 7919 % 4 = 3.
                const uint32_t sample = (seed + i * 7919 + y * 104729) % (top + 1);
                row[i * sampleBytes] = static_cast<uint8_t>(sample);
                if (sampleBytes == 2) row[i * 2 + 1] = static_cast<uint8_t>(sample >> 8);
            }
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace

std::vector<uint8_t> SmallPng() {
    // This gives the same bytes as rgba.png below.
    return EncodePng(Picture());
}

void WritePngSeeds(const std::filesystem::path& folder) {
    const TPixelImage picture = Picture();
    // grey is sized for two channels, so the same buffer feeds the one-channel grey file (its
    // first 20 bytes) and the grey-alpha one (all 40); deep holds four 16-bit channels a pixel for
    // the linear RGBA format.
    std::vector<uint8_t> grey(Width * Height * 2);
    std::vector<uint16_t> deep(Width * Height * 4);
    std::vector<uint8_t> indices(Width * Height);
    for (uint32_t i = 0; i < Width * Height; ++i) {
        grey[i] = grey[Width * Height + i] = static_cast<uint8_t>(i * 13);
        for (int c = 0; c < 4; ++c)
            deep[4 * i + c] = static_cast<uint16_t>(i * 3000 + c * 9000);
        // Indices cycle from 0 to 3, within the four-entry palette below.
        indices[i] = static_cast<uint8_t>(i % 4);
    }
    const uint8_t palette[4 * 3] = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
    Save(folder / "rgba.png", EncodePng(picture));
    Save(folder / "rgb.png", EncodePng(picture, false));
    Save(folder / "grey.png", Simple(PNG_FORMAT_GRAY, grey.data()));
    Save(folder / "grey-alpha.png", Simple(PNG_FORMAT_GA, grey.data()));
    Save(folder / "deep.png", Simple(PNG_FORMAT_LINEAR_RGB_ALPHA, deep.data()));
    Save(folder / "palette.png", Simple(PNG_FORMAT_RGB_COLORMAP, indices.data(), palette, 4));
    // Each brace list fills TFullPng in order: depth, colour type, interlaced, palette size,
    // Transparent, gamma; palette2-trns is a 2-bit palette file of 4 entries with 2 alpha entries.
    Save(folder / "interlaced.png", FullPng({8, PNG_COLOR_TYPE_RGB, true}));
    // Layouts other programs write: every depth, tRNS of each kind, gAMA, 16 bits interlaced.
    Save(folder / "grey1.png", FullPng({1, PNG_COLOR_TYPE_GRAY}));
    Save(folder / "grey2-trns.png", FullPng({2, PNG_COLOR_TYPE_GRAY, false, 0, 1}));
    Save(folder / "grey4-interlaced.png", FullPng({4, PNG_COLOR_TYPE_GRAY, true}));
    Save(folder / "grey16-trns.png", FullPng({16, PNG_COLOR_TYPE_GRAY, false, 0, 300}));
    Save(folder / "palette2-trns.png", FullPng({2, PNG_COLOR_TYPE_PALETTE, false, 4, 2}));
    Save(folder / "palette4-interlaced.png", FullPng({4, PNG_COLOR_TYPE_PALETTE, true, 7, 3}));
    Save(folder / "rgb8-trns-gamma.png", FullPng({8, PNG_COLOR_TYPE_RGB, false, 0, 9, 1.0}));
    Save(folder / "rgb16-trns.png", FullPng({16, PNG_COLOR_TYPE_RGB, false, 0, 5000}));
    Save(folder / "grey-alpha16-interlaced.png", FullPng({16, PNG_COLOR_TYPE_GA, true}));
    Save(folder / "rgba16-interlaced-gamma.png",
         FullPng({16, PNG_COLOR_TYPE_RGB_ALPHA, true, 0, -1, 0.45455}));
}

void WriteImageListSeeds(const std::filesystem::path& folder) {
    TImageListCollection empty;
    // A collection with no items gives the smallest stream.
    Save(folder / "empty.stream", empty.SaveToStream());

    TImageListCollection pictures;
    TImageListItem* png = pictures.Add();
    png->Name = "Ridu";
    png->Picture = TPicture::FromPng(SmallPng());
    png->TileWidth = 5;
    png->TileHeight = 2;
    png->TransparentColor = 0xFF00FF; // written as the name clFuchsia
    png->Transparent = true;
    // The second item differs from the first in each field: a bitmap picture, a 260-character
    // name, a zero and a negative tile size, another colour and a file path; the third has only a
    // name and no picture.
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
