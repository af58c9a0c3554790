// The phantom ("Shadow"), 64 x 64: a hooded wraith of smoke with two yellow eyes. The game
// fades it in over frames 0-20 and out over 20-0, so the frames show it gathering itself from
// loose wisps into its full shape while its ragged hem ripples.

#include "tools/assetgen/art/Families.h"
#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/paint/Shapes.h"
#include "tools/assetgen/art/sprites/RiduModel.h"

#include <cmath>

namespace tw::art {

namespace {
void DrawPhantom(cairo_t* cr, int frame) {
    const double t = Progress(frame, 21);
    const double form = SmoothStep(t);
    const double cx = 32, cy = 30;
    // Wisps spiralling in: far out at first, gone once the body has formed.
    for (int k = 0; k < 6; ++k) {
        const double a = k * M_PI / 3 + t * 3.0;
        const double d = 18 * (1 - form) + 4;
        const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d * 0.8;
        Glow(cr, x, y, 9 - 4 * form, Hex(0x5A3C8C), 0.8 * (1 - form * 0.8));
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 0.55 + 0.45 * form, 0.55 + 0.45 * form);
    // The cloak: hood on top, ragged hem rippling along the bottom.
    std::vector<Pt> cloak = {{-4, -26}, {8, -25}, {17, -14}, {20, 2}, {24, 18}};
    for (int k = 0; k <= 6; ++k) {
        const double x = 24 - k * 8;
        const double y = 24 + (k % 2 ? -6 : 2) + 3 * std::sin(t * 9 + k);
        cloak.push_back({x, y});
    }
    cloak.push_back({-22, 4});
    cloak.push_back({-17, -14});
    SmoothClosed(cr, cloak);
    FillLit(cr, Hex(0x3B2A5E), 1.6, 0.45);
    // The dark face inside the hood.
    SmoothClosed(cr, {{-10, -14}, {4, -17}, {12, -8}, {10, 4}, {-6, 6}, {-13, -4}});
    FillFlat(cr, Hex(0x0C0816));
    cairo_restore(cr);
    const double eyes = SmoothStep((t - 0.4) / 0.6);
    Lamp(cr, cx - 5, cy - 5, 2.6, pal::FoeGlow, eyes);
    Lamp(cr, cx + 5, cy - 5, 2.6, pal::FoeGlow, eyes);
}
} // namespace

ArtList MakeShadowList() {
    ArtList list;
    list.AddFrames("Phantom", 21, 64, 64, DrawPhantom);
    return list;
}

} // namespace tw::art
