// The game font: one 16 x 24 cell per character from "!" to "z", white glyphs on transparent
// so the text colour tints them. The game lays text out cell by cell, so the glyphs come from
// a bold monospaced face stretched to fill the cell's width (narrow letters keep the slabs
// that make them as wide as the rest), with a brushed-metal fall-off from white to light grey
// and a thin dark rim that keeps them readable on sky, grass and the menu panel alike.
//
// Scaled text samples a texel beyond the cell it draws, so every glyph stays inside the cell
// with a clear ring of one pixel around it: its neighbour's ink never shows as a stray bar.

#include "tools/assetgen/art/Families.h"
#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/paint/Text.h"

#include <algorithm>

namespace tw::art {

namespace {
constexpr int CellW = 16, CellH = 24, Columns = 16;
constexpr int FirstChar = '!', CharCount = 'z' - '!' + 1; // 90 cells
constexpr double FaceSize = 19, Baseline = 17;
constexpr double Stretch = 1.24; // the face's advance widened towards the cell's width
constexpr double Embolden = 0.9; // extra stroke weight, so thin parts survive half-size text
constexpr double Rim = Embolden + 1.4;
// The ink may cover x 1..15 and y 1..23 of its cell (pixel edges): one clear pixel all round.
constexpr double InkLeft = 1, InkRight = CellW - 1, InkTop = 1, InkBottom = CellH - 1;

struct Box {
    double X0, Y0, X1, Y1;
};

// The glyph's outline, set with its advance centred in the cell and then fitted inside the
// ink area: squeezed about its centre where it is too wide, shifted and squeezed about the
// baseline where it reaches too high or too low.
void GlyphPath(cairo_t* cr, const std::string& s, double cellX, double cellY) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    const double half = Rim / 2;
    const Box ink{(e.x_bearing - e.x_advance / 2) * Stretch - half, Baseline + e.y_bearing - half,
                  (e.x_bearing + e.width - e.x_advance / 2) * Stretch + half,
                  Baseline + e.y_bearing + e.height + half};
    const double roomX = (InkRight - InkLeft) / 2;
    const double squeezeX = std::min(1.0, 2 * roomX / (ink.X1 - ink.X0));
    // Centred on the cell, unless squeezing moved the ink off it: then pull it back in.
    double shiftX = 0;
    const double left = CellW / 2.0 + ink.X0 * squeezeX, right = CellW / 2.0 + ink.X1 * squeezeX;
    if (left < InkLeft) shiftX = InkLeft - left;
    if (right > InkRight) shiftX = InkRight - right;
    const double above = Baseline - ink.Y0, below = ink.Y1 - Baseline;
    const double squeezeY = std::min(
        {1.0, (Baseline - InkTop) / std::max(above, 1e-6), (InkBottom - Baseline) / std::max(below, 1e-6)});

    cairo_save(cr);
    cairo_translate(cr, cellX + CellW / 2.0 + shiftX, cellY + Baseline);
    cairo_scale(cr, Stretch * squeezeX, squeezeY);
    TextPath(cr, s, -e.x_advance / 2, 0);
    cairo_restore(cr);
}

void DrawGlyph(cairo_t* cr, char ch, double cellX, double cellY) {
    cairo_save(cr);
    cairo_rectangle(cr, cellX + InkLeft, cellY + InkTop, InkRight - InkLeft, InkBottom - InkTop);
    cairo_clip(cr);
    GlyphPath(cr, std::string(1, ch), cellX, cellY);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Source(cr, pal::Ink, 0.75);
    cairo_set_line_width(cr, Rim);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* metal = cairo_pattern_create_linear(0, cellY + 3, 0, cellY + Baseline + 3);
    cairo_pattern_add_color_stop_rgb(metal, 0.0, 1, 1, 1);
    const Rgb mid = Hex(0xF7F7F7), low = Hex(0xBDC2CC);
    cairo_pattern_add_color_stop_rgb(metal, 0.55, mid.R, mid.G, mid.B);
    cairo_pattern_add_color_stop_rgb(metal, 1.0, low.R, low.G, low.B);
    cairo_set_source(cr, metal);
    cairo_set_line_width(cr, Embolden);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(metal);
    cairo_restore(cr);
}
} // namespace

ArtList MakeFontList() {
    const int rows = (CharCount + Columns - 1) / Columns;
    Canvas sheet(CellW * Columns, CellH * rows);
    cairo_t* cr = sheet.Cr();
    UseFace(cr, Face::MonoBold, FaceSize);
    for (int i = 0; i < CharCount; ++i)
        DrawGlyph(cr, static_cast<char>(FirstChar + i), (i % Columns) * CellW, (i / Columns) * CellH);
    sheet.DropFaintAlpha(4);
    ArtList list;
    list.AddCells("KxFont", std::move(sheet), CellW, CellH);
    return list;
}

} // namespace tw::art
