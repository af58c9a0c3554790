#include "tools/assetgen/art/AppIcon.h"

#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/paint/Shapes.h"
#include "tools/assetgen/art/sprites/RiduModel.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace tw::art {

namespace {

// Everything is laid out on a 256-unit square and scaled to the size asked for.
constexpr double Unit = 256;
constexpr double Margin = 10; // the badge keeps clear of the icon's edge
constexpr double Corner = 52; // the badge's rounded corners
constexpr double Climb = -24; // the fighter's nose above the horizon, in degrees
constexpr double FighterScale = 1.9;

void BadgePath(cairo_t* cr) {
    RoundedRect(cr, Margin, Margin, Unit - 2 * Margin, Unit - 2 * Margin, Corner);
}

void DrawSky(cairo_t* cr) {
    BadgePath(cr);
    FillGradient(cr, 0, Margin, 0, Unit - Margin,
                 {{0, Darker(pal::Sky, 0.25)}, {0.55, pal::Sky}, {1, Lighter(pal::Sky, 0.55)}});
    Glow(cr, 196, 62, 70, pal::FireCore, 0.85); // the sun, where the light comes from
    Ellipse(cr, 196, 62, 17, 17);
    FillFlat(cr, Lighter(pal::FireYellow, 0.6));
    // Two puffs of cloud on the far side.
    for (const auto& [x, y, w] : {std::tuple{58.0, 84.0, 1.0}, std::tuple{150.0, 150.0, 0.8}}) {
        Ellipse(cr, x, y, 30 * w, 11 * w);
        Ellipse(cr, x - 14 * w, y + 3 * w, 17 * w, 9 * w);
        Ellipse(cr, x + 12 * w, y - 6 * w, 16 * w, 11 * w);
        FillFlat(cr, pal::White, 0.8);
    }
}

void DrawHills(cairo_t* cr) {
    cairo_move_to(cr, 0, 206);
    cairo_curve_to(cr, 60, 176, 110, 184, 150, 202);
    cairo_curve_to(cr, 190, 220, 225, 190, Unit, 186);
    cairo_line_to(cr, Unit, Unit);
    cairo_line_to(cr, 0, Unit);
    cairo_close_path(cr);
    FillGradient(cr, 0, 180, 0, Unit, {{0, pal::GrassLight}, {0.5, pal::Grass}, {1, pal::GrassDark}});
}

// The ship's outline, a pixel wide at any size, so that a small icon still shows its shape
// against the sky.
void DrawSilhouette(cairo_t* cr, const RiduShape& fighter, int size) {
    SmoothClosed(cr, fighter.Hull);
    Polygon(cr, fighter.Fin);
    Polygon(cr, fighter.Wing);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    StrokeInk(cr, 2.4 * Unit / size / FighterScale);
}

void DrawFighter(cairo_t* cr, int size) {
    cairo_save(cr);
    // Nose towards the upper right, the whole ship centred on the badge.
    cairo_translate(cr, 218, 90);
    cairo_scale(cr, FighterScale, FighterScale);
    const RiduShape fighter = Placed(FighterShape(), 0, 0, Climb);
    DrawSilhouette(cr, fighter, size);
    DrawRidu(cr, fighter);
    cairo_restore(cr);
}

} // namespace

Canvas DrawAppIcon(int size) {
    Canvas canvas(size, size);
    cairo_t* cr = canvas.Cr();
    cairo_scale(cr, size / Unit, size / Unit);
    cairo_save(cr);
    BadgePath(cr);
    cairo_clip(cr);
    DrawSky(cr);
    DrawHills(cr);
    cairo_restore(cr);
    BadgePath(cr);
    // A small icon needs a bolder rim to hold its shape.
    StrokeInk(cr, size <= 32 ? 10 : size <= 64 ? 7 : 5);
    DrawFighter(cr, size);
    return canvas;
}

void WriteAppIcons(const std::filesystem::path& folder, const std::string& name) {
    for (int size : AppIconSizes) {
        const std::string side = std::to_string(size);
        const std::filesystem::path dir = folder / "hicolor" / (side + "x" + side) / "apps";
        std::filesystem::create_directories(dir);
        const std::vector<uint8_t> png = DrawAppIcon(size).EncodePng();
        const std::filesystem::path file = dir / (name + ".png");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace tw::art
