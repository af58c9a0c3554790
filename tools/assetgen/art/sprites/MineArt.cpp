// The land mine, 50 x 50, drawn half sunk into the ground (the game lowers it 25 px). Frame 0
// is the dormant dome; 1-10 unfold it (armour petals open, spikes slide out, the eye wakes);
// 11-20 are a pulse that the game plays back and forth, so the eye and the spikes throb.

#include "tools/assetgen/art/Families.h"
#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/paint/Shapes.h"
#include "tools/assetgen/art/sprites/RiduModel.h"

#include <cmath>

namespace tw::art {

namespace {
void DrawMine(cairo_t* cr, int frame) {
    const double unfold = SmoothStep(frame / 10.0);
    const double pulse = frame > 10 ? (frame - 10) / 10.0 : 0.0;
    const double cx = 25, cy = 27;
    // Spikes all round, longer as the mine opens and as it throbs.
    const double spike = 9 * unfold + 2 * pulse;
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4 + M_PI / 8;
        if (spike < 0.5) break;
        const Pt base = Polar({cx, cy}, 11, a * 180 / M_PI),
                 tip = Polar({cx, cy}, 11 + spike, a * 180 / M_PI);
        Limb(cr, base, tip, 2.6, 0.8);
        FillLit(cr, pal::FoeMetal, 1.1);
    }
    Ellipse(cr, cx, cy, 14, 14);
    FillLit(cr, pal::FoeHull, 1.6);
    // Four armour petals that swing open.
    for (int k = 0; k < 4; ++k) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, k * M_PI / 2 - M_PI / 4);
        const double open = 0.55 * unfold;
        cairo_rotate(cr, open);
        SmoothClosed(cr, {{2, -15}, {11, -11}, {15, -2}, {6, -4}});
        FillLit(cr, pal::FoeDark, 1.2);
        cairo_restore(cr);
    }
    cairo_arc(cr, cx, cy, 14, M_PI * 0.1, M_PI * 0.9);
    StrokeInk(cr, 2.4, pal::FoeGlow, 0.4 + 0.5 * unfold);
    Lamp(cr, cx, cy - 1, 4.2 + pulse, pal::FoeLight, 0.15 + 0.55 * unfold + 0.3 * pulse);
}
} // namespace

ArtList MakeMineList() {
    ArtList list;
    list.AddFrames("Mine", 21, 50, 50, DrawMine);
    return list;
}

} // namespace tw::art
