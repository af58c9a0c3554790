// The sky: three clouds lit from the upper right, the sun's glow (drawn at (400, -40), its
// centre over the sun sphere at (560, 120)), the sun sphere itself and the star sparkle that
// the game tints and scales round its centre (20, 20).

#include "tools/assetgen/art/paint/Scatter.h"
#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/paint/Shapes.h"
#include "tools/assetgen/art/scenery/SceneryKit.h"

#include <cmath>

namespace tw::art {

namespace {
Canvas Cloud(int w, int h, uint32_t seed) {
    Canvas c(w, h);
    cairo_t* cr = c.Cr();
    Scatter s(seed);
    // Puffs along a flat base, biggest in the middle; the shaded underside is drawn first.
    std::vector<Pt> centres;
    std::vector<double> radii;
    for (int k = 0; k < 9; ++k) {
        const double t = (k + 0.5) / 9;
        const double r = h * (0.18 + 0.2 * std::sin(M_PI * t)) * s.Range(0.85, 1.1);
        // Centres span 0.12 * w to 0.88 * w. Each one is raised by 0.6 * r above the line at 0.72
        // * h, so the larger middle puffs stand highest and the top bulges.
        centres.push_back({w * (0.12 + 0.76 * t) + s.Range(-4, 4), h * 0.72 - r * 0.6 + s.Range(-3, 3)});
        radii.push_back(r);
    }
    // All shadows are drawn before any lit puff, so no shadow lands on a lit puff drawn earlier.
    // Each shadow is moved 2 px left and 3 px down.
    for (size_t k = 0; k < centres.size(); ++k) {
        Ellipse(cr, centres[k].X - 2, centres[k].Y + 3, radii[k], radii[k]);
        FillFlat(cr, Hex(0xA8BCD8));
    }
    // Lit puffs shrink to 92% and move 1 px right and 1 px up, leaving a shadowed rim at the lower
    // left. Their gradient runs from white at the upper right to blue-grey at the lower left.
    for (size_t k = 0; k < centres.size(); ++k) {
        const double r = radii[k] * 0.92;
        Ellipse(cr, centres[k].X + 1, centres[k].Y - 1, r, r);
        FillGradient(cr, centres[k].X + r, centres[k].Y - r, centres[k].X - r, centres[k].Y + r,
                     {{0, pal::White}, {0.6, Hex(0xF2F6FC)}, {1, Hex(0xCCD8EA)}});
    }
    c.DropFaintAlpha(3);
    return c;
}

// Twelve wedges lie pi/6 apart, each 0.1 rad wide and 158 px long from the centre (160, 160). The
// 0.13 rad offset keeps every wedge off the axes. The radial pattern fades each wedge from alpha
// 0.35 to nothing at its tip.
Canvas SunGlow() {
    Canvas c(320, 320);
    cairo_t* cr = c.Cr();
    for (int k = 0; k < 12; ++k) { // faint rays
        const double a = k * M_PI / 6 + 0.13;
        cairo_move_to(cr, 160, 160);
        cairo_line_to(cr, 160 + std::cos(a - 0.05) * 158, 160 + std::sin(a - 0.05) * 158);
        cairo_line_to(cr, 160 + std::cos(a + 0.05) * 158, 160 + std::sin(a + 0.05) * 158);
        cairo_close_path(cr);
        // A pattern is made and destroyed for each ray.
        cairo_pattern_t* p = cairo_pattern_create_radial(160, 160, 0, 160, 160, 158);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.9, 0.35);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 0.9, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // The two glows cover the rays: a wide faint one over the whole picture and a small bright
    // core.
    Glow(cr, 160, 160, 159, Hex(0xFFF4D0), 0.55);
    Glow(cr, 160, 160, 60, Hex(0xFFFFF0), 0.6);
    c.DropFaintAlpha(2);
    return c;
}

// A disc of radius 11.8 in a 26 px canvas leaves about 1.2 px clear on each side.
Canvas SunSphere() {
    Canvas c(26, 26);
    cairo_t* cr = c.Cr();
    Ellipse(cr, 13, 13, 11.8, 11.8);
    // The gradient's inner circle is set at (15, 11), right of and above the centre, so the white
    // highlight falls upper right. Its edge goes orange and slightly transparent.
    cairo_pattern_t* p = cairo_pattern_create_radial(15, 11, 1, 13, 13, 11.8);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 0.97, 0.8, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.85, 0.5, 0.9);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    return c;
}

// Each of the four spikes has its tip 19 px from (20, 20) at angle k * 90 degrees, and its base 2
// px either side of the centre, across the spike.
Canvas Star() {
    Canvas c(40, 40);
    cairo_t* cr = c.Cr();
    Glow(cr, 20, 20, 9, pal::White, 0.8);
    for (int k = 0; k < 4; ++k) { // four-pointed sparkle
        const double a = k * M_PI / 2;
        cairo_move_to(cr, 20 + std::cos(a) * 19, 20 + std::sin(a) * 19);
        cairo_line_to(cr, 20 + std::cos(a + M_PI / 2) * 2, 20 + std::sin(a + M_PI / 2) * 2);
        cairo_line_to(cr, 20 + std::cos(a - M_PI / 2) * 2, 20 + std::sin(a - M_PI / 2) * 2);
        cairo_close_path(cr);
        FillFlat(cr, pal::White, 0.85);
    }
    Ellipse(cr, 20, 20, 2.5, 2.5);
    FillFlat(cr, pal::White);
    c.DropFaintAlpha(3);
    return c;
}
} // namespace

// Each cloud has its own size and seed, so the three clouds differ.
void AddSkyObjects(ArtList& list) {
    list.Add("Cloud1.png", Cloud(200, 100, 0xC101));
    list.Add("Cloud2.png", Cloud(150, 80, 0xC102));
    list.Add("Cloud3.png", Cloud(250, 120, 0xC103));
    list.Add("Sun.png", SunGlow());
    list.Add("SunSphere.png", SunSphere());
    list.Add("Star.png", Star());
}

} // namespace tw::art
