/*
 * Builds pieces of a cairo path without filling or stroking them, so callers finish each shape
 * with the shading helpers. Lerp and Polar only compute points. Ellipse, RoundedRect and Limb open
 * a new sub-path and Polygon and SmoothClosed begin with a move, so no shape gets joined to an
 * earlier point. Ellipse saves and restores the context, so its scaling does not stay behind.
 */
#include "tools/assetgen/art/paint/Shapes.h"

#include <cmath>

namespace tw::art {

Pt Lerp(Pt a, Pt b, double t) {
    return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
}

Pt Polar(Pt from, double length, double degrees) {
    const double r = degrees * M_PI / 180.0;
    return {from.X + std::cos(r) * length, from.Y + std::sin(r) * length};
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Clamping to half the shorter side keeps opposite corner arcs from overlapping; w=20, h=10,
    // r=8 becomes r=5, which turns the short sides into full half circles.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    // The corners run clockwise on screen: top right, bottom right, bottom left, top left.
    // cairo_arc adds the straight line from one arc's end to the next arc's start, and those lines
    // are the edges.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero or negative radius would make the scale below singular, so such an ellipse adds
    // nothing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A unit circle drawn under this scale becomes the ellipse. Cairo stores path points in device
    // space, so the shape outlives the restore.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void Polygon(cairo_t* cr, const std::vector<Pt>& points) {
    if (points.empty()) return;
    cairo_move_to(cr, points[0].X, points[0].Y);
    for (size_t i = 1; i < points.size(); ++i)
        cairo_line_to(cr, points[i].X, points[i].Y);
    cairo_close_path(cr);
}

void SmoothClosed(cairo_t* cr, const std::vector<Pt>& p) {
    const size_t n = p.size();
    // Fewer than three points cannot form a curve, so they fall back to straight lines; an empty
    // list adds nothing.
    if (n < 3) return Polygon(cr, p);
    cairo_move_to(cr, p[0].X, p[0].Y);
    // Segment b→c takes its tangents from the neighbours a and d, with indices wrapping, so the
    // last segment curves back into p[0] without a corner.
    for (size_t i = 0; i < n; ++i) {
        const Pt& a = p[(i + n - 1) % n];
        const Pt& b = p[i];
        const Pt& c = p[(i + 1) % n];
        const Pt& d = p[(i + 2) % n];
        cairo_curve_to(cr, b.X + (c.X - a.X) / 6, b.Y + (c.Y - a.Y) / 6, c.X - (d.X - b.X) / 6,
                       c.Y - (d.Y - b.Y) / 6, c.X, c.Y);
    }
    cairo_close_path(cr);
}

void Limb(cairo_t* cr, Pt a, Pt b, double r0, double r1) {
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double len = std::hypot(dx, dy);
    const double ang = len > 1e-9 ? std::atan2(dy, dx) : 0.0;
    cairo_new_sub_path(cr);
    // A half circle around b on its far side, then one around a on its back side; the lines cairo
    // inserts between them are the tapered flanks. For a=(0,0), b=(10,0), the cap at b spans
    // -90°..90° and the cap at a spans 90°..270°.
    cairo_arc(cr, b.X, b.Y, r1, ang - M_PI / 2, ang + M_PI / 2);
    cairo_arc(cr, a.X, a.Y, r0, ang + M_PI / 2, ang + 3 * M_PI / 2);
    cairo_close_path(cr);
}

} // namespace tw::art
