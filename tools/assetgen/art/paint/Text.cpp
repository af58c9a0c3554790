/*
 * Selects a cairo font face and draws strings as outlined, filled paths. UseFace sets the family,
 * weight, size, grey antialiasing and slight hinting on the context. TextWidth and the drawing
 * helpers then use whatever face is current, so UseFace must come first. CentredText measures the
 * string and hands the shifted start to LeftText, which strokes and fills the path.
 */
#include "tools/assetgen/art/paint/Text.h"

#include "tools/assetgen/art/paint/Shading.h"

namespace tw::art {

void UseFace(cairo_t* cr, Face face, double size) {
    // Only the three bold faces get the bold weight. MonoBold is the only face that selects the
    // mono family, and Sans and SansBold fall through to plain "DejaVu Sans".
    const bool bold = face == Face::SansBold || face == Face::CondensedBold || face == Face::MonoBold;
    const char* family = face == Face::MonoBold                                   ? "DejaVu Sans Mono"
                         : face == Face::Condensed || face == Face::CondensedBold ? "DejaVu Sans Condensed"
                                                                                  : "DejaVu Sans";
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_set_font_options(cr, options);
    // cairo_set_font_options copies the options into the context, so the local set can be
    // destroyed at once.
    cairo_font_options_destroy(options);
}

double TextWidth(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // This is the pen advance rather than the ink width, so trailing spaces count, and centring
    // spaces the text as it will actually step.
    return e.x_advance;
}

void TextPath(cairo_t* cr, const std::string& text, double x, double y) {
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
}

void LeftText(cairo_t* cr, const std::string& text, double x, double y, Rgb fill, double outline,
              Rgb outlineColor) {
    TextPath(cr, text, x, y);
    // The outline is stroked first with the path kept, and the fill then covers its inner half, so
    // only the outer part of the outline shows. Save and restore put the source and line settings
    // back.
    if (outline > 0) {
        cairo_save(cr);
        Source(cr, outlineColor);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        cairo_restore(cr);
    }
    FillFlat(cr, fill);
}

void CentredText(cairo_t* cr, const std::string& text, double x, double y, Rgb fill, double outline,
                 Rgb outlineColor) {
    // The start is shifted left by half the advance: a 40-wide string centred on x=100 starts at
    // x=80.
    LeftText(cr, text, x - TextWidth(cr, text) / 2, y, fill, outline, outlineColor);
}

} // namespace tw::art
