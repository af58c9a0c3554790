// Explosions, 100 x 100 with the blast centred (the game offsets them by half their size).
// A (0-20): a flash, a fireball that boils outwards, then smoke drifting up and thinning.
// B (21-51): a bigger blast with a shock ring, flying debris and a long plume of smoke.

#include "tools/assetgen/art/Families.h"
#include "tools/assetgen/art/paint/Scatter.h"
#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/paint/Shapes.h"

#include <cmath>
#include <vector>

namespace tw::art {

namespace {
struct Puff {
    double Angle, Speed, Size, Delay, Rise;
};

struct Blast {
    std::vector<Puff> Puffs;
    std::vector<Puff> Debris;
    double Reach; // how far the puffs travel, in pixels
    bool Ring;
};

Blast MakeBlast(uint32_t seed, int puffs, int debris, double reach, bool ring) {
    Scatter s(seed);
    Blast b{{}, {}, reach, ring};
    for (int i = 0; i < puffs; ++i)
        b.Puffs.push_back(
            {s.Range(0, 2 * M_PI), s.Range(0.25, 1.0), s.Range(0.55, 1.0), s.Range(0, 0.15), s.Range(4, 14)});
    for (int i = 0; i < debris; ++i)
        b.Debris.push_back({s.Range(-M_PI, 0.2), s.Range(0.6, 1.0), s.Range(1.5, 3.2), 0, s.Range(20, 40)});
    return b;
}

// Fire cools from white through yellow and orange to red, then turns to smoke.
Rgb FireColour(double heat) {
    if (heat > 0.75) return Mix(pal::FireYellow, pal::FireCore, (heat - 0.75) / 0.25);
    if (heat > 0.5) return Mix(pal::FireOrange, pal::FireYellow, (heat - 0.5) / 0.25);
    if (heat > 0.25) return Mix(pal::FireRed, pal::FireOrange, (heat - 0.25) / 0.25);
    return Mix(pal::Smoke, pal::FireRed, heat / 0.25);
}

void DrawBlast(cairo_t* cr, const Blast& b, double t) {
    const double cx = 50, cy = 52;
    if (b.Ring && t < 0.45) { // shock ring
        const double k = t / 0.45;
        cairo_arc(cr, cx, cy, 8 + 40 * k, 0, 2 * M_PI);
        StrokeInk(cr, 5 * (1 - k) + 1, pal::White, 0.8 * (1 - k));
    }
    if (t < 0.18) Glow(cr, cx, cy, 22 + 70 * t, pal::FireCore, 1 - t / 0.18); // the flash
    // Smoke first (it sits behind the fire), then the fire.
    for (int pass = 0; pass < 2; ++pass)
        for (const Puff& p : b.Puffs) {
            const double age = std::max(0.0, (t - p.Delay) / (1 - p.Delay));
            if (age <= 0) continue;
            const double out = b.Reach * p.Speed * (1 - std::pow(1 - age, 2.2));
            const double x = cx + std::cos(p.Angle) * out;
            const double y = cy + std::sin(p.Angle) * out * 0.8 - p.Rise * age * age * 2.2;
            const double heat = std::max(0.0, 1 - age * 1.35 - (1 - p.Size) * 0.3);
            const double r = (5 + 13 * std::sqrt(age)) * p.Size * (b.Reach / 30);
            const bool smoke = heat < 0.2;
            if ((pass == 0) != smoke) continue;
            const double alpha = smoke ? 0.85 * (1 - age) : 1.0;
            const Rgb c = FireColour(heat);
            cairo_pattern_t* g = cairo_pattern_create_radial(x + r * 0.3, y - r * 0.3, r * 0.1, x, y, r);
            const Rgb lit = Lighter(c, smoke ? 0.25 : 0.35);
            const Rgb dark = Darker(c, smoke ? 0.3 : 0.15);
            cairo_pattern_add_color_stop_rgba(g, 0, lit.R, lit.G, lit.B, alpha);
            cairo_pattern_add_color_stop_rgba(g, 0.75, c.R, c.G, c.B, alpha);
            cairo_pattern_add_color_stop_rgba(g, 1, dark.R, dark.G, dark.B, alpha * 0.0);
            cairo_set_source(cr, g);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
    for (const Puff& d : b.Debris) { // glowing shards on ballistic paths
        if (t > 0.75) break;
        const double out = 45 * d.Speed * t;
        const double x = cx + std::cos(d.Angle) * out, y = cy + std::sin(d.Angle) * out + 60 * t * t;
        const double tail = 5 + 4 * d.Speed;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - std::cos(d.Angle) * tail, y - std::sin(d.Angle) * tail + 2);
        StrokeInk(cr, d.Size, FireColour(1 - t), 1 - t / 0.75);
    }
}
} // namespace

ArtList MakeExplosionList() {
    ArtList list;
    const Blast small = MakeBlast(0xE0A1, 16, 0, 30, false);
    list.AddFrames("ExplosionA", 21, 100, 100,
                   [&](cairo_t* cr, int i) { DrawBlast(cr, small, (i + 1) / 21.0); });
    const Blast big = MakeBlast(0xB16B, 24, 14, 38, true);
    list.AddFrames("ExplosionB", 31, 100, 100,
                   [&](cairo_t* cr, int i) { DrawBlast(cr, big, (i + 1) / 31.0); });
    return list;
}

} // namespace tw::art
