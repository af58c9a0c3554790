// The final boss, 220 x 180, a fortress ship facing left, with its twin guns on the left
// edge (rows 61-75 and 146-160, where its horizontal shots appear) and a great eye in the
// middle from which its rings of shots spread. Its escort ships, 100 x 60, dock over its upper
// and lower decks (60 px in, 120 px above and 40 px below its base): "Down" 21-31 is the lower
// ship, "Up" 32-42 the upper one, each an 11-frame loop of engines and turret lights.

#include "tools/assetgen/art/Families.h"
#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/paint/Shapes.h"

#include <cmath>

namespace tw::art {

namespace {
void Gun(cairo_t* cr, double y, double pulse) {
    RoundedRect(cr, 2, y - 6, 46, 12, 5);
    FillLit(cr, pal::FoeMetal, 1.5);
    RoundedRect(cr, 36, y - 9, 22, 18, 5);
    FillLit(cr, pal::FoeDark, 1.4);
    Lamp(cr, 6, y, 3.2, Hex(0xFFFFFF), pulse);
}

void DrawFortress(cairo_t* cr, double phase) {
    const double pulse = 0.5 + 0.5 * std::sin(2 * M_PI * phase);
    for (int k = 0; k < 3; ++k) { // engine glow at the stern
        const double y = 60 + k * 30, len = 14 + 4 * std::sin(2 * M_PI * (phase * 2 + k / 3.0));
        Glow(cr, 206, y, len, pal::Energy, 0.7);
    }
    SmoothClosed(
        cr,
        {{30, 90}, {50, 40}, {110, 24}, {190, 30}, {212, 60}, {214, 120}, {190, 150}, {110, 158}, {50, 142}});
    FillLit(cr, Hex(0x4A3A78), 2.2);
    // Decks where the escorts dock.
    RoundedRect(cr, 70, 14, 100, 22, 8);
    FillLit(cr, pal::FoeDark, 1.5);
    RoundedRect(cr, 70, 146, 100, 22, 8);
    FillLit(cr, pal::FoeDark, 1.5);
    for (int k = 0; k < 6; ++k) { // hull ribs
        cairo_move_to(cr, 80 + k * 20, 40);
        cairo_curve_to(cr, 74 + k * 20, 70, 74 + k * 20, 110, 80 + k * 20, 144);
    }
    StrokeInk(cr, 1.4, pal::Ink, 0.45);
    Gun(cr, 68, pulse);
    Gun(cr, 153, 1 - pulse);
    // The eye.
    Ellipse(cr, 100, 92, 30, 26);
    FillLit(cr, pal::FoeMetal, 2.0);
    Glow(cr, 100, 92, 34 + 10 * pulse, Hex(0x3A7BFF), 0.6);
    Ellipse(cr, 100, 92, 21, 18);
    FillGradient(cr, 120, 74, 80, 110, {{0, pal::White}, {0.3, Hex(0x8FD8FF)}, {1, Hex(0x1A3C9A)}});
    Ellipse(cr, 94 + 3 * std::sin(2 * M_PI * phase), 92, 6, 10);
    FillFlat(cr, pal::Ink);
    Sheen(cr, 108, 84, 6, 4, 0.85);
    for (int k = 0; k < 4; ++k)
        Lamp(cr, 140 + k * 16, 92, 2.4, pal::FoeLight, (k == int(phase * 4)) ? 1 : 0.2);
}

// An escort ship; the lower one is the upper one mirrored, its turret beneath.
void DrawEscort(cairo_t* cr, double phase, bool upper) {
    if (!upper) {
        cairo_translate(cr, 0, 60);
        cairo_scale(cr, 1, -1);
    }
    const double flame = 10 + 4 * std::sin(2 * M_PI * phase * 2);
    Glow(cr, 92, 34, flame, pal::Energy, 0.8);
    SmoothClosed(cr, {{4, 36}, {20, 26}, {60, 22}, {90, 26}, {94, 36}, {86, 46}, {40, 48}, {14, 44}});
    FillLit(cr, pal::FoeHull, 1.7);
    Polygon(cr, {{50, 44}, {72, 56}, {86, 56}, {76, 44}});
    FillLit(cr, pal::FoeDark, 1.3);
    SmoothClosed(cr, {{14, 32}, {26, 27}, {34, 30}, {24, 35}});
    FillLit(cr, Hex(0xFF5A7A), 1.1, 0.45);
    // Turret on the outer side, swinging a little.
    const double swing = -8 * std::sin(2 * M_PI * phase);
    Ellipse(cr, 56, 21, 10, 7);
    FillLit(cr, pal::FoeMetal, 1.4);
    Limb(cr, {52, 19}, Polar({52, 19}, 18, 180 + swing), 2.6, 2.2);
    FillLit(cr, Darker(pal::FoeMetal, 0.2), 1.2);
    Lamp(cr, 56, 20, 2.2, pal::FoeLight, 0.5 + 0.5 * std::cos(2 * M_PI * phase));
}
} // namespace

ArtList MakeFinalBossList() {
    ArtList list;
    list.AddFrames("Fortress", 21, 220, 180, [](cairo_t* cr, int i) { DrawFortress(cr, LoopPhase(i, 21)); });
    list.AddFrames("EscortLow", 11, 100, 60,
                   [](cairo_t* cr, int i) { DrawEscort(cr, LoopPhase(i, 11), false); });
    list.AddFrames("EscortHigh", 11, 100, 60,
                   [](cairo_t* cr, int i) { DrawEscort(cr, LoopPhase(i, 11), true); });
    return list;
}

} // namespace tw::art
