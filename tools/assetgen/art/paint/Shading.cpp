/*
 * Fill and stroke helpers that act on cairo's current path. FillLit and FillSoft shade the path
 * with a light-to-dark gradient across its bounding box, and FillFlat, FillGradient and StrokeInk
 * fill it or outline it. Glow, Lamp and Sheen paint radial highlights. Every pattern created here
 * is destroyed after use.
 */
#include "tools/assetgen/art/paint/Shading.h"

#include <cmath>

namespace tw::art {

namespace {
// A gradient across the path's box from its upper-right corner to its lower-left one.
cairo_pattern_t* LitGradient(cairo_t* cr, Rgb base, double contrast) {
    double x0, y0, x1, y1;
    // The gradient runs over the path's fill extents in user space, so it follows the shape's size
    // under the current transform; the light end sits at the upper-right corner, where x1 meets
    // y0.
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* p = cairo_pattern_create_linear(x1, y0, x0, y1);
    const Rgb light = Lighter(base, contrast);
    const Rgb dark = Darker(base, contrast);
    cairo_pattern_add_color_stop_rgb(p, 0.0, light.R, light.G, light.B);
    cairo_pattern_add_color_stop_rgb(p, 0.45, base.R, base.G, base.B);
    cairo_pattern_add_color_stop_rgb(p, 1.0, dark.R, dark.G, dark.B);
    return p;
}
} // namespace

void FillLit(cairo_t* cr, Rgb base, double outline, double contrast) {
    cairo_pattern_t* p = LitGradient(cr, base, contrast);
    cairo_set_source(cr, p);
    // Preserving the path lets StrokeInk outline the same shape right after the fill.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    StrokeInk(cr, outline);
}

void FillSoft(cairo_t* cr, Rgb base, double contrast) {
    cairo_pattern_t* p = LitGradient(cr, base, contrast);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void FillFlat(cairo_t* cr, Rgb c, double alpha) {
    Source(cr, c, alpha);
    cairo_fill(cr);
}

void StrokeInk(cairo_t* cr, double width, Rgb c, double alpha) {
    Source(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void FillGradient(cairo_t* cr, double x0, double y0, double x1, double y1,
                  std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const Stop& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.Offset, s.Colour.R, s.Colour.G, s.Colour.B, s.Alpha);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha) {
    // A zero radius or zero alpha draws nothing and leaves any current path in place.
    if (radius <= 0 || alpha <= 0) return;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0.0, c.R, c.G, c.B, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.4, c.R, c.G, c.B, alpha * 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1.0, c.R, c.G, c.B, 0.0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Lamp(cairo_t* cr, double cx, double cy, double r, Rgb c, double on) {
    // The on value runs from 0 (dark) to 1 (lit). At on = 0 the glow has zero alpha and is
    // skipped, and the bulb is Darker(c, 0.55) moved 35% of the way to c. At on = 1 the halo
    // reaches 3.2 r at alpha 0.75 and the bulb is c itself.
    Glow(cr, cx, cy, r * (1.6 + 1.6 * on), c, 0.75 * on);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    FillLit(cr, Mix(Darker(c, 0.55), c, 0.35 + 0.65 * on), 1.0, 0.3);
    Sheen(cr, cx + r * 0.3, cy - r * 0.35, r * 0.45, r * 0.4, 0.5 + 0.5 * on);
}

void Sheen(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Scaling by rx and ry stretches the unit circle and its radial gradient into an ellipse; the
    // save and restore undo that scale afterwards.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1.0, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

} // namespace tw::art
