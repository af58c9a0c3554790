#include "tools/assetgen/art/sprites/RiduEffects.h"

#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/paint/Shapes.h"

#include <cmath>

namespace tw::art {

namespace {
// A tapering streak from (x0, cy) to the head at (x1, cy).
void Streak(cairo_t* cr, double x0, double x1, double cy, double halfHeight, Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, c.R, c.G, c.B, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, c.R, c.G, c.B, alpha);
    cairo_move_to(cr, x0, cy);
    cairo_curve_to(cr, (x0 + x1) / 2, cy - halfHeight * 0.5, x1 - halfHeight, cy - halfHeight, x1,
                   cy - halfHeight);
    cairo_arc(cr, x1, cy, halfHeight, -M_PI / 2, M_PI / 2);
    cairo_curve_to(cr, x1 - halfHeight, cy + halfHeight, (x0 + x1) / 2, cy + halfHeight * 0.5, x0, cy);
    cairo_close_path(cr);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}
} // namespace

void AddShots(ArtList& list) {
    // Three flickers of one hot bolt; the game picks one at random per shot.
    list.AddFrames("Shot", 3, 28, 10, [](cairo_t* cr, int i) {
        const double head = 22 - i;
        Streak(cr, 1 + i * 2, head, 5, 4.3 - i * 0.4, pal::FireOrange, 0.9);
        Streak(cr, 6 + i, head, 5, 2.9, pal::FireYellow, 1.0);
        Streak(cr, 12, head + 0.5, 5, 1.6, pal::FireCore, 1.0);
        Glow(cr, head, 5, 5.5, pal::FireYellow, 0.6);
        if (i == 1) { // a spark flying off the bolt
            Ellipse(cr, 9, 2.5, 1.2, 1.2);
            FillFlat(cr, pal::FireCore);
        }
    });
}

void AddChargedShot(ArtList& list) {
    list.AddFrames("Charged", 1, 44, 22, [](cairo_t* cr, int) {
        Streak(cr, 0, 32, 11, 8, Hex(0x2F7BFF), 0.7);
        Streak(cr, 6, 32, 11, 5, pal::Energy, 0.9);
        Glow(cr, 32, 11, 11, pal::Energy, 0.9);
        Ellipse(cr, 32, 11, 6.5, 6.5);
        cairo_pattern_t* core = cairo_pattern_create_radial(34, 9, 0, 32, 11, 6.5);
        cairo_pattern_add_color_stop_rgb(core, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(core, 1, pal::Energy.R, pal::Energy.G, pal::Energy.B);
        cairo_set_source(cr, core);
        cairo_fill(cr);
        cairo_pattern_destroy(core);
        for (int k = 0; k < 3; ++k) { // crackling arcs round the orb
            const double a = k * 2.1 + 0.4;
            cairo_arc(cr, 32, 11, 8.5, a, a + 0.9);
            StrokeInk(cr, 1.2, pal::White, 0.85);
        }
    });
}

void AddShieldFlash(ArtList& list) {
    // A shell of hexagonal energy round the picture's centre, facing up: the game turns the
    // flash about its centre so that "up" points at the hit (a hit from the right turns it
    // by 90 degrees). It swells and fades over the 41 frames while a bright ripple runs from
    // the middle of the shell to its rims.
    list.AddFrames("Shield", 41, 150, 130, [](cairo_t* cr, int i) {
        const double t = Progress(i, 41);
        const double fade = std::pow(1 - i / 41.0, 0.8);
        const double cx = 75, cy = 68, r = 46 + 10 * t, thickness = 14 - 5 * t;
        const double up = -M_PI / 2, span = 1.2;
        cairo_save(cr);
        cairo_arc(cr, cx, cy, r + thickness / 2, up - span, up + span);
        cairo_arc_negative(cr, cx, cy, r - thickness / 2, up + span, up - span);
        cairo_close_path(cr);
        cairo_clip_preserve(cr);
        cairo_pattern_t* shell =
            cairo_pattern_create_radial(cx, cy, r - thickness / 2, cx, cy, r + thickness / 2);
        cairo_pattern_add_color_stop_rgba(shell, 0, pal::Energy.R, pal::Energy.G, pal::Energy.B, 0.1 * fade);
        cairo_pattern_add_color_stop_rgba(shell, 0.7, pal::Energy.R, pal::Energy.G, pal::Energy.B,
                                          0.75 * fade);
        cairo_pattern_add_color_stop_rgba(shell, 1, 1, 1, 1, 0.9 * fade);
        cairo_set_source(cr, shell);
        cairo_fill(cr);
        cairo_pattern_destroy(shell);
        // Hexagon cells.
        const double s = 6;
        for (int row = -4; row <= 22; ++row)
            for (int col = -12; col <= 12; ++col) {
                const double hx = cx + col * s * 1.5, hy = row * s * std::sqrt(3.0) + (col & 1) * s * 0.866;
                for (int k = 0; k < 6; ++k) {
                    const double a = k * M_PI / 3;
                    const double px = hx + s * 0.8 * std::cos(a), py = hy + s * 0.8 * std::sin(a);
                    k == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
                }
                cairo_close_path(cr);
            }
        StrokeInk(cr, 1.0, pal::White, 0.45 * fade);
        // The ripple: a bright band sweeping outwards along the shell.
        const double sweep = span * t;
        for (double a : {up + sweep, up - sweep}) {
            cairo_arc(cr, cx, cy, r, a - 0.12, a + 0.12);
            StrokeInk(cr, thickness, pal::White, 0.7 * fade);
        }
        cairo_restore(cr);
        Glow(cr, cx, cy - r, 18 * fade + 4, pal::White, 0.8 * fade);
    });
}

} // namespace tw::art
