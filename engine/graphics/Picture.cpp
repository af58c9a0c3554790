/*
 * Builds pictures from PNG or bitmap bytes, from a file or from pixels, recording the format and
 * the header's size without decoding. Decode later turns the bytes into pixels according to the
 * format. A picture in the None format reports itself empty.
 */
#include "engine/graphics/Picture.h"

#include "engine/graphics/BmpCodec.h"
#include "engine/graphics/PngCodec.h"

#include <fstream>
#include <iterator>

namespace tw {

TPicture TPicture::FromPng(std::vector<uint8_t> data) {
    return FromEncodedAs(TPictureFormat::Png, std::move(data));
}

TPicture TPicture::FromBitmap(std::vector<uint8_t> data) {
    return FromEncodedAs(TPictureFormat::Bitmap, std::move(data));
}

TPicture TPicture::FromEncodedAs(TPictureFormat format, std::vector<uint8_t> data) {
    TPicture picture;
    picture.format_ = format;
    if (format == TPictureFormat::Png) {
        // The size reader's result is not checked, and the bytes are kept either way. PngSize
        // writes the size only on success, so an unreadable PNG header leaves width and height at
        // 0.
        PngSize(data, picture.width_, picture.height_);
    } else {
        BmpSize(data, picture.width_, picture.height_);
    }
    picture.data_ = std::move(data);
    return picture;
}

TPicture TPicture::FromPixels(TPixelImage image) {
    TPicture picture;
    // An empty image yields a None picture, which Empty() reports and Decode refuses.
    if (image.Empty()) return picture;
    picture.format_ = TPictureFormat::Pixels;
    picture.width_ = image.Width;
    picture.height_ = image.Height;
    picture.pixels_ = std::move(image);
    return picture;
}

TPicture TPicture::FromEncoded(std::vector<uint8_t> data) {
    if (IsPng(data)) return FromPng(std::move(data));
    if (IsBmp(data)) return FromBitmap(std::move(data));
    return {};
}

bool TPicture::LoadFromFile(const std::string& fileName, TPicture& out) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) return false;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // bad() catches a read error part way through the file.
    if (file.bad()) return false;
    TPicture picture = FromEncoded(std::move(bytes));
    if (picture.Empty()) return false;
    out = std::move(picture);
    return true;
}

bool TPicture::Decode(TPixelImage& out, std::string& whyNot) const {
    switch (format_) {
    case TPictureFormat::Png:
        return DecodePng(data_, out, whyNot);
    case TPictureFormat::Bitmap:
        return DecodeBmp(data_, out, whyNot);
    case TPictureFormat::Pixels:
        // Pixels made in code are copied out whole; nothing is decoded.
        out = pixels_;
        return true;
    case TPictureFormat::None:
        break;
    }
    whyNot = "the picture is empty";
    return false;
}

} // namespace tw
