#pragma once
// The machine's installed fonts, for the bitmap font's glyphs rendered from a system font.
// A face is opened by family name at a cell height in pixels (ascent plus descent, the way a
// positive font height names a font on the original platform); text is measured by advances
// and drawn as white coverage on a black 8-bit canvas, left-top aligned.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct TFontStyle {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    bool Antialiased = true;
};

struct TTextExtent {
    int32_t Width = 0;  // sum of the characters' advances
    int32_t Height = 0; // the face's cell height
};

// One byte of coverage per pixel, 0 black (no ink) to 255 white, rows top first.
struct TCoverageCanvas {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint8_t> Pixels;

    TCoverageCanvas() = default;
    TCoverageCanvas(int32_t width, int32_t height)
        : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height, 0) {}
    uint8_t At(int32_t x, int32_t y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
};

// Characters are single bytes read as Latin-1.
class ISystemFontFace {
public:
    virtual ~ISystemFontFace() = default;
    // The face's real family name (what the request resolved to).
    virtual std::string FamilyName() const = 0;
    virtual TTextExtent Extent(std::string_view text) const = 0;
    // Draws the text with its cell's top-left corner at (x, y); ink outside the canvas is
    // dropped, overlapping ink keeps the brighter value.
    virtual void Draw(TCoverageCanvas& canvas, int32_t x, int32_t y, std::string_view text) const = 0;
};

class ISystemFonts {
public:
    virtual ~ISystemFonts() = default;
    // The installed face that best matches the family and style; nullptr when no font can be
    // opened at all or the height is not positive.
    virtual std::unique_ptr<ISystemFontFace> Open(const std::string& family, int32_t cellHeight,
                                                  const TFontStyle& style) = 0;
};

} // namespace tw
