#include "tools/assetgen/art/sprites/RiduArmour.h"

#include "tools/assetgen/art/paint/Shading.h"

#include <algorithm>

namespace tw::art {

namespace {
struct Bounds {
    double X0, Y0, X1, Y1;
};

Bounds HullBounds(const std::vector<Pt>& hull) {
    Bounds b{hull[0].X, hull[0].Y, hull[0].X, hull[0].Y};
    for (const Pt& p : hull)
        b = {std::min(b.X0, p.X), std::min(b.Y0, p.Y), std::max(b.X1, p.X), std::max(b.Y1, p.Y)};
    return b;
}

// The plating is laid out on the standing walker; while the hull morphs it follows the hull's
// box, which hardly moves before the plating has faded.
void FollowHull(cairo_t* cr, const RiduShape& s) {
    const Bounds from = HullBounds(WalkerShape(0).Hull), to = HullBounds(s.Hull);
    cairo_translate(cr, to.X0, to.Y0);
    cairo_scale(cr, (to.X1 - to.X0) / (from.X1 - from.X0), (to.Y1 - to.Y0) / (from.Y1 - from.Y0));
    cairo_translate(cr, -from.X0, -from.Y0);
}

void Seam(cairo_t* cr, std::initializer_list<Pt> points) {
    // A groove: a dark line with the light catching its lower-left lip.
    for (int pass = 0; pass < 2; ++pass) {
        const double shift = pass == 0 ? 0 : 0.9;
        bool first = true;
        for (const Pt& p : points) {
            if (first)
                cairo_move_to(cr, p.X - shift, p.Y + shift);
            else
                cairo_line_to(cr, p.X - shift, p.Y + shift);
            first = false;
        }
        if (pass == 0)
            StrokeInk(cr, 1.1, pal::Ink, 0.55);
        else
            StrokeInk(cr, 0.8, pal::White, 0.45);
    }
}

void Bolt(cairo_t* cr, double x, double y) {
    Ellipse(cr, x, y, 1.2, 1.2);
    FillLit(cr, Lighter(pal::RiduHull, 0.3), 0.6, 0.5);
}

void BackPack(cairo_t* cr) {
    // The power pack on the walker's back, a shade darker, behind a curved seam.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 22, 0);
    cairo_curve_to(cr, 17, 12, 15, 22, 15, 32);
    cairo_curve_to(cr, 15, 36, 13, 40, 10, 44);
    cairo_line_to(cr, 0, 50);
    cairo_close_path(cr);
    FillFlat(cr, pal::RiduDark, 0.16);
    Seam(cr, {{22, 4}, {19, 10}, {16.5, 18}, {15.5, 26}, {15, 33}, {13, 39}, {10, 44}});
    // Cooling vents: slats with a dark slot above a lit edge.
    for (int k = 0; k < 3; ++k) {
        const double y = 19 + k * 4.2;
        cairo_move_to(cr, 8.5 + k * 0.2, y);
        cairo_line_to(cr, 13, y - 0.3);
        StrokeInk(cr, 1.9, pal::Ink, 0.7);
        cairo_move_to(cr, 8.5 + k * 0.2, y + 1.3);
        cairo_line_to(cr, 13, y + 1.0);
        StrokeInk(cr, 0.7, pal::White, 0.5);
    }
    Lamp(cr, 19.5, 12, 1.7, pal::Thruster, 1.0); // status light
}

void Skirt(cairo_t* cr) {
    // Hip armour below the trim stripe, split into plates.
    cairo_move_to(cr, 0, 44);
    cairo_line_to(cr, 60, 31);
    cairo_line_to(cr, 60, 64);
    cairo_line_to(cr, 0, 64);
    cairo_close_path(cr);
    FillFlat(cr, pal::RiduDark, 0.14);
    Seam(cr, {{19, 40.5}, {20, 47}, {21, 55}});
    Seam(cr, {{33, 37}, {33.5, 45}, {33, 55}});
    for (Pt p : {Pt{13, 46}, Pt{27, 47}, Pt{40, 43}})
        Bolt(cr, p.X, p.Y);
}

void Chest(cairo_t* cr) {
    // The cockpit block: a seam from the crown round under the visor.
    Seam(cr, {{25, 5}, {24, 12}, {27, 18}, {33, 21.5}, {41, 23}, {51, 24}});
    Bolt(cr, 28, 9);
    Bolt(cr, 22.5, 29);
}

void Visor(cairo_t* cr, const RiduShape& s) {
    // A hood over the visor's upper edge, and a frame bar splitting it into two panes.
    const Pt a = s.Canopy[0], b = s.Canopy[1], c = s.Canopy[2];
    cairo_move_to(cr, a.X - 1, a.Y - 0.5);
    cairo_curve_to(cr, b.X - 3, b.Y - 2.5, b.X + 2, b.Y - 1, c.X + 0.5, c.Y - 3);
    StrokeInk(cr, 2.2, pal::RiduDark);
    const Pt top = Lerp(s.Canopy[0], s.Canopy[1], 0.55), bottom = Lerp(s.Canopy[3], s.Canopy[2], 0.45);
    cairo_move_to(cr, top.X, top.Y);
    cairo_line_to(cr, bottom.X, bottom.Y);
    StrokeInk(cr, 1.6, pal::RiduDark);
}

void Bevel(cairo_t* cr, const RiduShape& s) {
    // Light along the inside of the hull's rim, strongest towards the sun.
    SmoothClosed(cr, s.Hull);
    const Bounds b = HullBounds(s.Hull);
    cairo_pattern_t* p = cairo_pattern_create_linear(b.X1, b.Y0, b.X0, b.Y1);
    cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 1, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, 0.0);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
}
} // namespace

void DrawWalkerArmour(cairo_t* cr, const RiduShape& s) {
    if (s.Armour <= 0.01) return;
    cairo_save(cr);
    cairo_push_group(cr);
    SmoothClosed(cr, s.Hull);
    cairo_clip(cr);
    Bevel(cr, s);
    cairo_save(cr);
    FollowHull(cr, s);
    BackPack(cr);
    Skirt(cr);
    Chest(cr);
    cairo_restore(cr);
    cairo_reset_clip(cr);
    Visor(cr, s);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, s.Armour);
    cairo_restore(cr);
}

void DrawGunMount(cairo_t* cr, const RiduShape& s) {
    if (s.Armour <= 0.01) return;
    cairo_save(cr);
    cairo_push_group(cr);
    const Pt p = s.GunPivot;
    RoundedRect(cr, p.X - 10, p.Y - 6.5, 16, 13, 4);
    FillLit(cr, pal::RiduDark, 1.2, 0.3);
    Seam(cr, {{p.X - 6, p.Y - 4}, {p.X - 6, p.Y + 4}});
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, s.Armour);
    cairo_restore(cr);
}

} // namespace tw::art
