/*
 * Paints the ground tile textures one texel at a time. Bake turns each texel into a ground point,
 * asks a surface function for its colour and opacity, and stores the result premultiplied. The
 * plain surfaces shade themselves from noise fields that the module shares. Shore wraps two
 * surfaces into one that blends across a ragged line and paints a lip on it; because a Shore is
 * itself a surface, Shores can nest. AddGroundTiles combines them and appends each texture.
 */
#include "tools/assetgen/art/scenery/GroundTiles.h"

#include "tools/assetgen/art/paint/Noise.h"
#include "tools/assetgen/art/paint/Palette.h"
#include "tools/assetgen/art/sprites/RiduModel.h"

#include <cmath>
#include <functional>
#include <string>

namespace tw::art {

double TileEdgeU(double v, bool left) {
    // The edges move linearly from 5/12 and 7/12 at the horizon (v=0) to 0 and 1 at the near edge
    // (v=1). At v=0.5 the left edge is 5/24 ≈ 0.208 and the right edge is 19/24 ≈ 0.792.
    return left ? 5.0 / 12 - 5.0 * v / 12 : 7.0 / 12 + 5.0 * v / 12;
}

namespace {
// A point of the ground: X across the tile (one world period from -0.5 to 0.5 over the
// visible span of the row), Z the depth into the picture, V the row from horizon (0) to the
// near edge (1).
struct Ground {
    double X, Z, V;
};

struct Texel {
    Rgb C;
    // A defaults to opaque, so a surface that returns just a colour is fully opaque.
    double A = 1;
};

using Surface = std::function<Texel(const Ground&)>;

const Noise Patches(0x61A55), Grain(0x6A1A), Waves(0x3A7E), Ripples(0x5A4D), Regolith(0x1C0C);

double Wrap(double x) {
    // Maps x into [-0.5, 0.5): 0.7 becomes 0.7 - floor(1.2) = -0.3. Crater distances are therefore
    // measured the short way round the wrapped period.
    return x - std::floor(x + 0.5);
}

// Far ground fades into the haze above the horizon.
Rgb Hazed(Rgb c, double v, Rgb haze, double strength) {
    // The haze weight falls with the cube of (1 - v): full strength at the horizon, an eighth of
    // it at v=0.5, and none at the near edge.
    return Mix(c, haze, strength * std::pow(1 - v, 3));
}

Texel Grass(const Ground& g) {
    const double patch = Patches.Fractal(g.X * 12, g.Z * 7, 4, 12);
    const double grain = Grain.Fractal(g.X * 128, g.Z * 90, 2, 128);
    const double rows = 0.5 + 0.5 * std::sin(g.Z * 70 + patch * 6);
    // patch * 1.4 - 0.2 stretches the patch contrast around 0.5, since patch 0.5 maps to 0.5.
    Rgb c = Mix(pal::GrassDark, pal::GrassLight, SmoothStep(patch * 1.4 - 0.2));
    c = Mix(c, Darker(c, 0.25), 0.25 * rows);
    // Grain above 0.62 brightens and grain below darkens more gently: 0.72 gives Lighter by 0.08,
    // while 0.42 gives Darker by 0.05.
    c = grain > 0.62 ? Lighter(c, (grain - 0.62) * 0.8) : Darker(c, (0.62 - grain) * 0.25);
    if (grain > 0.78 && patch > 0.55) c = Mix(c, Hex(0xF6E66A), 0.6); // buttercups
    return {Hazed(c, g.V, Hex(0x8CC8E0), 0.55)};
}

Texel Water(const Ground& g) {
    const double swell = Waves.Fractal(g.X * 10, g.Z * 40, 3, 10);
    const double chop = Waves.Fractal(g.X * 48, g.Z * 130, 2, 48);
    // Water deepens towards the near edge through v, and the swell shifts that by up to ±0.3.
    Rgb c = Mix(pal::SeaLight, pal::SeaDeep, SmoothStep(g.V * 0.9 + (swell - 0.5) * 0.6));
    // Only high chop turns to foam (0.78 mixes in 0.22 of it), while low chop darkens the troughs.
    if (chop > 0.68)
        c = Mix(c, pal::Foam, (chop - 0.68) * 2.2);
    else if (chop < 0.3)
        c = Darker(c, (0.3 - chop) * 0.5);
    return {Hazed(c, g.V, Hex(0x9ED8F0), 0.5)};
}

Texel Sand(const Ground& g) {
    const double warp = Ripples.Fractal(g.X * 6, g.Z * 5, 3, 6);
    const double ripple = 0.5 + 0.5 * std::sin(g.Z * 120 + warp * 14);
    const double grain = Grain.Fractal(g.X * 160, g.Z * 110, 2, 160);
    Rgb c = Mix(pal::Sand, pal::SandLight, ripple * 0.6 + (warp - 0.5) * 0.5);
    // (1 - ripple) * ripple * 4 peaks at 1 when ripple is 0.5, so dark lines run along the slopes
    // between crests, at most a 0.1 mix.
    c = Mix(c, pal::SandDark, 0.25 * (1 - ripple) * ripple * 4 * 0.4);
    c = Darker(c, (0.5 - grain) * 0.18);
    return {Hazed(c, g.V, Hex(0xF0E2C0), 0.5)};
}

Texel Moon(const Ground& g) {
    const double n = Regolith.Fractal(g.X * 14, g.Z * 9, 4, 14);
    const double grain = Grain.Fractal(g.X * 150, g.Z * 100, 2, 150);
    Rgb c = Mix(pal::MoonDark, pal::MoonLight, SmoothStep(n * 1.3 - 0.15));
    c = Darker(c, (0.55 - grain) * 0.3);
    // Craters scattered over the period, flattened by the view.
    static const double craters[][3] = {{-0.35, 0.25, 0.09}, {-0.05, 0.7, 0.13}, {0.22, 0.45, 0.07},
                                        {0.4, 0.85, 0.1},    {0.1, 0.12, 0.05},  {-0.22, 0.92, 0.08}};
    for (const auto& k : craters) {
        // Craters widen from a scale of 1 at the horizon to 7 at the near edge. The radius also
        // grows with the crater's row: the one at row 0.7 gets r = 0.13 * 320 * 1.49 ≈ 62.
        const double scale = 1 + 6 * g.V;
        const double dx = Wrap(g.X - k[0]) * scale * 320, dy = (g.V - k[1]) * 160;
        const double r = k[2] * 320 * (0.3 + 1.7 * k[1]);
        // d is the distance inside the view-flattened ellipse, with 1 on the rim. Texels below
        // 0.85 form the bowl, and texels from 0.85 to 1.15 form the rim, brightest (0.35) at d = 1
        // and fading to nothing at either end.
        const double d = std::hypot(dx / r, dy / (r * 0.38));
        if (d < 0.85)
            c = Mix(c, Darker(c, 0.45 - 0.6 * dy / (r * 0.38) * 0.3), 0.7); // bowl, lit on its near wall
        else if (d < 1.15)
            c = Lighter(c, 0.35 * (1 - std::abs(d - 1) / 0.15)); // rim
    }
    // The moon has no haze; it sinks towards the dark grey near the horizon instead.
    return {Mix(c, pal::MoonDark, 0.45 * std::pow(1 - g.V, 3))};
}

Texel Void(const Ground&) {
    // A fully transparent texel; once premultiplied, its colour plays no part.
    return {pal::Ink, 0};
}

// One surface giving way to another across a ragged line near the tile's middle, with a
// band of foam or a bright cliff lip on the line.
Surface Shore(Surface from, Surface to, Rgb lip, double lipWidth, uint32_t seed, double offset = 0,
              double ragged = 0.35) {
    // The lambda captures both surfaces by value, so the returned Surface owns copies of them and
    // can itself be passed into another Shore.
    return [=](const Ground& g) {
        const Noise line(seed);
        // The edge depends only on depth, so the line runs into the picture. offset moves it
        // across, and ragged scales its wander; noise at 0.5 puts it exactly at offset.
        const double edge = offset + (line.Fractal(g.Z * 6, 0.5, 3) - 0.5) * ragged;
        const double d = g.X - edge;
        // The blend spans 0.03 in X around the edge: d = -0.015 gives pure `from`, and d = +0.015
        // gives pure `to`.
        const double t = SmoothStep((d + 0.015) / 0.03);
        // A side is sampled only where it contributes, because the unsampled side gets a weight of
        // 0 in the mix.
        Texel a = t < 1 ? from(g) : Texel{}, b = t > 0 ? to(g) : Texel{};
        // Opacity is blended too, so shores against Void fade out rather than cutting off.
        Texel out{Mix(a.C, b.C, t), a.A + (b.A - a.A) * t};
        // onLip is 1 on the line and 0 at lipWidth from it. The factor of 1.6, capped at 1, makes
        // the inner 37.5% of the band pure lip colour. With lipWidth 0 this evaluates to -infinity
        // or NaN, and neither passes the test below, so no lip is drawn.
        const double onLip = 1 - std::abs(d) / lipWidth;
        if (onLip > 0 && out.A > 0) out.C = Mix(out.C, lip, std::min(1.0, onLip * 1.6));
        return out;
    };
}

Texel Beach(const Ground& g) {
    Texel s = Sand(g);
    s.C = Mix(s.C, pal::SandLight, 0.3);
    return s;
}

uint32_t Premultiplied(const Texel& t) {
    // Alpha is clamped to [0, 1], and a texel with no opacity becomes the all-zero pixel.
    const double a = std::clamp(t.A, 0.0, 1.0);
    if (a <= 0) return 0;
    // Each channel is clamped and scaled by alpha, then packed as alpha, red, green, blue from the
    // top byte down. Colour (1, 0.5, 0) at alpha 0.5 gives 0x80804000.
    auto ch = [&](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * a * 255)); };
    return (static_cast<uint32_t>(std::lround(a * 255)) << 24) | (ch(t.C.R) << 16) | (ch(t.C.G) << 8) |
           ch(t.C.B);
}

Canvas Bake(const Surface& surface) {
    Canvas c(GroundTileWidth, GroundTileHeight);
    for (int py = 0; py < GroundTileHeight; ++py) {
        const double v = (py + 0.5) / GroundTileHeight;
        // Depth grows logarithmically, from about -0.894 at v=0 to about 0.385 at v=1. Each row
        // near the horizon therefore covers more depth, which squeezes the patterns there as
        // perspective does.
        const double z = std::log(0.2 + 1.8 * v) / 1.8;
        for (int px = 0; px < GroundTileWidth; ++px) {
            const double u = (px + 0.5) / GroundTileWidth;
            // At v=0 the row spans X from -3 to 3, so only the middle sixth of the texture covers
            // the period -0.5..0.5. At v=1 the whole row covers that period, as the tile edges in
            // TileEdgeU require.
            c.SetPixel(px, py, Premultiplied(surface({6 * (u - 0.5) / (1 + 5 * v), z, v})));
        }
    }
    return c;
}
} // namespace

void AddGroundTiles(ArtList& list) {
    // Grass meets the sea over a strip of beach.
    const Surface grassToBeach = Shore(Grass, Beach, pal::SandLight, 0.0, 0x7E1, -0.1, 0.16);
    list.AddEdgeToEdge("Terrain.png", Bake(Grass));
    // The nested Shore gives three bands across the tile: grass to the left of -0.1, beach up to
    // about 0.08, and water beyond.
    list.AddEdgeToEdge("Terrain_Water.png",
                       Bake(Shore(grassToBeach, Water, pal::Foam, 0.025, 0x7E2, 0.08, 0.16)));
    list.AddEdgeToEdge("Water.png", Bake(Water));
    list.AddEdgeToEdge("Water_Sand.png", Bake(Shore(Water, Sand, pal::Foam, 0.025, 0x7E3)));
    list.AddEdgeToEdge("Sand.png", Bake(Sand));
    list.AddEdgeToEdge("Sand_Water.png", Bake(Shore(Sand, Water, pal::Foam, 0.025, 0x7E4)));
    list.AddEdgeToEdge("Luna.png", Bake(Moon));
    // In a Shore the first surface lies left of the line, where d < 0, so these two tiles are
    // mirror images: void then moon, and moon then void.
    list.AddEdgeToEdge("Void_Luna.png", Bake(Shore(Void, Moon, pal::MoonLight, 0.012, 0x7E5)));
    list.AddEdgeToEdge("Luna_Void.png", Bake(Shore(Moon, Void, pal::MoonLight, 0.012, 0x7E6)));
}

} // namespace tw::art
