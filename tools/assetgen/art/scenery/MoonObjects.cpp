// The moon's landscape: boulders, crater-rim hills and the great far mountain, grey under a
// black sky with hard black shadows.

#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/paint/Shapes.h"
#include "tools/assetgen/art/scenery/SceneryKit.h"

#include <cmath>

namespace tw::art {

namespace {
// A mountain standing on the middle row: a range picture set on the upper half, with its
// shadow thrown below.
Canvas StandingMountain(int w, int h, uint32_t seed) {
    Canvas c = GroundedCanvas(w, h, w * 0.45, h * 0.3, 0.6);
    cairo_t* cr = c.Cr();
    const Canvas ridge = Range(w, h / 2, seed, pal::Moon, pal::MoonDark, -1);
    cairo_set_source_surface(cr, ridge.Surface(), 0, 0);
    cairo_paint(cr);
    return c;
}

Canvas CraterHill() {
    Canvas c = GroundedCanvas(160, 120, 70, 36, 0.6);
    cairo_t* cr = c.Cr();
    const double base = 60;
    SmoothClosed(cr, {{12, base}, {32, 34}, {60, 22}, {100, 22}, {128, 34}, {148, base}});
    FillLit(cr, pal::Moon, 1.5, 0.45);
    Ellipse(cr, 80, 30, 40, 8); // the crater's mouth on top
    FillGradient(cr, 120, 22, 40, 38, {{0, pal::MoonDark}, {1, Darker(pal::MoonDark, 0.5)}});
    Ellipse(cr, 80, 30, 40, 8);
    StrokeInk(cr, 1.6, pal::MoonLight, 0.9);
    return c;
}
} // namespace

void AddMoonObjects(ArtList& list) {
    list.Add("Luna_Stone.png", RockPicture(60, 50, 0x1C51, pal::Moon, 0.6));
    list.Add("Luna_Mountain.png", CraterHill());
    list.Add("Luna_Moutain2.png", StandingMountain(400, 240, 0x1C52));
}

} // namespace tw::art
