// The green stretch: the far mountain range on the horizon, rocks and grass tufts scattered
// on the ground, dust puffs, and the band of tall grass in the foreground.

#include "tools/assetgen/art/paint/Scatter.h"
#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/paint/Shapes.h"
#include "tools/assetgen/art/scenery/SceneryKit.h"

#include <cmath>
#include <string>

namespace tw::art {

namespace {
Canvas Tuft(int w, int h, uint32_t seed, Rgb colour, bool flowers) {
    Canvas c = GroundedCanvas(w, h, w * 0.4, h * 0.22, 0.3);
    cairo_t* cr = c.Cr();
    // Blades root on the middle row, where the game puts the ground.
    const double base = h / 2.0;
    Scatter s(seed);
    for (int k = 0; k < 16; ++k) {
        // Sixteen blades spread evenly over the middle 60% of the width, from 0.2w at k=0 to 0.8w
        // at k=15, each nudged by up to 2 px.
        const double x = w * (0.2 + 0.6 * k / 15.0) + s.Range(-2, 2);
        const double tall = h * s.Range(0.25, 0.45), lean = s.Range(-w * 0.15, w * 0.15);
        cairo_move_to(cr, x - 2, base);
        // Each blade is one closed shape. It runs up its left side to the tip at (x + lean, base -
        // tall), then back down its right side, and is 4 px wide at the root.
        cairo_curve_to(cr, x, base - tall * 0.5, x + lean * 0.6, base - tall * 0.9, x + lean, base - tall);
        cairo_curve_to(cr, x + lean * 0.5, base - tall * 0.8, x + 1, base - tall * 0.4, x + 2, base);
        cairo_close_path(cr);
        // k % 3 gives a weight of 0, 0.2 or 0.4 towards the light grass, so neighbouring blades
        // alternate in shade.
        FillLit(cr, Mix(colour, pal::GrassLight, k % 3 * 0.2), 0.8, 0.3);
        // Flowers sit on blades 1, 5, 9 and 13 at the blade tips. k % 8 == 1 makes 1 and 9 yellow
        // and 5 and 13 pink.
        if (flowers && k % 4 == 1) {
            Ellipse(cr, x + lean, base - tall, 2.5, 2.5);
            FillLit(cr, k % 8 == 1 ? Hex(0xFFE04A) : Hex(0xFF8AB0), 0.7);
        }
    }
    return c;
}

Canvas Dust() {
    Canvas c(48, 32);
    cairo_t* cr = c.Cr();
    Scatter s(0xD057);
    for (int k = 0; k < 7; ++k)
        Glow(cr, 24 + s.Range(-12, 12), 12 + s.Range(-4, 4), s.Range(7, 11), Hex(0xC8B08A), 0.5);
    c.DropFaintAlpha(3);
    return c;
}

// Tall grass, 640 wide and tileable: each blade is drawn again one width over, so blades that
// cross an edge continue on the other side.
Canvas ForegroundGrass() {
    const int w = 640, h = 92;
    Canvas c(w, h);
    cairo_t* cr = c.Cr();
    Scatter s(0x6A55);
    // 260 blades are drawn, each 30 to 88 px tall, rooted on the bottom edge, and leaning up to 22
    // px either way.
    for (int k = 0; k < 260; ++k) {
        const double x = s.Range(0, w), tall = s.Range(30, 88), lean = s.Range(-22, 22),
                     width = s.Range(3, 7);
        // The mix weight is a random fraction scaled by tall / 88. An 88 px blade can reach the
        // lightest green, while a 30 px one gets at most about 0.34 of the way.
        const Rgb colour = Mix(Hex(0x1E4A16), Hex(0x5E9A2C), s.Range(0, 1) * (tall / 88));
        // x lies in [0, w), so drawing each blade at x - w, x and x + w puts the part that crosses
        // one edge back in at the opposite edge.
        for (double shift : {-double(w), 0.0, double(w)}) {
            const double bx = x + shift;
            cairo_move_to(cr, bx - width, h);
            cairo_curve_to(cr, bx - width * 0.5, h - tall * 0.5, bx + lean * 0.5, h - tall * 0.85, bx + lean,
                           h - tall);
            cairo_curve_to(cr, bx + lean * 0.4, h - tall * 0.8, bx + width * 0.4, h - tall * 0.45, bx + width,
                           h);
            cairo_close_path(cr);
            FillLit(cr, colour, 0.9, 0.3);
        }
    }
    return c;
}
} // namespace

void AddEarthObjects(ArtList& list) {
    list.AddEdgeToEdge("Mountain1.png", Range(360, 110, 0x3A01, pal::FarHills, Hex(0x24505E), 40));
    const Rgb rocks[5] = {pal::Rock, Hex(0x9A8A74), Hex(0x7C7A84), Hex(0xA39E92), Hex(0x867058)};
    const int sizes[5][2] = {{48, 40}, {40, 36}, {64, 48}, {32, 28}, {56, 44}};
    // Rocks 1 to 4 take rows 0 to 3 of the sizes and colours with seeds 0x50C0 to 0x50C3; Rock5
    // takes row 4 and continues the seed run with 0x50C4.
    for (int k = 0; k < 4; ++k)
        list.Add("Rock" + std::to_string(k + 1) + ".png",
                 RockPicture(sizes[k][0], sizes[k][1], 0x50C0 + k, rocks[k], 0.35));
    list.Add("Grass1.png", Tuft(48, 44, 0x6001, pal::Grass, false));
    list.Add("Grass2.png", Tuft(56, 48, 0x6002, Hex(0x3E8A2A), true));
    list.Add("Rock5.png", RockPicture(sizes[4][0], sizes[4][1], 0x50C4, rocks[4], 0.35));
    list.Add("Dust.png", Dust());
    list.AddEdgeToEdge("Grass.png", ForegroundGrass());
}

} // namespace tw::art
