#pragma once
// Bitmap fonts: text written as one textured quad per character. The glyphs come either from
// one image of an image list, cut into equal cells (one per character of the font's character
// set, in order), or from a texture the font renders itself from an installed system font.

#include "engine/graphics/VantaImageList.h"
#include "engine/graphics/VantaRenderer.h"
#include "engine/graphics/VantaScreen.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace tw {

class ISystemFonts;

enum TBitmapFontPositionMode : int32_t { pmTopLeft = 0, pmCenter = 1 };

// Flags of CreateFromSystemFont.
enum : uint32_t {
    bfBold = 1,
    bfItalic = 2,
    bfUnderline = 4,
    bfStrikeOut = 8,
    bfNoAntialias = 16,
    bfFixedCells = 32, // every glyph measured like "W"
};

class TVantaBitmapFont final : public IScreenClient {
public:
    // The 95 printable ASCII characters, space to "~".
    static const std::string DefaultCharacters;
    // Textures of system fonts are kept to this width; a larger one shrinks the font to fit.
    static constexpr int32_t LargestTextureWidth = 4096;
    // Logical pixels per inch of the display, for point sizes.
    static constexpr int32_t PixelsPerInch = 96;

    struct TGlyph {
        int32_t Width = 0;
        int32_t Height = 0;
        float U0 = 0, V0 = 0, U1 = 0, V1 = 0;
    };

    // systemFonts renders the glyphs of system fonts; without it no system font can be made.
    explicit TVantaBitmapFont(TVantaScreen* screen = nullptr, ISystemFonts* systemFonts = nullptr);
    ~TVantaBitmapFont() override;
    TVantaBitmapFont(const TVantaBitmapFont&) = delete;
    TVantaBitmapFont& operator=(const TVantaBitmapFont&) = delete;

    // Published properties; write the ones with setters through them.
    std::string FontName; // read only: the glyph image's Name, or the system font's face name
    TVantaScreen* VantaScreen = nullptr;
    TVantaImageList* VantaImageList = nullptr;
    int32_t VantaImageIndex = 0;
    std::string Characters;
    int32_t Red = 255, Green = 255, Blue = 255, Alpha = 255;
    int32_t LineSpace = 10;
    float CenterX = 0, CenterY = 0; // centre of the text's scaling and rotation, from its position
    float ScaleX = 1, ScaleY = 1;
    float Rotation = 0;     // the whole text, degrees
    float CharRotation = 0; // every glyph about its own centre, degrees
    int32_t Spacing = 0;    // extra pixels after every glyph
    TBitmapFontPositionMode PositionMode = pmTopLeft;
    ISystemFonts* SystemFonts = nullptr;

    void SetVantaScreen(TVantaScreen* screen);
    void SetVantaImageList(TVantaImageList* list);
    void SetVantaImageIndex(int32_t index);
    void SetCharacters(const std::string& characters);
    // Each sets all four corner colours to the ARGB value of the four components.
    void SetRed(int32_t value);
    void SetGreen(int32_t value);
    void SetBlue(int32_t value);
    void SetAlpha(int32_t value);

    // Renders the characters of an installed font (size in points, flags bf...) into the
    // font's own texture. A font that cannot be opened leaves the font without a texture.
    void CreateFromSystemFont(const std::string& faceName, const std::string& characters, int32_t size,
                              uint32_t flags);

    // Writes the text at (X, Y); mode is a blend mode of the screen, -1 keeping the current one.
    // A carriage return starts a new line at X; characters outside the set are skipped.
    void TextOut(float X, float Y, int32_t mode, const std::string& text);

    void DeviceInit() override;
    void DeviceRelease() override;
    void ScreenDestroyed() override;

    // Run-time state.
    const TGlyph& Glyph(uint8_t index) const { return glyphs_[index]; }
    int32_t CharMap(uint8_t code) const { return charMap_[code]; }
    int32_t CellWidth() const { return cellWidth_; }
    int32_t CellHeight() const { return cellHeight_; }
    float FontScale() const { return fontScale_; }
    bool UsesSystemFont() const { return systemTexture_ != nullptr; }
    IRenderTexture* SystemTexture() const { return systemTexture_.get(); }

private:
    void UpdateColors();
    void StopUsingSystemFont() { systemTexture_.reset(); }
    IRenderTexture* GlyphTexture() const;
    static int32_t SystemTextureSize(int32_t characterCount, int32_t size, uint32_t flags);

    TVantaRenderer renderer_;
    IRenderDevice* device_ = nullptr;
    std::array<TGlyph, 256> glyphs_{};
    std::array<int32_t, 256> charMap_;
    std::array<uint32_t, 4> colors_;
    int32_t cellWidth_ = 0;
    int32_t cellHeight_ = 0;
    float fontScale_ = 1.0f;
    std::unique_ptr<IRenderTexture> systemTexture_;
};

} // namespace tw
