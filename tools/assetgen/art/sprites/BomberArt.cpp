// Bombers, 80 x 40, flying right to left (nose on the left), 21 looping frames each:
// "A" (0-20) the space bomber of the Moon with twin plasma thrusters, "B" (21-41) the heavy
// "Magno" with its spinning magnet drum, "C" (42-62) the Earth's propeller bomber.

#include "tools/assetgen/art/Families.h"
#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/paint/Shapes.h"

#include <cmath>

namespace tw::art {

namespace {
void Exhaust(cairo_t* cr, double x, double y, double length, double width, Rgb c) {
    Glow(cr, x + length * 0.4, y, length * 0.6, c, 0.6);
    cairo_move_to(cr, x, y - width);
    cairo_curve_to(cr, x + length * 0.5, y - width, x + length, y, x + length, y);
    cairo_curve_to(cr, x + length, y, x + length * 0.5, y + width, x, y + width);
    cairo_close_path(cr);
    FillGradient(cr, x, 0, x + length, 0, {{0, pal::White}, {0.4, c, 0.9}, {1, c, 0}});
}

void SpaceBomber(cairo_t* cr, double phase) {
    const double flicker = 14 + 4 * std::sin(2 * M_PI * phase * 3);
    Exhaust(cr, 62, 15, flicker, 3, pal::Energy);
    Exhaust(cr, 62, 27, flicker * 0.9, 3, pal::Energy);
    SmoothClosed(cr, {{3, 22}, {14, 14}, {36, 9}, {62, 10}, {66, 21}, {62, 32}, {36, 32}, {14, 29}});
    FillLit(cr, Hex(0x9AA0B8), 1.6);
    Polygon(cr, {{30, 12}, {52, 3.5}, {62, 4.5}, {56, 13}}); // upper wing
    FillLit(cr, pal::FoeHull, 1.3);
    Polygon(cr, {{30, 29}, {52, 36.5}, {62, 35.5}, {56, 28}}); // lower wing
    FillLit(cr, pal::FoeDark, 1.3);
    SmoothClosed(cr, {{12, 18}, {22, 14}, {28, 17}, {20, 21}});
    FillLit(cr, Hex(0xFF5A7A), 1.1, 0.45);
    Lamp(cr, 58, 5, 1.8, pal::FoeLight, phase < 0.5 ? 1 : 0.2);
}

void MagnoBomber(cairo_t* cr, double phase) {
    // The drum under the hull spins: its stripes move one stripe-width per loop.
    SmoothClosed(cr, {{4, 17}, {16, 8}, {50, 6}, {72, 10}, {76, 19}, {70, 25}, {20, 26}});
    FillLit(cr, pal::FoeHull, 1.6);
    RoundedRect(cr, 22, 22, 40, 14, 7);
    FillLit(cr, Hex(0xC84030), 1.5);
    cairo_save(cr);
    RoundedRect(cr, 22, 22, 40, 14, 7);
    cairo_clip(cr);
    for (int k = -1; k < 6; ++k) {
        const double x = 22 + (k + phase) * 8;
        cairo_move_to(cr, x, 22);
        cairo_line_to(cr, x + 3, 36);
    }
    StrokeInk(cr, 2.4, Hex(0xF0E0D0), 0.8);
    cairo_restore(cr);
    for (int k = 0; k < 3; ++k) { // field sparks round the drum
        const double a = 2 * M_PI * (phase + k / 3.0);
        Lamp(cr, 42 + std::cos(a) * 24, 29 + std::sin(a) * 6, 1.5, pal::Energy, 0.8);
    }
    SmoothClosed(cr, {{10, 14}, {20, 10}, {28, 12}, {18, 17}});
    FillLit(cr, pal::FoeGlow, 1.1, 0.45);
    Polygon(cr, {{60, 9}, {70, 2.5}, {76.5, 3.5}, {74, 11}});
    FillLit(cr, pal::FoeDark, 1.3);
}

void Propeller(cairo_t* cr, double x, double y, double phase) {
    // Two blades seen edge-on, foreshortened as they turn, over a faint disc.
    Ellipse(cr, x, y, 2.5, 11);
    FillFlat(cr, pal::White, 0.18);
    for (int b = 0; b < 2; ++b) {
        const double a = 2 * M_PI * (phase * 2 + b * 0.5);
        const double tip = 10 * std::cos(a);
        Limb(cr, {x, y}, {x + 0.8 * std::sin(a), y + tip}, 1.8, 1.2);
        FillFlat(cr, Hex(0x3A3030), 0.9);
    }
    Ellipse(cr, x, y, 2.4, 2.4);
    FillLit(cr, pal::FoeMetal, 1.0);
}

void PropBomber(cairo_t* cr, double phase) {
    SmoothClosed(cr, {{8, 20}, {18, 12}, {50, 11}, {70, 13}, {76, 9}, {77, 24}, {56, 28}, {18, 29}});
    FillLit(cr, Hex(0x6F7F4A), 1.6);
    Polygon(cr, {{68, 13}, {73, 2.5}, {77, 3.5}, {76.5, 14}}); // tail fin
    FillLit(cr, Hex(0x55643A), 1.3);
    RoundedRect(cr, 26, 22, 30, 6, 3); // wing seen from the side, with its engine pod
    FillLit(cr, Hex(0x55643A), 1.3);
    RoundedRect(cr, 28, 16, 14, 9, 4);
    FillLit(cr, pal::FoeMetal, 1.2);
    SmoothClosed(cr, {{16, 15}, {26, 12}, {32, 14}, {24, 18}});
    FillLit(cr, Hex(0x9FE0FF), 1.1, 0.45);
    for (int k = 0; k < 3; ++k) { // bomb bay
        Ellipse(cr, 44 + k * 6, 30, 2.5, 3);
        FillLit(cr, pal::Ink, 0.8);
    }
    Propeller(cr, 27, 20.5, phase);
    Propeller(cr, 7, 20, phase + 0.25);
}
} // namespace

ArtList MakeBomberList() {
    ArtList list;
    list.AddFrames("BomberA", 21, 80, 40, [](cairo_t* cr, int i) { SpaceBomber(cr, LoopPhase(i, 21)); });
    list.AddFrames("BomberB", 21, 80, 40, [](cairo_t* cr, int i) { MagnoBomber(cr, LoopPhase(i, 21)); });
    list.AddFrames("BomberC", 21, 80, 40, [](cairo_t* cr, int i) { PropBomber(cr, LoopPhase(i, 21)); });
    return list;
}

} // namespace tw::art
