// The small still pictures: the enemy shot (a white orb the game tints with the shooter's
// colour, placed at its centre minus 7) and the fuel canister with the marker that floats
// above and left of it (drawn at X - 100, Y - 30, and left behind when the canister is taken).

#include "tools/assetgen/art/Families.h"
#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/paint/Shapes.h"
#include "tools/assetgen/art/paint/Text.h"

#include <cmath>

namespace tw::art {

ArtList MakeEnemyShootList() {
    Canvas c(14, 14);
    cairo_t* cr = c.Cr();
    cairo_pattern_t* orb = cairo_pattern_create_radial(8, 6, 0, 7, 7, 7);
    cairo_pattern_add_color_stop_rgba(orb, 0.0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(orb, 0.45, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(orb, 0.75, 0.85, 0.85, 0.85, 0.85);
    cairo_pattern_add_color_stop_rgba(orb, 1.0, 0.7, 0.7, 0.7, 0);
    cairo_set_source(cr, orb);
    cairo_arc(cr, 7, 7, 7, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(orb);
    c.DropFaintAlpha();
    ArtList list;
    list.Add("EnemyShot", std::move(c));
    return list;
}

namespace {
Canvas Canister() {
    Canvas c(32, 40);
    cairo_t* cr = c.Cr();
    RoundedRect(cr, 12, 1.5, 9, 6, 2); // cap
    FillLit(cr, pal::FoeMetal, 1.3);
    RoundedRect(cr, 4, 6, 24, 32, 6);
    FillLit(cr, Hex(0xE0442E), 1.8);
    RoundedRect(cr, 4.5, 17, 23, 9, 1);
    FillLit(cr, Hex(0x7CF25A), 1.0, 0.3);
    UseFace(cr, Face::SansBold, 8);
    CentredText(cr, "FUEL", 16, 24.5, pal::Ink);
    cairo_move_to(cr, 8, 10);
    cairo_line_to(cr, 8, 34);
    StrokeInk(cr, 1.2, pal::White, 0.3);
    Sheen(cr, 22, 11, 3, 4, 0.75);
    return c;
}

Canvas Marker() {
    // A little radio beacon tag with a dotted tether down to the canister's corner.
    Canvas c(100, 30);
    cairo_t* cr = c.Cr();
    cairo_move_to(cr, 62, 20);
    cairo_curve_to(cr, 80, 22, 90, 25, 99, 29.5);
    cairo_set_dash(cr, (const double[]){2.5, 2.5}, 2, 0);
    StrokeInk(cr, 1.4, pal::White, 0.85);
    cairo_set_dash(cr, nullptr, 0, 0);
    RoundedRect(cr, 4, 4, 60, 20, 7);
    FillLit(cr, Hex(0x1E2A3C), 1.5);
    Ellipse(cr, 14, 14, 4, 4);
    FillLit(cr, Hex(0x7CF25A), 1.0);
    UseFace(cr, Face::CondensedBold, 13);
    LeftText(cr, "FUEL", 22, 19, Hex(0xF4F8FF));
    c.DropFaintAlpha();
    return c;
}
} // namespace

ArtList MakeFuelList() {
    ArtList list;
    list.Add("FuelCanister", Canister());
    list.Add("FuelMarker", Marker());
    return list;
}

} // namespace tw::art
