// The land trap, 50 x 40: a spring-loaded snapper that hops along the ground. Its 21 looping
// frames snap the toothed jaws shut and open them again while the spring below compresses
// and the warning light blinks.

#include "tools/assetgen/art/Families.h"
#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/paint/Shapes.h"

#include <cmath>

namespace tw::art {

namespace {
void Jaw(cairo_t* cr, double cx, double hingeY, double angle, bool upper) {
    cairo_save(cr);
    // Hinged at the back (right) end; the mirror makes the upper jaw open upwards.
    cairo_translate(cr, cx + 17, hingeY);
    cairo_scale(cr, 1, upper ? -1 : 1);
    cairo_rotate(cr, -angle);
    std::vector<Pt> jaw = {{-34, 0}, {-34, 6}, {0, 6}, {0, 0}};
    for (int k = 0; k < 6; ++k) { // teeth along the biting edge
        const double x = -2 - k * 6;
        jaw.push_back({x - 1.5, 0});
        jaw.push_back({x - 3, -4});
        jaw.push_back({x - 4.5, 0});
    }
    Polygon(cr, jaw);
    FillLit(cr, upper ? pal::FoeMetal : Darker(pal::FoeMetal, 0.15), 1.2);
    cairo_restore(cr);
}

void DrawTrap(cairo_t* cr, int frame) {
    const double phase = LoopPhase(frame, 21);
    const double open = 0.5 * (1 - std::cos(2 * M_PI * phase)); // 0 shut, 1 wide open
    const double cx = 25;
    // The spring: a coil squeezed while the jaws are shut.
    const double coilTop = 26 - 4 * (1 - open), coilBottom = 35.5;
    cairo_move_to(cr, cx - 7, coilBottom);
    for (int k = 0; k <= 8; ++k) {
        const double y = coilBottom - (coilBottom - coilTop) * k / 8.0;
        cairo_line_to(cr, cx + (k % 2 ? 7 : -7), y);
    }
    StrokeInk(cr, 2.2, pal::FoeMetal);
    RoundedRect(cr, cx - 12, 34, 24, 4, 2);
    FillLit(cr, pal::FoeDark, 1.2);
    // Body between the jaws, then the two jaws about their hinges.
    RoundedRect(cr, cx - 16, coilTop - 8, 32, 10, 4);
    FillLit(cr, pal::FoeHull, 1.5);
    // Wide open, the jaws still clear the picture's edges.
    const double hinge = coilTop - 8, gape = 0.32 * open;
    Jaw(cr, cx, hinge, gape, false);
    Jaw(cr, cx, hinge, gape, true);
    Lamp(cr, cx, coilTop - 3, 3, pal::FoeLight, phase < 0.5 ? 1.0 : 0.2);
}
} // namespace

ArtList MakeLandTrapList() {
    ArtList list;
    list.AddFrames("LandTrap", 21, 50, 40, DrawTrap);
    return list;
}

} // namespace tw::art
