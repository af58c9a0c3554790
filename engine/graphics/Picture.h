#pragma once
// The picture of an image item: the encoded bytes as they came (a PNG file or a Windows
// bitmap file) or pixels made in code. It is decoded only when a texture is made from it.

#include "platform/PixelImage.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tw {

enum class TPictureFormat { None, Png, Bitmap, Pixels };

class TPicture {
public:
    TPicture() = default;
    static TPicture FromPng(std::vector<uint8_t> data);
    static TPicture FromBitmap(std::vector<uint8_t> data);
    static TPicture FromPixels(TPixelImage image);
    // A PNG or bitmap file recognised by its content; an empty picture if it is neither.
    static TPicture FromEncoded(std::vector<uint8_t> data);
    // Reads a PNG or bitmap file; false (and `out` untouched) when it cannot be read or is
    // neither.
    static bool LoadFromFile(const std::string& fileName, TPicture& out);

    bool Empty() const { return format_ == TPictureFormat::None; }
    TPictureFormat Format() const { return format_; }
    // Size as the header says (0 when it cannot be read).
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    // The encoded bytes (empty for pixels made in code).
    const std::vector<uint8_t>& Data() const { return data_; }

    bool Decode(TPixelImage& out, std::string& whyNot) const;

private:
    static TPicture FromEncodedAs(TPictureFormat format, std::vector<uint8_t> data);

    TPictureFormat format_ = TPictureFormat::None;
    std::vector<uint8_t> data_;
    TPixelImage pixels_;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

} // namespace tw
