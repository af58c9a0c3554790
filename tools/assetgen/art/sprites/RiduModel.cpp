/*
 * Builds Ridu's walker and fighter as matching sets of points, blends one into the other, moves
 * the result and paints it with cairo. WalkerShape and FighterShape fill the same RiduShape parts.
 * Morph mixes each part on its own time window, and Placed turns and shifts the result. DrawRidu
 * paints back to front: fin, engine, hull, stripe, canopy, armour, wing, gun mount, gun. DrawRidu
 * reads Hull[4], [5], [8], [9] and Canopy[1], [2], so every shape needs at least ten hull and
 * three canopy points. The legs are drawn apart from the body by DrawLegs.
 */
#include "tools/assetgen/art/sprites/RiduModel.h"

#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/sprites/RiduArmour.h"

#include <algorithm>
#include <cmath>

namespace tw::art {

// Keeps blend weights inside 0..1, so that a time outside a part's window holds that part at its
// start or its end.
double Clamp01(double t) {
    return std::clamp(t, 0.0, 1.0);
}
double SmoothStep(double t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

RiduShape WalkerShape(double gunDegrees) {
    RiduShape s;
    // Index 4 at (51, 22) is the rightmost point, the front, which matches the fighter's nose at
    // index 4.
    s.Hull = {{8, 19}, {16, 9}, {30, 5}, {44, 9}, {51, 22}, {48, 39}, {40, 51}, {24, 55}, {10, 49}, {5, 34}};
    s.Canopy = {{33, 9}, {44, 11}, {49, 21}, {37, 21}};
    const Pt fold{12, 22};
    // All four fin points sit at one spot, so Folded reports the fin as folded and DrawRidu skips
    // it; during Morph the fin grows out of this point.
    s.Fin = {fold, fold, fold, fold};
    // The wing's bounding box is 1 wide and 0.5 tall, and 1 + 0.5 is under Folded's 2.5.
    s.Wing = {{22, 36}, {23, 36}, {23, 36.5}, {22, 36.5}}; // folded away: nothing shows
    s.GunPivot = {34, 30};
    // Negated because the screen angle convention puts up at negative angles; a 38-degree aim
    // becomes -38.
    s.GunAngle = -gunDegrees;
    s.GunLength = 31;
    s.Engine = {8, 32};
    s.EngineAngle = 125;
    s.Flame = 0;
    // The fighter keeps the default Armour of 0, so Morph fades the plating from 1 to 0.
    s.Armour = 1;
    return s;
}

namespace {
// The shape grown by k about its origin.
RiduShape Scaled(RiduShape s, double k) {
    // Only positions and lengths are scaled; GunAngle and EngineAngle stay as they are because
    // scaling about the origin keeps directions.
    for (std::vector<Pt>* part : {&s.Hull, &s.Canopy, &s.Wing, &s.Fin})
        for (Pt& p : *part)
            p = {p.X * k, p.Y * k};
    s.GunPivot = {s.GunPivot.X * k, s.GunPivot.Y * k};
    s.Engine = {s.Engine.X * k, s.Engine.Y * k};
    s.GunLength *= k;
    s.GunThickness *= k;
    s.Flame *= k;
    return s;
}
} // namespace

RiduShape FighterShape() {
    RiduShape s;
    // The nose (0, 0) is index 4, the front, just as in the walker's hull order.
    s.Hull = {{-92, -6}, {-70, -9}, {-42, -10}, {-15, -6}, {0, 0},
              {-9, 5},   {-36, 8},  {-70, 9},   {-90, 6},  {-96, 0}};
    s.Canopy = {{-44, -9}, {-32, -16}, {-17, -10}, {-14, -6}};
    s.Wing = {{-36, 3}, {-60, 15}, {-76, 16}, {-66, 3}};
    s.Fin = {{-74, -8}, {-89, -25}, {-98, -24}, {-94, -6}};
    s.GunPivot = {-14, 4};
    s.GunAngle = 0;
    s.GunLength = 15;
    s.GunThickness = 2.4;
    s.Engine = {-95, 0};
    s.EngineAngle = 180;
    // The flame is 9 px at design size and becomes 7.92 px after the 0.88 scale.
    s.Flame = 9;
    // Drawn a little under its design size, so that behind the nose at x 100 of its picture
    // the tail and the exhaust flame end inside the picture.
    return Scaled(s, 0.88);
}

namespace {
// The result has a's length and reads b at the same indices, so b needs at least as many points as
// a.
std::vector<Pt> LerpAll(const std::vector<Pt>& a, const std::vector<Pt>& b, double t) {
    std::vector<Pt> out(a.size());
    for (size_t i = 0; i < a.size(); ++i)
        out[i] = Lerp(a[i], b[i], t);
    return out;
}
double Mixd(double a, double b, double t) {
    return a + (b - a) * t;
}

// Turns about the origin and then translates; with y pointing down, positive degrees turn
// clockwise on screen, so (1, 0) at 90 becomes (0, 1).
Pt Turn(Pt p, double dx, double dy, double degrees) {
    const double r = degrees * M_PI / 180, c = std::cos(r), s = std::sin(r);
    return {p.X * c - p.Y * s + dx, p.X * s + p.Y * c + dy};
}
} // namespace

RiduShape Morph(const RiduShape& a, const RiduShape& b, double t) {
    // Windows: gun 0-0.45, hull 0.12-0.72, fin 0.4-0.85, wing 0.5-0.95, flame 0.7-1 (linear),
    // armour 0-0.3. At t 0.5 the gun is done, the hull is about 0.69, the fin about 0.13, and the
    // wing and flame are still 0.
    const double gun = SmoothStep(t / 0.45);          // the gun swings into the nose first
    const double hull = SmoothStep((t - 0.12) / 0.6); // the body stretches into a fuselage
    const double fin = SmoothStep((t - 0.4) / 0.45);  // the tail fin rises
    const double wing = SmoothStep((t - 0.5) / 0.45); // the wings unfold last
    const double flame = Clamp01((t - 0.7) / 0.3);    // and the engine lights
    const double armour = SmoothStep(t / 0.3);        // the walker's plating smooths over first
    RiduShape s;
    s.Hull = LerpAll(a.Hull, b.Hull, hull);
    s.Canopy = LerpAll(a.Canopy, b.Canopy, hull);
    s.Fin = LerpAll(a.Fin, b.Fin, fin);
    s.Wing = LerpAll(a.Wing, b.Wing, wing);
    s.GunPivot = Lerp(a.GunPivot, b.GunPivot, gun);
    s.GunAngle = Mixd(a.GunAngle, b.GunAngle, gun);
    s.GunLength = Mixd(a.GunLength, b.GunLength, gun);
    s.GunThickness = Mixd(a.GunThickness, b.GunThickness, gun);
    // The engine uses the hull's timing, so the thruster travels with the tail.
    s.Engine = Lerp(a.Engine, b.Engine, hull);
    s.EngineAngle = Mixd(a.EngineAngle, b.EngineAngle, hull);
    s.Flame = Mixd(a.Flame, b.Flame, flame);
    s.Armour = Mixd(a.Armour, b.Armour, armour);
    return s;
}

RiduShape Placed(const RiduShape& s, double dx, double dy, double degrees) {
    RiduShape o = s;
    auto move = [&](std::vector<Pt>& v) {
        for (Pt& p : v)
            p = Turn(p, dx, dy, degrees);
    };
    move(o.Hull);
    move(o.Canopy);
    move(o.Wing);
    move(o.Fin);
    // Read from s, which is the same as o's copy, so each point is turned only once.
    o.GunPivot = Turn(s.GunPivot, dx, dy, degrees);
    o.Engine = Turn(s.Engine, dx, dy, degrees);
    // Adding the turn to both angles keeps the gun and exhaust aligned with the turned body.
    o.GunAngle = s.GunAngle + degrees;
    o.EngineAngle = s.EngineAngle + degrees;
    return o;
}

namespace {
// Two-bone reach from hip to foot with the knee bent forward (to the right).
Pt Knee(Pt hip, Pt foot, double a, double b) {
    // Works by the law of cosines. The hip-foot distance is clamped just inside what the two bones
    // can form, so the triangle always exists and a foot out of reach counts as full stretch.
    // Example: a 21, b 22, foot 40 below the hip gives a bend of about 22 degrees from a base of
    // 90, so the knee lies at 68 degrees, forward to the right.
    const double dx = foot.X - hip.X, dy = foot.Y - hip.Y;
    const double d = std::clamp(std::hypot(dx, dy), std::abs(a - b) + 0.01, a + b - 0.01);
    const double base = std::atan2(dy, dx);
    const double bend = std::acos(std::clamp((a * a + d * d - b * b) / (2 * a * d), -1.0, 1.0));
    return {hip.X + a * std::cos(base - bend), hip.Y + a * std::sin(base - bend)};
}

void DrawLeg(cairo_t* cr, Pt hip, Pt foot, double scale, double toe, Rgb armour) {
    const double a = ThighLength * scale, b = ShinLength * scale;
    // A folding leg pulls its foot towards the hip as it shrinks.
    foot = Lerp(hip, foot, scale);
    const Pt knee = Knee(hip, foot, a, b);
    // Widths never drop below 15% of full, even when scale nears zero.
    const double w = std::max(scale, 0.15);
    Limb(cr, hip, knee, 5.5 * w, 4.5 * w);
    FillLit(cr, armour, 1.4);
    Limb(cr, knee, foot, 4.2 * w, 3.2 * w);
    FillLit(cr, Darker(armour, 0.15), 1.4);
    Ellipse(cr, knee.X, knee.Y, 3.6 * w, 3.6 * w);
    FillLit(cr, pal::RiduTrim, 1.1);
    // The foot: a wedge with the toe forward.
    cairo_save(cr);
    cairo_translate(cr, foot.X, foot.Y);
    cairo_rotate(cr, toe * M_PI / 180);
    cairo_scale(cr, w, w);
    SmoothClosed(cr, {{-7, -2}, {-2, -5}, {6, -3}, {11, 1}, {9, 2.5}, {-8, 2.5}});
    FillLit(cr, pal::RiduDark, 1.4);
    cairo_restore(cr);
}
} // namespace

void DrawLegs(cairo_t* cr, const RiduLegs& legs) {
    // Below a scale of 0.02 the legs are taken as folded and nothing is drawn. The far leg goes
    // first in a darker colour so the near leg covers it, and the hip disc covers both thighs.
    if (legs.Scale <= 0.02) return;
    DrawLeg(cr, legs.Hip, legs.FarFoot, legs.Scale, legs.FarToe, Darker(pal::RiduHull, 0.3));
    DrawLeg(cr, legs.Hip, legs.NearFoot, legs.Scale, legs.NearToe, pal::RiduHull);
    Ellipse(cr, legs.Hip.X, legs.Hip.Y, 7 * legs.Scale, 7 * legs.Scale);
    FillLit(cr, pal::RiduDark, 1.4);
    Ellipse(cr, legs.Hip.X + 1, legs.Hip.Y - 1, 2.5 * legs.Scale, 2.5 * legs.Scale);
    FillFlat(cr, pal::RiduTrim);
}

namespace {
bool Folded(const std::vector<Pt>& p) {
    // Reads p[0], so the part must have at least one point.
    double x0 = p[0].X, x1 = p[0].X, y0 = p[0].Y, y1 = p[0].Y;
    for (const Pt& q : p) {
        x0 = std::min(x0, q.X), x1 = std::max(x1, q.X), y0 = std::min(y0, q.Y), y1 = std::max(y1, q.Y);
    }
    // The test is width plus height of the bounding box under 2.5 px.
    return (x1 - x0) + (y1 - y0) < 2.5;
}

void DrawEngine(cairo_t* cr, const RiduShape& s) {
    cairo_save(cr);
    cairo_translate(cr, s.Engine.X, s.Engine.Y);
    cairo_rotate(cr, s.EngineAngle * M_PI / 180);
    // The flame appears only once it is longer than half a pixel. Its gradient runs along local
    // +x, which the rotation aims at EngineAngle, from white at the root to clear blue at the tip.
    if (s.Flame > 0.5) {
        cairo_pattern_t* f = cairo_pattern_create_linear(2, 0, 4 + s.Flame, 0);
        cairo_pattern_add_color_stop_rgba(f, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(f, 0.35, pal::Thruster.R, pal::Thruster.G, pal::Thruster.B, 0.9);
        cairo_pattern_add_color_stop_rgba(f, 1, 0.2, 0.4, 1, 0);
        cairo_move_to(cr, 2, -3.5);
        cairo_curve_to(cr, 4 + s.Flame * 0.5, -3, 4 + s.Flame, -0.5, 4 + s.Flame, 0);
        cairo_curve_to(cr, 4 + s.Flame, 0.5, 4 + s.Flame * 0.5, 3, 2, 3.5);
        cairo_close_path(cr);
        cairo_set_source(cr, f);
        cairo_fill(cr);
        cairo_pattern_destroy(f);
    }
    // The nozzle is drawn after the flame so it covers the flame's root.
    RoundedRect(cr, -4, -5, 9, 10, 2.5);
    FillLit(cr, pal::RiduDark, 1.3);
    cairo_restore(cr);
}

void DrawGun(cairo_t* cr, const RiduShape& s) {
    const Pt tip = Polar(s.GunPivot, s.GunLength, s.GunAngle);
    Limb(cr, s.GunPivot, tip, s.GunThickness, s.GunThickness * 0.8);
    FillLit(cr, pal::RiduDark, 1.3);
    // The trim ring spans 55% to 73% of the barrel's length.
    const Pt ring = Polar(s.GunPivot, s.GunLength * 0.55, s.GunAngle);
    Limb(cr, ring, Polar(ring, s.GunLength * 0.18, s.GunAngle), s.GunThickness * 1.25, s.GunThickness * 1.25);
    FillLit(cr, pal::RiduTrim, 1.1);
    Ellipse(cr, s.GunPivot.X, s.GunPivot.Y, s.GunThickness * 1.9, s.GunThickness * 1.9);
    FillLit(cr, pal::RiduHull, 1.3);
}
} // namespace

void DrawRidu(cairo_t* cr, const RiduShape& s) {
    // The fin is drawn first so the hull covers its root.
    if (!Folded(s.Fin)) {
        Polygon(cr, s.Fin);
        FillLit(cr, pal::RiduTrim, 1.4);
    }
    DrawEngine(cr, s);
    SmoothClosed(cr, s.Hull);
    FillLit(cr, pal::RiduHull, 1.7);
    // A trim stripe along the hull's lower third, clipped to the hull.
    cairo_save(cr);
    SmoothClosed(cr, s.Hull);
    cairo_clip(cr);
    // The stripe runs from between Hull[9] and Hull[8] to between Hull[4] and Hull[5], and the
    // clip keeps its ends inside the hull.
    const Pt a = Lerp(s.Hull[9], s.Hull[8], 0.45), b = Lerp(s.Hull[4], s.Hull[5], 0.45);
    cairo_move_to(cr, a.X, a.Y);
    cairo_line_to(cr, b.X, b.Y);
    StrokeInk(cr, 3.2, pal::RiduTrim);
    cairo_restore(cr);
    SmoothClosed(cr, s.Canopy);
    FillLit(cr, pal::RiduCanopy, 1.3, 0.45);
    DrawWalkerArmour(cr, s);
    const Pt glint = Lerp(s.Canopy[1], s.Canopy[2], 0.5);
    Sheen(cr, glint.X, glint.Y + 2, 3, 1.8, 0.9);
    // The wing is drawn over the hull and canopy, and the gun mount and gun go on top of
    // everything.
    if (!Folded(s.Wing)) {
        Polygon(cr, s.Wing);
        FillLit(cr, Darker(pal::RiduHull, 0.12), 1.4);
        cairo_move_to(cr, s.Wing[1].X, s.Wing[1].Y);
        cairo_line_to(cr, s.Wing[2].X, s.Wing[2].Y);
        StrokeInk(cr, 2.2, pal::RiduTrim);
    }
    DrawGunMount(cr, s);
    DrawGun(cr, s);
}

} // namespace tw::art
