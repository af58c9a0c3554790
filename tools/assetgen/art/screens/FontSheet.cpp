// The game font: one 16 x 24 cell per character from "!" to "z", white glyphs on transparent
// so the text colour tints them. The glyphs are a condensed bold sans with a brushed-metal
// fall-off from white to light grey and a thin dark rim that keeps them readable on sky,
// grass and the menu panel alike.

#include "tools/assetgen/art/Families.h"
#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/paint/Text.h"

#include <algorithm>

namespace tw::art {

namespace {
constexpr int CellW = 16, CellH = 24, Columns = 16;
constexpr int FirstChar = '!', CharCount = 'z' - '!' + 1; // 90 cells
constexpr double Baseline = 18.5, MaxGlyphWidth = 13.5;

void DrawGlyph(cairo_t* cr, char ch, double cellX, double cellY) {
    const std::string s(1, ch);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    const double squeeze = std::min(1.0, MaxGlyphWidth / std::max(e.width, 1.0));
    cairo_save(cr);
    cairo_rectangle(cr, cellX, cellY, CellW, CellH);
    cairo_clip(cr);
    // Centre the glyph's ink in its cell.
    cairo_translate(cr, cellX + CellW / 2.0, cellY + Baseline);
    cairo_scale(cr, squeeze, 1.0);
    TextPath(cr, s, -(e.x_bearing + e.width / 2), 0);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    Source(cr, pal::Ink, 0.75);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    FillGradient(cr, 0, cellY + 4, 0, cellY + Baseline + 4,
                 {{0.0, pal::White}, {0.55, Hex(0xF7F7F7)}, {1.0, Hex(0xBDC2CC)}});
    cairo_restore(cr);
    cairo_restore(cr);
}
} // namespace

ArtList MakeFontList() {
    const int rows = (CharCount + Columns - 1) / Columns;
    Canvas sheet(CellW * Columns, CellH * rows);
    cairo_t* cr = sheet.Cr();
    UseFace(cr, Face::CondensedBold, 19);
    for (int i = 0; i < CharCount; ++i)
        DrawGlyph(cr, static_cast<char>(FirstChar + i), (i % Columns) * CellW, (i / Columns) * CellH);
    sheet.DropFaintAlpha(4);
    ArtList list;
    list.AddCells("KxFont", std::move(sheet), CellW, CellH);
    return list;
}

} // namespace tw::art
