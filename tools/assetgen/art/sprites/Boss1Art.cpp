// The first boss, 200 x 140, a hovering siege crab facing left. Only its top 80 rows can be
// hurt, so the glowing core sits on top of the carapace; the lower half holds the cannon,
// the claws and the lift jets. The 21 looping frames pulse the core, flicker the jets and
// turn the radar.

#include "tools/assetgen/art/Families.h"
#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/paint/Shapes.h"

#include <cmath>

namespace tw::art {

namespace {
void Jet(cairo_t* cr, double x, double y, double length) {
    Glow(cr, x, y + length * 0.5, length * 0.7, pal::FireOrange, 0.5);
    cairo_move_to(cr, x - 6, y);
    cairo_curve_to(cr, x - 5, y + length * 0.6, x, y + length, x, y + length);
    cairo_curve_to(cr, x, y + length, x + 5, y + length * 0.6, x + 6, y);
    cairo_close_path(cr);
    FillGradient(cr, 0, y, 0, y + length,
                 {{0, pal::FireCore}, {0.4, pal::FireYellow}, {1, pal::FireOrange, 0}});
}

void DrawBoss1(cairo_t* cr, double phase) {
    const double pulse = 0.5 + 0.5 * std::sin(2 * M_PI * phase);
    const double flicker = 16 + 5 * std::sin(2 * M_PI * phase * 3) + 3 * std::sin(2 * M_PI * phase * 7);
    Jet(cr, 70, 112, flicker);
    Jet(cr, 140, 112, flicker * 0.9);
    // Far claw, hull, cannon, near claw.
    Limb(cr, {60, 92}, {30, 104}, 7, 6);
    FillLit(cr, pal::FoeDark, 1.5);
    SmoothClosed(cr, {{20, 70},
                      {40, 34},
                      {90, 14},
                      {150, 16},
                      {188, 44},
                      {194, 80},
                      {176, 110},
                      {120, 118},
                      {60, 114},
                      {28, 98}});
    FillLit(cr, pal::FoeHull, 2.0);
    SmoothClosed(cr, {{40, 80}, {80, 70}, {150, 72}, {180, 86}, {160, 106}, {90, 110}, {50, 100}});
    FillLit(cr, pal::FoeDark, 1.4);
    for (int k = 0; k < 5; ++k) { // carapace plates
        cairo_move_to(cr, 60 + k * 24, 22 + (k == 0 ? 10 : 0));
        cairo_curve_to(cr, 56 + k * 24, 40, 56 + k * 24, 56, 60 + k * 24, 70);
    }
    StrokeInk(cr, 1.4, pal::Ink, 0.5);
    RoundedRect(cr, 4, 86, 52, 12, 5); // main cannon
    FillLit(cr, pal::FoeMetal, 1.5);
    RoundedRect(cr, 2, 84, 10, 16, 3);
    FillLit(cr, Darker(pal::FoeMetal, 0.2), 1.3);
    Lamp(cr, 8, 92, 3, Hex(0x5AFF7A), pulse);
    Limb(cr, {70, 100}, {26, 118}, 8, 7);
    FillLit(cr, pal::FoeHull, 1.6);
    Polygon(cr, {{28, 110}, {8, 112}, {14, 120}, {8, 128}, {30, 126}});
    FillLit(cr, pal::FoeMetal, 1.4);
    // The core: the weak point, on top.
    Ellipse(cr, 110, 30, 30, 20);
    FillLit(cr, Darker(pal::FoeMetal, 0.3), 1.8);
    Glow(cr, 110, 28, 30 + 8 * pulse, pal::FoeLight, 0.55 + 0.3 * pulse);
    Ellipse(cr, 110, 28, 20, 13);
    FillGradient(cr, 130, 15, 90, 41,
                 {{0, pal::FireCore},
                  {0.35, Mix(pal::FoeLight, pal::FireYellow, pulse * 0.5)},
                  {1, Darker(pal::FoeLight, 0.4)}});
    Sheen(cr, 118, 21, 7, 4, 0.9);
    // Radar mast turning (its dish foreshortens).
    const double turn = std::cos(2 * M_PI * phase);
    cairo_move_to(cr, 160, 30);
    cairo_line_to(cr, 164, 8);
    StrokeInk(cr, 2.5, pal::FoeMetal);
    Ellipse(cr, 164, 8, 2 + 7 * std::abs(turn), 3.5);
    FillLit(cr, turn > 0 ? pal::FoeMetal : Darker(pal::FoeMetal, 0.3), 1.2);
    for (int k = 0; k < 3; ++k)
        Lamp(cr, 50 + k * 14, 58 - k * 8, 2.4, pal::FoeGlow, (k == int(phase * 3)) ? 1.0 : 0.25);
}
} // namespace

ArtList MakeBoss1List() {
    ArtList list;
    list.AddFrames("Boss1", 21, 200, 140, [](cairo_t* cr, int i) { DrawBoss1(cr, LoopPhase(i, 21)); });
    return list;
}

} // namespace tw::art
