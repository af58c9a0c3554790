/*
 * Opens installed fonts by asking fontconfig for the file that best matches a family, weight and
 * slant, then loads it with FreeType sized by cell height. TFreeTypeFace measures and draws
 * Latin-1 bytes into a coverage canvas. It synthesizes bold or italic only when the matched file
 * lacks them. Every face holds a shared_ptr to the FreeType library so the library outlives the
 * face. Advances are cached per face.
 */
#include "platform/fonts/FreeTypeFonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <optional>

namespace tw {

// Handle stays null when FreeType fails to start; Open checks this before anything else.
struct TFreeTypeFonts::TLibrary {
    FT_Library Handle = nullptr;
    TLibrary() {
        if (FT_Init_FreeType(&Handle) != 0) Handle = nullptr;
    }
    ~TLibrary() {
        if (Handle) FT_Done_FreeType(Handle);
    }
};

namespace {

// The face file fontconfig chooses for a family and style.
struct TFontFile {
    std::string Path;
    int Index = 0;
    std::string Family;
    bool IsBold = false;
    bool IsItalic = false;
};

std::optional<TFontFile> MatchFontFile(const std::string& family, const TFontStyle& style) {
    // Returns nullopt when fontconfig cannot start, nothing matches, or the match names no file.
    if (!FcInit()) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, style.Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, style.Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Configuration substitutions and defaults fill in the pattern before matching.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;

    std::optional<TFontFile> file;
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        file.emplace();
        file->Path = reinterpret_cast<const char*>(path);
        // Index stays 0 when the match gives none.
        FcPatternGetInteger(match, FC_INDEX, 0, &file->Index);
        FcChar8* name = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
            file->Family = reinterpret_cast<const char*>(name);
        int weight = FC_WEIGHT_REGULAR;
        int slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(match, FC_SLANT, 0, &slant);
        // Records what the matched file really is, so the face synthesizes only what is missing.
        // For example, a Bold request that matches a regular-weight file sets embolden_.
        file->IsBold = weight >= FC_WEIGHT_DEMIBOLD;
        file->IsItalic = slant != FC_SLANT_ROMAN;
    }
    FcPatternDestroy(match);
    return file;
}

// Converts 26.6 fixed point to whole pixels, rounding halves upwards: 96 (1.5 px) becomes
// (96+32)>>6 = 2.
int32_t FromFixed(FT_Pos value) {
    return static_cast<int32_t>((value + 32) >> 6);
}

class TFreeTypeFace final : public ISystemFontFace {
public:
    TFreeTypeFace(std::shared_ptr<TFreeTypeFonts::TLibrary> library, FT_Face face, const TFontFile& file,
                  const TFontStyle& style)
        : library_(std::move(library)), face_(face), family_(file.Family), style_(style),
          embolden_(style.Bold && !file.IsBold), slant_(style.Italic && !file.IsItalic) {
        // The size metrics come from FT_Request_Size. The descender is negative, so negating it
        // makes ascent_ + descent_ the cell height.
        ascent_ = FromFixed(face_->size->metrics.ascender);
        descent_ = -FromFixed(face_->size->metrics.descender);
        // -1 marks an advance that has not been measured yet.
        advances_.fill(-1);
    }
    ~TFreeTypeFace() override { FT_Done_Face(face_); }

    std::string FamilyName() const override { return family_; }

    TTextExtent Extent(std::string_view text) const override {
        // The height never depends on the text; empty text has width 0.
        TTextExtent extent{0, ascent_ + descent_};
        for (char ch : text)
            extent.Width += Advance(static_cast<uint8_t>(ch));
        return extent;
    }

    void Draw(TCoverageCanvas& canvas, int32_t x, int32_t y, std::string_view text) const override {
        const int32_t baseline = y + ascent_;
        int32_t pen = x;
        for (char ch : text) {
            const uint8_t code = static_cast<uint8_t>(ch);
            // A glyph that fails to load draws nothing but still moves the pen. Advance runs after
            // Blit because a cache miss reloads the glyph into the same slot without rendering it.
            if (LoadGlyph(code, true)) Blit(canvas, pen, baseline, face_->glyph);
            pen += Advance(code);
        }
        // Both lines run from x to the final pen, which is the width Extent measures.
        if (style_.Underline) DrawLine(canvas, x, pen, baseline, UnderlineBand());
        if (style_.StrikeOut) DrawLine(canvas, x, pen, baseline, StrikeOutBand());
    }

private:
    struct TBand {
        int32_t Top; // relative to the baseline, downwards
        int32_t Thickness;
    };

    FT_Int32 LoadFlags() const {
        return style_.Antialiased ? FT_LOAD_DEFAULT : (FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO);
    }

    bool LoadGlyph(uint8_t code, bool render) const {
        const FT_UInt index = FT_Get_Char_Index(face_, code);
        if (FT_Load_Glyph(face_, index, LoadFlags()) != 0) return false;
        // Emboldening and slanting are applied to the loaded glyph before rendering, and Advance
        // measures through the same path.
        if (embolden_) FT_GlyphSlot_Embolden(face_->glyph);
        if (slant_) FT_GlyphSlot_Oblique(face_->glyph);
        if (!render) return true;
        const FT_Render_Mode mode = style_.Antialiased ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO;
        return FT_Render_Glyph(face_->glyph, mode) == 0;
    }

    int32_t Advance(uint8_t code) const {
        if (advances_[code] < 0)
            advances_[code] = LoadGlyph(code, false) ? FromFixed(face_->glyph->advance.x) : 0;
        return advances_[code];
    }

    static void Blit(TCoverageCanvas& canvas, int32_t pen, int32_t baseline, FT_GlyphSlot slot) {
        const FT_Bitmap& bitmap = slot->bitmap;
        const int32_t left = pen + slot->bitmap_left;
        const int32_t top = baseline - slot->bitmap_top;
        // Mono bitmaps hold one bit per pixel, most significant bit first: column 10 reads byte 1
        // with mask 0x80>>2.
        const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
        for (uint32_t row = 0; row < bitmap.rows; ++row) {
            const int32_t y = top + static_cast<int32_t>(row);
            if (y < 0 || y >= canvas.Height) continue;
            const uint8_t* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
            for (uint32_t column = 0; column < bitmap.width; ++column) {
                const int32_t x = left + static_cast<int32_t>(column);
                if (x < 0 || x >= canvas.Width) continue;
                const uint8_t ink =
                    mono ? ((source[column >> 3] & (0x80 >> (column & 7))) ? 255 : 0) : source[column];
                uint8_t& pixel = canvas.Pixels[static_cast<size_t>(y) * canvas.Width + x];
                // Keeping the maximum makes overlapping ink take the brighter value.
                pixel = std::max(pixel, ink);
            }
        }
    }

    static void DrawLine(TCoverageCanvas& canvas, int32_t from, int32_t to, int32_t baseline, TBand band) {
        for (int32_t y = baseline + band.Top; y < baseline + band.Top + band.Thickness; ++y) {
            if (y < 0 || y >= canvas.Height) continue;
            for (int32_t x = std::max(from, 0); x < std::min(to, canvas.Width); ++x)
                canvas.Pixels[static_cast<size_t>(y) * canvas.Width + x] = 255;
        }
    }

    int32_t Scaled(FT_Short fontUnits) const {
        // Font units times y_scale give 26.6 pixels, which FromFixed then rounds.
        return FromFixed(FT_MulFix(fontUnits, face_->size->metrics.y_scale));
    }

    int32_t LineThickness() const { return std::max(1, Scaled(face_->underline_thickness)); }

    TBand UnderlineBand() const {
        const int32_t thickness = LineThickness();
        // underline_position is negative below the baseline, so negating it gives a downward
        // offset of at least 1. Subtracting half the thickness centres the band: an offset of 2
        // with thickness 3 covers rows 1 to 3 below the baseline.
        return {std::max(1, -Scaled(face_->underline_position)) - thickness / 2, thickness};
    }

    TBand StrikeOutBand() const {
        // The OS/2 strikeout position is measured upwards, hence the negation. Without that table
        // the line sits a third of the ascent above the baseline: ascent 12 gives top -4.
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
        if (os2 && os2->yStrikeoutSize > 0)
            return {-Scaled(os2->yStrikeoutPosition), std::max(1, Scaled(os2->yStrikeoutSize))};
        return {-ascent_ / 3, LineThickness()};
    }

    // Keeps the library alive while the face exists; the destructor body's FT_Done_Face runs
    // before members are destroyed.
    std::shared_ptr<TFreeTypeFonts::TLibrary> library_;
    FT_Face face_;
    std::string family_;
    TFontStyle style_;
    bool embolden_;
    bool slant_;
    int32_t ascent_ = 0;
    int32_t descent_ = 0;
    // The cache is mutable because Extent and Draw are const, with one entry per byte value.
    mutable std::array<int32_t, 256> advances_;
};

} // namespace

TFreeTypeFonts::TFreeTypeFonts() : library_(std::make_shared<TLibrary>()) {}

TFreeTypeFonts::~TFreeTypeFonts() = default;

std::unique_ptr<ISystemFontFace> TFreeTypeFonts::Open(const std::string& family, int32_t cellHeight,
                                                      const TFontStyle& style) {
    // No library, or a height that is not positive, gives nullptr as the interface requires.
    if (!library_->Handle || cellHeight <= 0) return nullptr;
    const std::optional<TFontFile> file = MatchFontFile(family, style);
    if (!file) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(library_->Handle, file->Path.c_str(), file->Index, &face) != 0) return nullptr;
    // The height names the whole cell, ascender to descender, not the em square.
    FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_CELL, 0, static_cast<FT_Long>(cellHeight) << 6, 0, 0};
    // Nothing owns the face yet, so it is released here on failure.
    if (FT_Request_Size(face, &request) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    // The new object takes the face and frees it with FT_Done_Face when it is destroyed.
    return std::make_unique<TFreeTypeFace>(library_, face, *file, style);
}

} // namespace tw
