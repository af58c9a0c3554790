// The intro's pictures: the first splash (Ridu flying over the evening coast towards the
// moon), the "TARNWING" logo shown at (180, 165) on black, and the menu backdrop, whose
// middle (160..479 x 187..430) the menu panel covers and whose bottom strip stays light for
// the black help line at y 460.

#include "tools/assetgen/art/Families.h"
#include "tools/assetgen/art/paint/Scatter.h"
#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/paint/Shapes.h"
#include "tools/assetgen/art/paint/Text.h"
#include "tools/assetgen/art/scenery/SceneryKit.h"
#include "tools/assetgen/art/screens/Screens.h"
#include "tools/assetgen/art/sprites/RiduModel.h"

#include <cmath>

namespace tw::art {

void PaintLandscape(cairo_t* cr, double horizon) {
    cairo_rectangle(cr, 0, 0, 640, horizon);
    FillGradient(cr, 0, 0, 0, horizon, {{0, Hex(0x0B1440)}, {0.55, Hex(0x2F5FB0)}, {1, Hex(0xF2B07A)}});
    Scatter s(0x57A2);
    for (int k = 0; k < 70; ++k) { // the first stars of the evening
        const double y = s.Range(0, horizon * 0.5);
        Ellipse(cr, s.Range(0, 640), y, 0.9, 0.9);
        FillFlat(cr, pal::White, 0.9 * (1 - y / (horizon * 0.5)));
    }
    Glow(cr, 520, horizon - 30, 170, Hex(0xFFD08A), 0.7);
    Ellipse(cr, 520, horizon - 26, 24, 24);
    FillFlat(cr, Hex(0xFFF2C8));
    const Canvas range = Range(360, 90, 0x3A01, Hex(0x3A4E86), Hex(0x1E2A5A), -1);
    for (double x : {-60.0, 250.0}) {
        cairo_set_source_surface(cr, range.Surface(), x, horizon - 90);
        cairo_paint(cr);
    }
    cairo_rectangle(cr, 0, horizon, 640, 480 - horizon);
    FillGradient(cr, 0, horizon, 0, 480, {{0, Hex(0xE8A878)}, {0.15, Hex(0x2E5E9A)}, {1, Hex(0x0E2A58)}});
    for (int k = 0; k < 40; ++k) { // sun glitter on the water
        const double y = horizon + 4 + k * k * 0.09, w = 6 + k * 1.2;
        cairo_rectangle(cr, 520 - w / 2 + s.Range(-8, 8), y, w, 1.2 + k * 0.05);
        FillFlat(cr, Hex(0xFFE0B0), 0.55 * (1 - k / 40.0));
    }
}

Canvas SplashPicture() {
    Canvas c(640, 480);
    cairo_t* cr = c.Cr();
    PaintLandscape(cr, 330);
    Ellipse(cr, 140, 110, 46, 46); // the moon, the journey's end
    FillGradient(cr, 186, 64, 94, 156, {{0, Hex(0xF4F4EC)}, {1, Hex(0x9A9AA8)}});
    for (Pt p : {Pt{128, 98}, Pt{156, 124}, Pt{122, 130}}) {
        Ellipse(cr, p.X, p.Y, 7, 6);
        FillFlat(cr, Hex(0x8A8A96), 0.6);
    }
    cairo_save(cr);
    cairo_translate(cr, 400, 250);
    cairo_scale(cr, 2.2, 2.2);
    DrawRidu(cr, Placed(FighterShape(), 0, 0, -12));
    cairo_restore(cr);
    UseFace(cr, Face::SansBold, 20);
    CentredText(cr, "The Tarnwing project presents", 320, 440, Hex(0xF4F8FF), 3);
    return c;
}

Canvas TitleLogo() {
    Canvas c(280, 150); // transparent around the letters, so it sits on any background
    cairo_t* cr = c.Cr();
    // A swept wing behind the letters.
    Polygon(cr, {{18, 96}, {140, 20}, {262, 96}, {238, 100}, {140, 44}, {42, 100}});
    FillLit(cr, pal::RiduTrim, 1.5);
    UseFace(cr, Face::CondensedBold, 54);
    const double w = TextWidth(cr, "TARNWING");
    cairo_save(cr);
    cairo_translate(cr, 140, 102);
    cairo_scale(cr, std::min(1.0, 262 / w), 1);
    TextPath(cr, "TARNWING", -w / 2, 0);
    cairo_restore(cr);
    cairo_save(cr);
    Source(cr, pal::Ink);
    cairo_set_line_width(cr, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
    FillGradient(cr, 0, 60, 0, 104,
                 {{0, pal::White}, {0.5, Hex(0xC9D3E0)}, {0.52, Hex(0x8A98AE)}, {1, Hex(0xDCE6F2)}});
    UseFace(cr, Face::Condensed, 15);
    CentredText(cr, "FROM THE EARTH TO THE MOON", 140, 132, pal::RiduCanopy);
    return c;
}

Canvas MenuBackdrop() {
    Canvas c(640, 480);
    cairo_t* cr = c.Cr();
    PaintLandscape(cr, 300);
    cairo_save(cr); // Ridu standing guard on the shore, left of the panel
    cairo_translate(cr, 38, 318);
    cairo_scale(cr, 1.6, 1.6);
    RiduLegs legs{LegsHip, {LegsHip.X + 6, LegsGround}, {LegsHip.X - 8, LegsGround}, 1, 0, 0};
    DrawLegs(cr, legs);
    cairo_translate(cr, 16, -24 + 56 - 64 + 24);
    DrawRidu(cr, WalkerShape(20));
    cairo_restore(cr);
    const Canvas logo = TitleLogo();
    cairo_save(cr);
    cairo_translate(cr, 320 - 140 * 0.9, 20);
    cairo_scale(cr, 0.9, 0.9);
    cairo_rectangle(cr, 0, 0, 280, 150);
    cairo_clip(cr);
    cairo_set_source_surface(cr, logo.Surface(), 0, 0);
    cairo_paint_with_alpha(cr, 0.95);
    cairo_restore(cr);
    cairo_rectangle(cr, 0, 444, 640, 36); // light strip for the black help line
    FillGradient(cr, 0, 444, 0, 480,
                 {{0, Hex(0xDCE8F4), 0.0}, {0.3, Hex(0xDCE8F4), 0.85}, {1, Hex(0xB8CCE0), 0.9}});
    return c;
}

ArtList MakeIntroList() {
    ArtList list;
    list.AddEdgeToEdge("Splash", SplashPicture());
    list.Add("Logo", TitleLogo());
    list.AddEdgeToEdge("MenuBackdrop", MenuBackdrop());
    list.AddEdgeToEdge("Instructions1", InstructionsPage(0));
    list.AddEdgeToEdge("Instructions2", InstructionsPage(1));
    list.AddEdgeToEdge("Credits", CreditsPage());
    return list;
}

} // namespace tw::art
