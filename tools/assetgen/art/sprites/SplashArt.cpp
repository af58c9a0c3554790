// The water splash, 150 x 140, centred on x 75 with the water surface at y 100. The game
// tints it blue and half transparent, so it is drawn in whites and pale blues: a crown and a
// column rise, throw droplets, fall back, and leave rings spreading on the surface.

#include "tools/assetgen/art/Families.h"
#include "tools/assetgen/art/paint/Scatter.h"
#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/paint/Shapes.h"

#include <cmath>
#include <vector>

namespace tw::art {

namespace {
constexpr double Surface = 100, Centre = 75;

struct Drop {
    double Vx, Vy, Size;
};

void DrawSplash(cairo_t* cr, const std::vector<Drop>& drops, int frame) {
    const double t = frame / 24.0;
    const Rgb water = Hex(0xDDEEFF), shade = Hex(0x9FC4EE);
    // The column: up fast, then sinking back.
    const double rise = std::sin(std::min(t / 0.7, 1.0) * M_PI);
    const double height = 88 * rise, width = 9 + 10 * t;
    if (height > 2) {
        cairo_move_to(cr, Centre - width, Surface);
        cairo_curve_to(cr, Centre - width * 0.5, Surface - height * 0.5, Centre - 4, Surface - height, Centre,
                       Surface - height);
        cairo_curve_to(cr, Centre + 4, Surface - height, Centre + width * 0.5, Surface - height * 0.5,
                       Centre + width, Surface);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(Centre + width, 0, Centre - width, 0);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 1, shade.R, shade.G, shade.B, 0.9);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // The crown: a ring of spikes round the column's foot, tallest early on.
    const double crown = std::sin(std::min(t / 0.45, 1.0) * M_PI) * 30;
    if (crown > 1)
        for (int k = -3; k <= 3; ++k) {
            const double x = Centre + k * 10 * (1 + t), lean = k * 4.0;
            const double h = crown * (1 - std::abs(k) * 0.12);
            cairo_move_to(cr, x - 5, Surface);
            cairo_curve_to(cr, x - 3, Surface - h * 0.6, x + lean - 1, Surface - h, x + lean, Surface - h);
            cairo_curve_to(cr, x + lean + 1, Surface - h, x + 3, Surface - h * 0.6, x + 5, Surface);
            cairo_close_path(cr);
            FillFlat(cr, water, 0.9);
        }
    // Droplets thrown up and falling under gravity.
    for (const Drop& d : drops) {
        const double x = Centre + d.Vx * t * 60, y = Surface - 70 * rise * 0.5 - d.Vy * t * 60 + 160 * t * t;
        if (y > Surface + 4 || t < 0.12) continue;
        Ellipse(cr, x, y, d.Size, d.Size * 1.25);
        FillFlat(cr, water, 0.95);
        Sheen(cr, x + d.Size * 0.3, y - d.Size * 0.4, d.Size * 0.5, d.Size * 0.5, 0.9);
    }
    // Foam on the surface and rings spreading out.
    const double spread = 18 + 50 * t;
    Ellipse(cr, Centre, Surface + 3, spread, 6 + 4 * t);
    StrokeInk(cr, 3.5 * (1 - t) + 1, pal::White, 0.9 * (1 - t * 0.8));
    if (t > 0.4) {
        const double k = (t - 0.4) / 0.6;
        Ellipse(cr, Centre, Surface + 4, 20 + 45 * k, 4 + 5 * k);
        StrokeInk(cr, 2, water, 0.8 * (1 - k));
    }
    Ellipse(cr, Centre, Surface + 3, spread * 0.7, 4 + 3 * t);
    FillFlat(cr, water, 0.45 * (1 - t));
}
} // namespace

ArtList MakeWaterList() {
    Scatter s(0x5A1A);
    std::vector<Drop> drops;
    for (int i = 0; i < 22; ++i)
        drops.push_back({s.Range(-1.1, 1.1), s.Range(0.6, 1.6), s.Range(1.5, 3.5)});
    ArtList list;
    list.AddFrames("Splash", 25, 150, 140, [&](cairo_t* cr, int i) { DrawSplash(cr, drops, i); });
    return list;
}

} // namespace tw::art
