// Bitmap fonts: the character map, glyphs cut from an image, glyphs rendered from a system
// font (through a stand-in font source with square glyphs), and text written on the screen.

#include "engine/graphics/VantaBitmapFont.h"

#include "GraphicsTestSupport.h"
#include "platform/SystemFonts.h"

#include <cstring>
#include <gtest/gtest.h>

namespace tw {
namespace {

using test::MakeImage;
using test::THeadlessScreen;

// Eight 8 x 10 cells in four columns: cell n is a solid block of its own colour.
constexpr uint32_t kCellColors[8] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00,
                                     0xFFFF00FF, 0xFF00FFFF, 0xFF808080, 0xFFFFFFFF};

struct ImageFont {
    THeadlessScreen h;
    TVantaImageList list{&h.Screen};
    TVantaBitmapFont font{&h.Screen};

    ImageFont() {
        TImageListItem* item = list.ImageList.Add();
        item->Name = "Glyphs";
        item->Picture = TPicture::FromPixels(
            MakeImage(32, 20, [](int32_t x, int32_t y) { return kCellColors[(y / 10) * 4 + x / 8]; }));
        item->TileWidth = 8;
        item->TileHeight = 10;
        font.SetVantaImageList(&list);
        font.SetCharacters("ABCDEFGH");
        font.LineSpace = 10;
        h.Screen.Initialize(); // makes the list's texture, then gives the font its glyphs
    }
    // The cell whose colour the pixel shows, or -1 for black.
    int CellAt(int32_t x, int32_t y) {
        const uint32_t pixel = h.Pixel(x, y);
        for (int cell = 0; cell < 8; ++cell) {
            const uint32_t c = kCellColors[cell];
            bool same = true;
            for (int shift : {0, 8, 16})
                same = same && ((c >> shift) & 0xFF) / 128 == ((pixel >> shift) & 0xFF) / 128;
            if (same && (pixel & 0xFFFFFF) != 0) return cell;
        }
        return -1;
    }
    void Write(float x, float y, const std::string& text) {
        h.Screen.BeginFrame();
        h.Screen.Clear(0, 0, 0, 255);
        font.TextOut(x, y, 0, text);
        h.Screen.EndFrame();
    }
};

TEST(VantaBitmapFont, CharactersOutsideTheSetAreSkippedAndASpaceOnlyAdvances) {
    ImageFont f;
    EXPECT_EQ(f.font.FontName, "Glyphs");
    EXPECT_EQ(f.font.CharMap(' '), 0) << "a space not in the set takes glyph 0";
    EXPECT_EQ(f.font.CharMap('~'), -1);
    f.font.Spacing = 1;
    f.Write(10, 10, "A~B C");
    EXPECT_EQ(f.CellAt(13, 14), 0);
    EXPECT_EQ(f.CellAt(22, 14), 1) << "'~' takes no room: B follows A after the spacing";
    EXPECT_EQ(f.CellAt(31, 14), -1) << "the space is not drawn";
    EXPECT_EQ(f.CellAt(40, 14), 2) << "but advances by a cell and the spacing";
    EXPECT_EQ(f.CellAt(48, 14), -1);
}

TEST(VantaBitmapFont, CentredLinesStartFromTheGivenXAfterACarriageReturn) {
    ImageFont f;
    f.font.PositionMode = pmCenter;
    f.Write(100, 50, "AB\rC");
    // Four characters (the return counts) of 8 pixels: the first line starts 16 to the left;
    // the text rises by a quarter cell (2.5, rounded to 2).
    EXPECT_EQ(f.CellAt(84, 48), 0);
    EXPECT_EQ(f.CellAt(83, 48), -1);
    EXPECT_EQ(f.CellAt(92, 48), 1);
    EXPECT_EQ(f.CellAt(100, 68), 2) << "the second line at X, a cell and the line space lower";
    EXPECT_EQ(f.CellAt(100, 67), -1);
}

TEST(VantaBitmapFont, GlyphsPastTheLastCellShareTheCellNumberedByTheCellCount) {
    ImageFont f;
    const TVantaBitmapFont::TGlyph& first = f.font.Glyph(1);
    EXPECT_FLOAT_EQ(first.U0, 8 / 32.0f);
    EXPECT_FLOAT_EQ(first.U1, 16 / 32.0f);
    EXPECT_FLOAT_EQ(first.V1, 10 / 32.0f);
    for (uint8_t index : {8, 9, 200, 255}) {
        EXPECT_FLOAT_EQ(f.font.Glyph(index).U0, 0);
        EXPECT_FLOAT_EQ(f.font.Glyph(index).V0, 20 / 32.0f);
        EXPECT_EQ(f.font.Glyph(index).Width, 8);
    }
    f.font.SetVantaImageIndex(-1);
    EXPECT_EQ(f.font.VantaImageIndex, 0);
    f.font.SetVantaImageIndex(3); // no such image: only the index changes
    EXPECT_EQ(f.font.VantaImageIndex, 3);
    EXPECT_EQ(f.font.FontName, "Glyphs");
    EXPECT_FLOAT_EQ(f.font.Glyph(1).U0, 8 / 32.0f);
}

TEST(VantaBitmapFont, TheFirstOccurrenceOfARepeatedCharacterWins) {
    TVantaBitmapFont font;
    font.SetCharacters("AB A");
    EXPECT_EQ(font.CharMap('A'), 0);
    EXPECT_EQ(font.CharMap('B'), 1);
    EXPECT_EQ(font.CharMap(' '), 2);
    font.SetCharacters("");
    EXPECT_EQ(font.Characters, TVantaBitmapFont::DefaultCharacters);
    EXPECT_EQ(font.CharMap('~'), 94);
}

// A font source whose glyphs are solid blocks: 6 x 9 for every character, 9 x 9 for "W";
// capitals are drawn at full coverage, other characters too faint to leave ink.
class TBlockFonts final : public ISystemFonts {
public:
    class Face final : public ISystemFontFace {
    public:
        std::string FamilyName() const override { return "Block Sans"; }
        TTextExtent Extent(std::string_view text) const override {
            TTextExtent extent{0, 9};
            for (char ch : text)
                extent.Width += ch == 'W' ? 9 : 6;
            return extent;
        }
        void Draw(TCoverageCanvas& canvas, int32_t x, int32_t y, std::string_view text) const override {
            for (char ch : text) {
                const int32_t w = Extent(std::string_view(&ch, 1)).Width;
                for (int32_t row = y; row < y + 9 && row < canvas.Height; ++row)
                    for (int32_t column = x; column < x + w && column < canvas.Width; ++column)
                        canvas.Pixels[row * canvas.Width + column] = ch >= 'A' && ch <= 'Z' ? 0xF0 : 0x0F;
                x += w;
            }
        }
    };
    std::unique_ptr<ISystemFontFace> Open(const std::string& family, int32_t height,
                                          const TFontStyle& style) override {
        Requests.push_back({family, height, style});
        return Missing ? nullptr : std::make_unique<Face>();
    }
    struct Request {
        std::string Family;
        int32_t Height;
        TFontStyle Style;
    };
    std::vector<Request> Requests;
    bool Missing = false;
};

// The alpha of a texel of the font's own texture.
uint8_t TexelAlpha(TVantaBitmapFont& font, int32_t x, int32_t y) {
    TLockedBits bits;
    IRenderTexture& texture = *font.SystemTexture();
    EXPECT_TRUE(texture.LockReadOnly(bits));
    uint32_t texel;
    std::memcpy(&texel, bits.Bits + y * bits.Pitch + x * 4, 4);
    texture.Unlock();
    return static_cast<uint8_t>(texel >> 24);
}

TEST(VantaBitmapFont, AFontWithoutAnImageListIsRenderedFromTheSystemsBoldArial) {
    TBlockFonts fonts;
    THeadlessScreen h;
    TVantaBitmapFont font(&h.Screen, &fonts);
    h.Screen.Initialize(); // the screen initialises its fonts
    ASSERT_EQ(fonts.Requests.size(), 1u);
    EXPECT_EQ(fonts.Requests[0].Family, "Arial");
    EXPECT_EQ(fonts.Requests[0].Height, 16) << "12 points at 96 pixels per inch";
    EXPECT_TRUE(fonts.Requests[0].Style.Bold);
    EXPECT_TRUE(font.UsesSystemFont());
    EXPECT_EQ(font.Characters, TVantaBitmapFont::DefaultCharacters);
    EXPECT_EQ(font.SystemTexture()->Width(), 256);
}

TEST(VantaBitmapFont, SystemFontGlyphsAreLaidOutInRowsAndMappedByCharacterCode) {
    TBlockFonts fonts;
    THeadlessScreen h;
    TVantaBitmapFont font(&h.Screen, &fonts);
    h.Screen.Initialize();
    font.CreateFromSystemFont("Arial", "AbW", 7, 0);
    EXPECT_EQ(fonts.Requests.back().Height, 9);
    EXPECT_FALSE(fonts.Requests.back().Style.Bold);
    EXPECT_EQ(font.FontName, "Arial");
    EXPECT_EQ(font.CellWidth(), 6) << "measured on \"a\"";
    EXPECT_EQ(font.CellHeight(), 9);
    const TVantaBitmapFont::TGlyph& a = font.Glyph('A');
    const TVantaBitmapFont::TGlyph& b = font.Glyph('b');
    const TVantaBitmapFont::TGlyph& w = font.Glyph('W');
    EXPECT_EQ(a.Width, 6);
    EXPECT_FLOAT_EQ(a.U1, 7 / 256.0f) << "one texel past the glyph";
    EXPECT_FLOAT_EQ(a.V1, 10 / 256.0f);
    EXPECT_FLOAT_EQ(b.U0, 8 / 256.0f) << "two texels between glyphs";
    EXPECT_FLOAT_EQ(w.U0, 16 / 256.0f);
    EXPECT_EQ(w.Width, 9);
    for (int code : {int{'A'}, int{'b'}, int{'z'}, 200})
        EXPECT_EQ(font.CharMap(static_cast<uint8_t>(code)), code);
    // Characters not rendered now keep what they had: "z" from the bold default set the screen
    // gave the font first, character 200 nothing at all.
    EXPECT_EQ(font.Glyph('z').Width, 6);
    EXPECT_FLOAT_EQ(font.Glyph('z').V0, 22 / 256.0f) << "on the third row of that texture";
    EXPECT_EQ(font.Glyph(200).Width, 0);
    // Coverage keeps its high four bits as alpha, in sixteen steps.
    EXPECT_EQ(TexelAlpha(font, 2, 2), 0xFF);
    EXPECT_EQ(TexelAlpha(font, 10, 2), 0) << "coverage below 16 leaves no ink";
    EXPECT_EQ(TexelAlpha(font, 6, 2), 0) << "the gap";
}

TEST(VantaBitmapFont, TextureSizesFollowThePointSizeOrTheFixedCells) {
    TBlockFonts fonts;
    THeadlessScreen h;
    TVantaBitmapFont font(&h.Screen, &fonts);
    h.Screen.Initialize();
    struct Case {
        int32_t Size;
        uint32_t Flags;
        std::string Characters;
        int32_t Side;
    };
    for (const Case& c :
         {Case{20, 0, "A", 256}, Case{21, 0, "A", 512}, Case{41, 0, "A", 1024},
          Case{12, bfFixedCells, "AB", 32}, Case{12, bfFixedCells, std::string(20, 'A'), 128}}) {
        font.CreateFromSystemFont("Arial", c.Characters, c.Size, c.Flags);
        ASSERT_TRUE(font.UsesSystemFont());
        EXPECT_EQ(font.SystemTexture()->Width(), c.Side) << c.Size << " points, flags " << c.Flags;
    }
    font.CreateFromSystemFont("Arial", "AB", 12, bfFixedCells | bfItalic);
    EXPECT_EQ(font.CellWidth(), 9) << "measured on \"W\"";
    EXPECT_EQ(font.Glyph('A').Width, 10) << "italic glyphs are a pixel wider";
    EXPECT_EQ(font.Glyph('A').Height, 11) << "and two taller";
    EXPECT_FLOAT_EQ(font.Glyph('A').U1, 11 / 32.0f);
    EXPECT_TRUE(fonts.Requests.back().Style.Italic);

    fonts.Missing = true;
    font.CreateFromSystemFont("Nothing", "AB", 12, 0);
    EXPECT_FALSE(font.UsesSystemFont());
    EXPECT_EQ(font.FontName, "Nothing");
}

} // namespace
} // namespace tw
