// The saucer ("Ovni"), 64 x 32, in two liveries: 0-20 the space craft ("Cosmo"), 21-40 the
// one seen over the Earth ("Land"). The rim lights run round the disc, one light-step per
// frame, so a loop shows them circling.

#include "tools/assetgen/art/Families.h"
#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/paint/Shapes.h"

#include <cmath>

namespace tw::art {

namespace {
struct Livery {
    Rgb Hull, Dome, Lights;
};

void DrawSaucer(cairo_t* cr, const Livery& l, double phase) {
    const double cx = 32, cy = 19;
    Glow(cr, cx, cy + 9, 14, l.Lights, 0.35); // tractor glow under the disc
    Ellipse(cr, cx, cy - 4, 13, 10);          // dome
    FillLit(cr, l.Dome, 1.4, 0.45);
    Sheen(cr, cx + 5, cy - 9, 4, 2.5, 0.9);
    Ellipse(cr, cx, cy + 1, 30, 8); // disc
    FillLit(cr, l.Hull, 1.6);
    Ellipse(cr, cx, cy + 4, 17, 3.5); // underside ring
    FillLit(cr, Darker(l.Hull, 0.35), 1.0);
    // Eight lights on the rim, the front ones drawn; the chase moves one step per frame.
    for (int k = 0; k < 8; ++k) {
        const double a = 2 * M_PI * (k / 8.0 + phase / 8.0);
        const double depth = std::sin(a);
        if (depth < -0.15) continue;
        const double x = cx + std::cos(a) * 26, y = cy + 2 + depth * 4;
        const bool lit = (k % 2) == 0;
        Lamp(cr, x, y, 1.8 + depth * 0.6, l.Lights, lit ? 1.0 : 0.25);
    }
}
} // namespace

ArtList MakeOvniList() {
    ArtList list;
    const Livery cosmo{Hex(0xA8ACC0), Hex(0x5AE0FF), Hex(0x9CFF6A)};
    const Livery land{pal::FoeHull, Hex(0xFF7A9A), pal::FoeGlow};
    list.AddFrames("Cosmo", 21, 64, 32, [&](cairo_t* cr, int i) { DrawSaucer(cr, cosmo, i * 2.0 / 21 * 4); });
    list.AddFrames("Land", 20, 64, 32, [&](cairo_t* cr, int i) { DrawSaucer(cr, land, i * 2.0 / 20 * 4); });
    return list;
}

} // namespace tw::art
