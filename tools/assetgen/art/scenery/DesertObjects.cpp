// The desert stretch: far dunes on the horizon, palms, pyramids and the sphinx. Each object
// stands on its picture's middle row.

#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/paint/Shapes.h"
#include "tools/assetgen/art/scenery/SceneryKit.h"

#include <cmath>

namespace tw::art {

namespace {
Canvas Palm() {
    Canvas c = GroundedCanvas(120, 220, 40, 60, 0.3);
    cairo_t* cr = c.Cr();
    const double base = 110;
    // A curved trunk of stacked rings.
    const Pt foot{58, base}, crown{72, 30};
    for (int k = 0; k < 12; ++k) {
        const double t0 = k / 12.0, t1 = (k + 1) / 12.0;
        auto at = [&](double t) {
            return Pt{foot.X + (crown.X - foot.X) * t * t, foot.Y + (crown.Y - foot.Y) * t};
        };
        Limb(cr, at(t0), at(t1), 6 - 2 * t0, 6 - 2 * t1);
        FillLit(cr, pal::Bark, 1.1);
    }
    // Fronds fanning out from the crown, drooping at their tips.
    const double angles[] = {-170, -140, -110, -70, -40, -10, 20, 160};
    for (double a : angles) {
        // The fronds that reach up are shorter, so the crown fits under the picture's top.
        const double reach = std::abs(a + 90) < 45 ? 34 : 44;
        const Pt tip = Polar(crown, reach, a), mid = Polar(crown, reach * 0.6, a - 8);
        const Pt droop{tip.X, tip.Y + 14};
        cairo_move_to(cr, crown.X, crown.Y);
        cairo_curve_to(cr, mid.X, mid.Y - 6, droop.X, droop.Y - 10, droop.X, droop.Y);
        cairo_curve_to(cr, droop.X, droop.Y - 4, mid.X, mid.Y + 4, crown.X, crown.Y + 4);
        cairo_close_path(cr);
        FillLit(cr, a > -90 && a < 90 ? Lighter(pal::Palm, 0.15) : pal::Palm, 1.2, 0.35);
    }
    Ellipse(cr, crown.X, crown.Y + 2, 5, 4);
    FillLit(cr, Hex(0x6A4A22), 1);
    return c;
}

Canvas Pyramid() {
    Canvas c = GroundedCanvas(320, 240, 150, 70, 0.3);
    cairo_t* cr = c.Cr();
    const double base = 120;
    const Pt left{16, base}, right{304, base}, apex{180, 10}, front{150, base};
    Polygon(cr, {left, apex, front}); // shaded west face
    FillGradient(cr, 0, 0, 0, base, {{0, Darker(pal::Stone, 0.25)}, {1, Darker(pal::Stone, 0.35)}});
    Polygon(cr, {front, apex, right}); // sunlit east face
    FillGradient(cr, 300, 0, 150, base, {{0, Lighter(pal::Stone, 0.3)}, {1, pal::Stone}});
    for (int k = 1; k < 10; ++k) { // block courses
        const double t = k / 10.0;
        const Pt a = Lerp(left, apex, t), b = Lerp(front, apex, t), d = Lerp(right, apex, t);
        cairo_move_to(cr, a.X, a.Y);
        cairo_line_to(cr, b.X, b.Y);
        cairo_line_to(cr, d.X, d.Y);
    }
    StrokeInk(cr, 1, pal::SandDark, 0.6);
    Polygon(cr, {left, apex, right});
    cairo_move_to(cr, front.X, front.Y);
    cairo_line_to(cr, apex.X, apex.Y);
    StrokeInk(cr, 1.6, Darker(pal::SandDark, 0.3));
    return c;
}

Canvas Sphinx() {
    Canvas c = GroundedCanvas(300, 200, 130, 50, 0.3);
    cairo_t* cr = c.Cr();
    const double base = 100;
    // Body lying along the ground, head raised at the left, paws stretched forward.
    SmoothClosed(cr, {{40, base}, {60, 70}, {120, 56}, {220, 58}, {268, 70}, {282, base}});
    FillLit(cr, pal::Stone, 1.8, 0.4);
    RoundedRect(cr, 8, base - 14, 70, 14, 6); // paws
    FillLit(cr, Lighter(pal::Stone, 0.05), 1.5);
    // Head with its striped headdress.
    SmoothClosed(cr, {{52, 78}, {46, 40}, {66, 18}, {96, 18}, {112, 40}, {110, 80}});
    FillLit(cr, Hex(0xC9A86A), 1.6, 0.4);
    for (int k = 0; k < 5; ++k) {
        cairo_move_to(cr, 54 + k * 13, 28);
        cairo_line_to(cr, 50 + k * 14, 76);
    }
    StrokeInk(cr, 2.2, Hex(0x5A7AB0), 0.55);
    SmoothClosed(cr, {{60, 40}, {68, 30}, {86, 30}, {92, 42}, {88, 62}, {66, 62}});
    FillLit(cr, Hex(0xD8BC84), 1.4);
    cairo_move_to(cr, 66, 44);
    cairo_line_to(cr, 74, 44);
    cairo_move_to(cr, 80, 44);
    cairo_line_to(cr, 88, 44);
    cairo_move_to(cr, 72, 56);
    cairo_line_to(cr, 82, 56);
    StrokeInk(cr, 1.6);
    return c;
}
} // namespace

void AddDesertObjects(ArtList& list) {
    list.AddEdgeToEdge("SandMountain.png", Range(380, 70, 0xD00E, pal::Sand, pal::SandDark, -1));
    list.Add("Palm.png", Palm());
    list.Add("Pyramid.png", Pyramid());
    list.Add("Esfinge.png", Sphinx());
}

} // namespace tw::art
