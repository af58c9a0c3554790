// The HUD: the panel drawn at (10, 430), the fuel gauge stretched over (69, 427)-(102, 458),
// and the life icon at (111, 426). The three HUD numbers are centred at x 33, 86 and 130 on
// the row y 461..473, so the panel leaves a dark slot under each of them.

#include "tools/assetgen/art/Families.h"
#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/paint/Shapes.h"

namespace tw::art {

namespace {
Canvas FuelGauge() {
    // The game darkens and fades the top of this picture as the tank empties.
    Canvas c(33, 31);
    cairo_t* cr = c.Cr();
    RoundedRect(cr, 3.5, 2, 26, 27, 5);
    FillLit(cr, Hex(0x2E3A48), 1.5);
    RoundedRect(cr, 7, 4.5, 19, 22, 3);
    FillGradient(cr, 0, 4, 0, 27, {{0.0, Hex(0xBFFF73)}, {0.5, Hex(0x4CD940)}, {1.0, Hex(0xF2B226)}});
    for (int i = 1; i < 5; ++i) { // level marks
        cairo_move_to(cr, 7, 4.5 + i * 4.4);
        cairo_line_to(cr, 12, 4.5 + i * 4.4);
    }
    StrokeInk(cr, 1.0, pal::Ink, 0.6);
    Sheen(cr, 21, 9, 3, 5, 0.6);
    return c;
}

Canvas LifeIcon() {
    // Ridu's head in profile: helmet dome, cyan visor, orange crest.
    Canvas c(32, 30);
    cairo_t* cr = c.Cr();
    SmoothClosed(cr, {{4, 22}, {6, 9}, {16, 3}, {26, 7}, {29, 17}, {24, 26}, {10, 27}});
    FillLit(cr, pal::RiduHull, 1.6);
    SmoothClosed(cr, {{15, 11}, {27, 10}, {28, 17}, {16, 18}});
    FillLit(cr, pal::RiduCanopy, 1.2);
    Polygon(cr, {{5, 10}, {13, 3}, {17, 5}, {9, 13}});
    FillLit(cr, pal::RiduTrim, 1.2);
    Sheen(cr, 23, 12, 3, 2, 0.8);
    return c;
}

Canvas Panel() {
    Canvas c(150, 46);
    cairo_t* cr = c.Cr();
    RoundedRect(cr, 2, 2, 146, 42, 9);
    FillGradient(cr, 0, 2, 0, 44, {{0, Hex(0x5C6B80), 0.92}, {1, Hex(0x1F2433), 0.92}});
    RoundedRect(cr, 2, 2, 146, 42, 9);
    StrokeInk(cr, 2);
    RoundedRect(cr, 4, 4, 142, 38, 7);
    StrokeInk(cr, 1, pal::White, 0.25);
    // Number slots under the shield emblem, the gauge and the life icon.
    const double slotCentres[] = {23, 76, 120};
    for (double x : slotCentres) {
        RoundedRect(cr, x - 20, 29, 40, 14, 4);
        FillFlat(cr, Hex(0x0A0C14), 0.85);
    }
    // Shield emblem.
    SmoothClosed(cr, {{13, 6}, {23, 3}, {33, 6}, {31, 18}, {23, 26}, {15, 18}});
    FillLit(cr, Hex(0x2EC8E8), 1.4);
    cairo_move_to(cr, 23, 6);
    cairo_line_to(cr, 23, 22);
    StrokeInk(cr, 1.2, pal::White, 0.5);
    Sheen(cr, 28, 9, 3, 3, 0.7);
    // Rivets.
    for (Pt p : {Pt{7, 8}, Pt{143, 8}, Pt{47, 8}, Pt{100, 8}}) {
        Ellipse(cr, p.X, p.Y, 1.6, 1.6);
        FillFlat(cr, Hex(0x9AA6B4));
    }
    return c;
}
} // namespace

ArtList MakeDisplayList() {
    ArtList list;
    list.Add("FuelGauge", FuelGauge());
    list.Add("LifeIcon", LifeIcon());
    list.Add("HudPanel", Panel());
    return list;
}

} // namespace tw::art
