/*
 * Holds the builders shared by the landscape pictures. GroundedCanvas returns a canvas with the
 * object's shadow already painted just under its middle row. Objects drawn afterwards, such as the
 * boulder from RockPicture, therefore cover the shadow's top. Range draws a tapering mountain
 * ridge on the bottom edge, with shaded flanks and optional snow.
 */
#include "tools/assetgen/art/scenery/SceneryKit.h"

#include "tools/assetgen/art/paint/Scatter.h"
#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/paint/Shapes.h"

#include <cmath>

namespace tw::art {

void CastShadow(cairo_t* cr, double cx, double baseY, double halfWidth, double length, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, baseY);
    // The shear maps x to x - 0.9 y, so points lower in the picture move left and the shadow leans
    // to the lower left, away from the sun.
    const cairo_matrix_t shear = {1, 0, -0.9, 1, 0, 0}; // lean towards the lower left
    cairo_transform(cr, &shear);
    cairo_scale(cr, halfWidth, length);
    // In the scaled space this circle spans y from 0 to 1 and x from -0.5 to 0.5. Before the
    // shear, the shadow therefore runs from baseY to baseY + length, with a total width of
    // halfWidth.
    cairo_arc(cr, 0, 0.5, 0.5, 0, 2 * M_PI);
    cairo_restore(cr);
    // The path keeps its shape after the restore. The gradient fades the shadow from `alpha` at
    // the foot to a fifth of it at the far end.
    FillGradient(cr, 0, baseY, 0, baseY + length, {{0, pal::Ink, alpha}, {1, pal::Ink, alpha * 0.2}});
}

Canvas GroundedCanvas(int w, int h, double halfWidth, double length, double alpha) {
    Canvas c(w, h);
    // Starting the shadow 3 px above the middle row tucks it under the object's foot.
    CastShadow(c.Cr(), w / 2.0, h / 2.0 - 3, halfWidth, length, alpha);
    return c;
}

// A range standing on the picture's bottom edge, its ends tapering so overlapping copies
// blend into one long ridge. Snow caps the peaks above `snowLine`.
Canvas Range(int w, int h, uint32_t seed, Rgb rock, Rgb shade, double snowLine) {
    Canvas c(w, h);
    cairo_t* cr = c.Cr();
    Scatter s(seed);
    std::vector<Pt> ridge{{0, double(h)}};
    const int peaks = 7;
    // k runs over 15 ridge points. Odd points get tops of 0.1 to 0.45 and become peaks; even
    // points get 0.45 to 0.7 and become dips. The sine taper pins k=0 and k=14 to the bottom edge,
    // while k=7 is untapered, so a top of 0.3 there lands at y = 0.3h.
    for (int k = 0; k <= peaks * 2; ++k) {
        const double x = w * k / double(peaks * 2);
        const double taper = std::sin(M_PI * k / (peaks * 2));
        const double top = k % 2 ? s.Range(0.1, 0.45) : s.Range(0.45, 0.7);
        ridge.push_back({x, h - (h - h * top) * taper});
    }
    ridge.push_back({double(w), double(h)});
    Polygon(cr, ridge);
    FillGradient(cr, w, 0, 0, h, {{0, Lighter(rock, 0.2)}, {0.6, rock}, {1, shade}});
    cairo_save(cr);
    Polygon(cr, ridge);
    // The clip keeps the flank shading and the snow inside the ridge outline.
    cairo_clip(cr);
    for (size_t k = 1; k + 1 < ridge.size(); ++k) { // shaded left flank of each peak
        // Only points that are no lower than either neighbour count as peaks, since a smaller Y is
        // higher.
        if (ridge[k].Y > ridge[k - 1].Y || ridge[k].Y > ridge[k + 1].Y) continue;
        // The shaded triangle runs from the peak down its left slope to a foot 8 px left of it on
        // the bottom edge, the side turned away from the sun.
        Polygon(cr, {ridge[k], ridge[k - 1], {ridge[k].X - 8, double(h)}});
        FillFlat(cr, shade, 0.45);
        // A peak's Y is never below 0.1h, so a negative snowLine such as -1 means no snow at all.
        if (ridge[k].Y < snowLine)
            Polygon(cr, {ridge[k],
                         Lerp(ridge[k], ridge[k + 1], 0.35),
                         {ridge[k].X + 2, snowLine + 4},
                         Lerp(ridge[k], ridge[k - 1], 0.3)});
        if (ridge[k].Y < snowLine) FillFlat(cr, pal::White, 0.9);
    }
    cairo_restore(cr);
    // The restore has already removed the clip, so the ink outline is stroked over the whole
    // ridge.
    Polygon(cr, ridge);
    StrokeInk(cr, 1.2, Darker(shade, 0.3), 0.6);
    return c;
}

Canvas RockPicture(int w, int h, uint32_t seed, Rgb colour, double shadow) {
    Canvas c = GroundedCanvas(w, h, w * 0.45, h * 0.3, shadow);
    cairo_t* cr = c.Cr();
    const double base = h / 2.0, cx = w / 2.0;
    Scatter s(seed);
    std::vector<Pt> outline;
    // Nine points run along the upper half of an ellipse, from angle π (left) through 3π/2 (top,
    // since y points down) to 2π (right). Each point's radius is jittered to 75–100%.
    for (int k = 0; k < 9; ++k) {
        const double a = M_PI + M_PI * k / 8.0;
        const double r = s.Range(0.75, 1.0);
        outline.push_back({cx + std::cos(a) * w * 0.42 * r, base + std::sin(a) * (h * 0.44) * r});
    }
    // Two base points sit 2 px below the middle row, so the smoothed outline closes along the
    // ground rather than swinging back around the top.
    outline.push_back({cx + w * 0.4, base + 2});
    outline.push_back({cx - w * 0.4, base + 2});
    SmoothClosed(cr, outline);
    FillLit(cr, colour, 1.5, 0.45);
    cairo_move_to(cr, cx - w * 0.1, base - h * 0.3); // a crack
    cairo_line_to(cr, cx, base - h * 0.15);
    cairo_line_to(cr, cx - w * 0.05, base);
    StrokeInk(cr, 1, pal::Ink, 0.5);
    return c;
}

} // namespace tw::art
