/*
 * Draws text as one textured quad per character, taking glyph rectangles from equal cells of an
 * image-list item's texture or from a texture rendered from a system font. charMap_ maps a
 * character code to an index into glyphs_, which holds each glyph's size and texture coordinates.
 * TextOut walks the text through both and feeds each quad to the renderer. As a screen client the
 * font rebuilds its glyphs in DeviceInit and drops its own texture with the device.
 */
#include "engine/graphics/VantaBitmapFont.h"

#include "engine/core/Rounding.h"
#include "platform/SystemFonts.h"

#include <cmath>

namespace tw {

namespace {

std::string PrintableAscii() {
    std::string set;
    for (int c = ' '; c <= '~'; ++c)
        set += static_cast<char>(c);
    return set;
}

// a x b / c, rounded to the nearest integer, halves away from zero.
int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
    // For example, MulDiv(12, 96, 72) is 1152 / 72 = 16, and MulDiv(10, 96, 72) is 13.33, which
    // rounds to 13.
    return static_cast<int32_t>(RoundHalfAway(static_cast<double>(a) * b / c));
}

// A glyph texel: the high four bits of the coverage become the alpha of white ink; no ink is
// fully transparent black.
uint32_t GlyphTexel(uint8_t coverage) {
    // Coverage 0x80 gives n = 8 and alpha 8 x 17 = 136, and 0xFF gives 255. Anything below 0x10
    // gives n = 0 and a texel of 0.
    const uint32_t n = coverage >> 4;
    return n == 0 ? 0u : ((n * 17u) << 24) | 0x00FFFFFFu;
}

} // namespace

const std::string TVantaBitmapFont::DefaultCharacters = PrintableAscii();

TVantaBitmapFont::TVantaBitmapFont(TVantaScreen* screen, ISystemFonts* systemFonts)
    : SystemFonts(systemFonts) {
    // Until SetCharacters runs, no character maps to a glyph, so TextOut skips them all.
    charMap_.fill(-1);
    UpdateColors();
    SetVantaScreen(screen);
}

TVantaBitmapFont::~TVantaBitmapFont() {
    if (VantaScreen) VantaScreen->RemoveClient(this);
}

void TVantaBitmapFont::SetVantaScreen(TVantaScreen* screen) {
    // The old screen is left before the new one is joined.
    if (screen == VantaScreen) return;
    if (VantaScreen) VantaScreen->RemoveClient(this);
    VantaScreen = screen;
    if (VantaScreen) VantaScreen->AddClient(this);
}

void TVantaBitmapFont::SetVantaImageList(TVantaImageList* list) {
    const bool changed = list != VantaImageList;
    VantaImageList = list;
    if (changed && list && list->ImageList.Count() > 0) SetVantaImageIndex(VantaImageIndex);
}

void TVantaBitmapFont::SetVantaImageIndex(int32_t index) {
    if (index < 0) return;
    // The index is kept even when the list does not have it yet, so DeviceInit can apply it later.
    VantaImageIndex = index;
    if (!VantaImageList || index >= VantaImageList->ImageList.Count()) return;
    const TImageListItem& item = *VantaImageList->ImageList.Items(index);
    StopUsingSystemFont();
    FontName = item.Name;
    fontScale_ = 1.0f;
    cellWidth_ = item.TileWidth;
    cellHeight_ = item.TileHeight;
    const int32_t columns = cellWidth_ > 0 ? item.ImageWidth / cellWidth_ : 0;
    // For example, a 160 x 48 image with 16 x 16 tiles gives 10 columns and 30 cells. Glyph 12
    // then takes column 2, row 1, which puts it at left 32, top 16.
    const int32_t cells = columns * (cellHeight_ > 0 ? item.ImageHeight / cellHeight_ : 0);
    // A list not yet made into textures has no texture size; keep the divisions finite.
    const float textureWidth = static_cast<float>(std::max(item.TextureWidth, 1));
    const float textureHeight = static_cast<float>(std::max(item.TextureHeight, 1));
    for (int32_t i = 0; i < 256; ++i) {
        TGlyph& glyph = glyphs_[i];
        glyph.Width = cellWidth_;
        glyph.Height = cellHeight_;
        // Indexes past the last cell all take the cell numbered by the cell count.
        const int32_t cell = i > cells ? cells : i;
        int32_t left = 0;
        int32_t top = 0;
        if (columns > 0) {
            left = cellWidth_ * (cell % columns);
            top = cellHeight_ * (cell / columns);
        }
        glyph.U0 = left / textureWidth;
        glyph.V0 = top / textureHeight;
        glyph.U1 = (left + cellWidth_) / textureWidth;
        glyph.V1 = (top + cellHeight_) / textureHeight;
    }
}

void TVantaBitmapFont::SetCharacters(const std::string& characters) {
    Characters = characters.empty() ? DefaultCharacters : characters;
    charMap_.fill(-1);
    // From the last position to the first, so the first occurrence of a character wins.
    for (int32_t position = static_cast<int32_t>(Characters.size()) - 1; position >= 0; --position)
        charMap_[static_cast<uint8_t>(Characters[position])] = position;
    // A set without a space still maps the space to the first glyph.
    if (charMap_[' '] == -1) charMap_[' '] = 0;
}

void TVantaBitmapFont::SetRed(int32_t value) {
    Red = value;
    UpdateColors();
}
void TVantaBitmapFont::SetGreen(int32_t value) {
    Green = value;
    UpdateColors();
}
void TVantaBitmapFont::SetBlue(int32_t value) {
    Blue = value;
    UpdateColors();
}
void TVantaBitmapFont::SetAlpha(int32_t value) {
    Alpha = value;
    UpdateColors();
}

void TVantaBitmapFont::UpdateColors() {
    // Each component is cut to its low 8 bits, so Red 300 becomes 44.
    const uint32_t argb = (static_cast<uint32_t>(Alpha & 0xFF) << 24) |
                          (static_cast<uint32_t>(Red & 0xFF) << 16) |
                          (static_cast<uint32_t>(Green & 0xFF) << 8) | static_cast<uint32_t>(Blue & 0xFF);
    colors_.fill(argb);
}

int32_t TVantaBitmapFont::SystemTextureSize(int32_t characterCount, int32_t size, uint32_t flags) {
    // Proportional fonts take a fixed size: 256 up to 20 points, 512 up to 40 and 1024 above that.
    // With fixed cells and 95 characters at 12 points, sqrt(2 x 95 x 169) rounds to 179, and the
    // doubling stops at 256.
    if (!(flags & bfFixedCells)) return size > 40 ? 1024 : size <= 20 ? 256 : 512;
    const int64_t needed = Round(std::sqrt(2.0 * characterCount * (size + 1.0) * (size + 1.0)));
    int32_t side = 1;
    while (side < needed)
        side *= 2;
    return side;
}

void TVantaBitmapFont::CreateFromSystemFont(const std::string& faceName, const std::string& characters,
                                            int32_t size, uint32_t flags) {
    StopUsingSystemFont();
    FontName = faceName;
    fontScale_ = 1.0f;
    int32_t side = SystemTextureSize(static_cast<int32_t>(characters.size()), size, flags);
    if (LargestTextureWidth < side) {
        // For example, a side of 8192 gives a scale of 0.5 and a 4096 texture. TextOut later
        // multiplies the text's scale by the same 0.5.
        fontScale_ = static_cast<float>(LargestTextureWidth) / side;
        side = LargestTextureWidth;
    }
    if (!device_ || !SystemFonts) return;

    TFontStyle style;
    style.Bold = flags & bfBold;
    style.Italic = flags & bfItalic;
    style.Underline = flags & bfUnderline;
    style.StrikeOut = flags & bfStrikeOut;
    style.Antialiased = !(flags & bfNoAntialias);
    // At full scale, 12 points at 96 pixels per inch give a height of 16 pixels.
    const int32_t height = MulDiv(size, static_cast<int32_t>(Trunc(PixelsPerInch * fontScale_)), 72);
    const std::unique_ptr<ISystemFontFace> face = SystemFonts->Open(faceName, height, style);
    if (!face) return;

    const bool fixedCells = flags & bfFixedCells;
    const TTextExtent cell = face->Extent(fixedCells ? "W" : "a");
    cellWidth_ = cell.Width;
    cellHeight_ = cell.Height;

    TCoverageCanvas canvas(side, side);
    const float extent = static_cast<float>(side);
    const int32_t rightEdge = style.Italic && !fixedCells ? -1 : 1;
    int32_t x = 0;
    int32_t y = 0;
    for (char ch : characters) {
        TTextExtent glyphSize = fixedCells ? cell : face->Extent(std::string_view(&ch, 1));
        if (style.Italic) {
            glyphSize.Width += 1;
            glyphSize.Height += 2;
        }
        const int32_t w = glyphSize.Width;
        const int32_t h = glyphSize.Height;
        // Glyphs are laid out left to right with 2 pixels between them. One that would not fit
        // starts a new row, lowered by its own height plus 2.
        if (x + w + 2 > side) {
            y += h + 2;
            x = 0;
        }
        face->Draw(canvas, x, y, std::string_view(&ch, 1));
        TGlyph& glyph = glyphs_[static_cast<uint8_t>(ch)];
        glyph.Width = w;
        glyph.Height = h;
        glyph.U0 = x / extent;
        glyph.V0 = y / extent;
        // U1 reaches one texel past the glyph, or stops one short of it for italic proportional
        // glyphs, whose slant already added a pixel of width.
        glyph.U1 = (x + w + rightEdge) / extent;
        glyph.V1 = (y + h + 1) / extent;
        x += w + 2;
    }

    TPixelImage texels(side, side);
    for (size_t i = 0; i < texels.Pixels.size(); ++i)
        texels.Pixels[i] = GlyphTexel(canvas.Pixels[i]);
    std::string whyNot;
    systemTexture_ = device_->CreateTexture(texels, std::nullopt, whyNot);
    // On failure the character map is left as it was, and without systemTexture_ the font falls
    // back to any image-list texture.
    if (!systemTexture_) return;
    SetCharacters(characters);
    // Glyphs were stored under their character codes, so the map becomes the identity, overriding
    // the positions SetCharacters wrote; Characters still keeps the set.
    for (int32_t code = 0; code < 256; ++code)
        charMap_[code] = code;
}

IRenderTexture* TVantaBitmapFont::GlyphTexture() const {
    if (systemTexture_) return systemTexture_.get();
    if (!VantaImageList || VantaImageIndex >= VantaImageList->ImageList.Count()) return nullptr;
    return VantaImageList->ImageList.Items(VantaImageIndex)->Texture();
}

void TVantaBitmapFont::TextOut(float X, float Y, int32_t mode, const std::string& text) {
    IRenderTexture* texture = GlyphTexture();
    if (!texture || !renderer_.Screen) return; // no glyphs to draw with
    TVantaScreen& screen = *renderer_.Screen;
    screen.SetTexture(texture);
    float x = X;
    float y = Y;
    if (PositionMode == pmCenter) {
        // For example, with 10 x 16 cells, "Hello" starts 25 pixels left of X and 4 pixels above
        // Y.
        y = Y - static_cast<float>(Round(cellHeight_ * 0.25));
        x = X - static_cast<float>(Round(text.size() * 0.5 * cellWidth_));
    }
    if (mode != -1) screen.SetBlendMode(mode);
    const float scaleX = ScaleX * fontScale_;
    const float scaleY = ScaleY * fontScale_;
    for (char ch : text) {
        const uint8_t code = static_cast<uint8_t>(ch);
        if (code == 13) {
            y += cellHeight_ + LineSpace;
            x = X;
        }
        const int32_t index = charMap_[code];
        if (index == -1) continue;
        const TGlyph& glyph = glyphs_[index];
        const float w = static_cast<float>(glyph.Width);
        const float h = static_cast<float>(glyph.Height);
        if (ch != ' ') {
            // Every quad again: drawing applies the screen colour to the corners in place.
            renderer_.SetColors(colors_[0], colors_[1], colors_[2], colors_[3]);
            renderer_.SetVertices(x, y, x + w, y, x + w, y + h, x, y + h);
            renderer_.SetTexCoords(glyph.U0, glyph.V0, glyph.U1, glyph.V0, glyph.U1, glyph.V1, glyph.U0,
                                   glyph.V1);
            // The glyph is first turned by CharRotation about its own centre. The whole text is
            // then scaled and turned about (X + CenterX, Y + CenterY).
            renderer_.Transform(x + w / 2, y + h / 2, CharRotation, 1, 1);
            renderer_.Transform(X + CenterX, Y + CenterY, Rotation, scaleX, scaleY);
            renderer_.Render();
        }
        // The pen advances by the unscaled glyph width plus Spacing, for undrawn spaces too.
        x += w + Spacing;
    }
}

void TVantaBitmapFont::DeviceInit() {
    renderer_.Bind(VantaScreen);
    device_ = VantaScreen ? VantaScreen->Device() : nullptr;
    if (!device_) return;
    // Any system texture belonged to an earlier device. Without a list, the font falls back to
    // bold 12-point Arial.
    StopUsingSystemFont();
    SetVantaImageIndex(VantaImageIndex);
    SetCharacters(Characters);
    if (!VantaImageList) CreateFromSystemFont("Arial", DefaultCharacters, 12, bfBold);
}

void TVantaBitmapFont::DeviceRelease() {
    StopUsingSystemFont();
    device_ = nullptr;
}

void TVantaBitmapFont::ScreenDestroyed() {
    DeviceRelease();
    // Cleared so that the destructor does not call back into the destroyed screen.
    VantaScreen = nullptr;
    renderer_.Bind(nullptr);
}

} // namespace tw
