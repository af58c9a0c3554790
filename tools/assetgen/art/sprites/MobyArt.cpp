// The sea creature ("Moby"), 100 x 60, a armoured flying fish facing left. "Water" 0-16: it
// bursts from the sea, streams of water pouring off it and thinning out; 17 doubles as its
// shape under the water. "Dry" 17-30: in the air, the wing fins beat and the tail sweeps.

#include "tools/assetgen/art/Families.h"
#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/paint/Shapes.h"
#include "tools/assetgen/art/sprites/RiduModel.h"

#include <cmath>

namespace tw::art {

namespace {
void DrawMoby(cairo_t* cr, double beat, double wet) {
    const double wing = std::sin(2 * M_PI * beat);
    const double tail = 5 * std::sin(2 * M_PI * beat + 1.2);
    // Far fin, tail, body, near fin.
    Polygon(cr, {{44, 28}, {60, 12 - wing * 8}, {70, 14 - wing * 8}, {58, 28}});
    FillLit(cr, Darker(Hex(0x2E8C9A), 0.3), 1.3);
    Polygon(cr, {{82, 30}, {98, 16 + tail}, {94, 30 + tail * 0.3}, {98, 44 + tail}});
    FillLit(cr, Hex(0x2E8C9A), 1.4);
    SmoothClosed(cr, {{4, 32}, {14, 22}, {40, 18}, {70, 22}, {86, 30}, {70, 38}, {40, 42}, {14, 40}});
    FillLit(cr, Hex(0x3AA6B4), 1.7);
    SmoothClosed(cr, {{8, 35}, {30, 37}, {60, 37}, {80, 32}, {70, 39}, {40, 42}, {14, 40}}); // pale belly
    FillSoft(cr, Hex(0xD8EEF0), 0.2);
    for (int k = 0; k < 4; ++k) { // armour bands
        cairo_move_to(cr, 26 + k * 12, 20);
        cairo_curve_to(cr, 24 + k * 12, 28, 24 + k * 12, 34, 26 + k * 12, 41);
    }
    StrokeInk(cr, 1.2, pal::Ink, 0.5);
    cairo_move_to(cr, 6, 34); // mouth
    cairo_line_to(cr, 16, 35);
    StrokeInk(cr, 1.4);
    Lamp(cr, 15, 28, 2.4, pal::FoeLight, 0.9);
    Polygon(cr, {{36, 32}, {52, 48 + wing * 8}, {62, 47 + wing * 8}, {50, 32}});
    FillLit(cr, Hex(0x2E8C9A), 1.3);
    if (wet <= 0) return;
    // Water running off the back and dripping from the fins and tail.
    for (int k = 0; k < 6; ++k) {
        const double x = 20 + k * 12, len = (7 + (k % 3) * 4) * wet;
        cairo_move_to(cr, x, 24);
        cairo_curve_to(cr, x + 2, 30, x + 1, 36 + len * 0.5, x + 1.5, 38 + len);
        StrokeInk(cr, 2.2 * wet + 0.6, Hex(0xE8F8FF), 0.85);
        Ellipse(cr, x + 1.5, 41 + len + 4 * (1 - wet), 1.6, 2.2);
        FillFlat(cr, Hex(0xE8F8FF), 0.9 * wet);
    }
}
} // namespace

ArtList MakeMobyList() {
    ArtList list;
    list.AddFrames("Surface", 17, 100, 60,
                   [](cairo_t* cr, int i) { DrawMoby(cr, i * 0.06, 1 - Progress(i, 17) * 0.85); });
    list.AddFrames("Fly", 14, 100, 60, [](cairo_t* cr, int i) { DrawMoby(cr, LoopPhase(i, 14), 0); });
    return list;
}

} // namespace tw::art
