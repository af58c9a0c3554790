// The scorpion, 100 x 60, facing left (towards Ridu), standing 12 px into the ground.
// "Walk" 0-20: one full stride of its eight legs (the game also plays it backwards).
// "Atack" 21-41: the tail rears, the sting charges blue and strikes forward at the end,
// when the game fires its shot. "Stop" 42-52: idling, pincers flexing and the tail swaying.

#include "tools/assetgen/art/Families.h"
#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/paint/Shapes.h"
#include "tools/assetgen/art/sprites/RiduModel.h"

#include <cmath>

namespace tw::art {

namespace {
struct Pose {
    double Stride = 0;   // walk phase 0..1
    double Stepping = 0; // how much the legs move
    double Rear = 0;     // 0 tail curled, 1 reared high
    double Strike = 0;   // 0..1 the sting thrusting forward
    double Charge = 0;   // 0..1 the sting's glow
    double Pincer = 0.3; // 0 shut, 1 open
    double Sway = 0;     // degrees of tail sway
};

void Leg(cairo_t* cr, Pt hip, double phase, double stepping, bool far) {
    const double swing = std::sin(2 * M_PI * phase) * 6 * stepping;
    const double lift = std::max(0.0, std::cos(2 * M_PI * phase)) * 4 * stepping;
    const Pt knee{hip.X + swing * 0.5, hip.Y - 7 - lift};
    const Pt foot{hip.X + swing - 4, 50 - lift};
    cairo_move_to(cr, hip.X, hip.Y);
    cairo_line_to(cr, knee.X, knee.Y);
    cairo_line_to(cr, foot.X, foot.Y);
    StrokeInk(cr, 4.2, pal::Ink);
    cairo_move_to(cr, hip.X, hip.Y);
    cairo_line_to(cr, knee.X, knee.Y);
    cairo_line_to(cr, foot.X, foot.Y);
    StrokeInk(cr, 2.4, far ? Darker(pal::Chitin, 0.35) : pal::Chitin);
}

void Tail(cairo_t* cr, const Pose& p) {
    // Five segments from the body's back end, curling up and over towards the front.
    Pt joint{70, 36};
    double heading = -60 - p.Sway;
    const double bend = 26 + 14 * p.Rear - 16 * p.Strike; // striking, the curl still holds the sting in
    for (int k = 0; k < 5; ++k) {
        const double len = 8.6 - k * 0.6;
        const Pt next = Polar(joint, len, heading);
        Limb(cr, joint, next, 5.2 - k * 0.5, 4.8 - k * 0.5);
        FillLit(cr, pal::Chitin, 1.3);
        joint = next;
        heading -= bend;
    }
    const Pt tip = Polar(joint, 9, heading);
    Limb(cr, joint, tip, 4, 0.6);
    FillLit(cr, Hex(0x3A2A40), 1.2);
    if (p.Charge > 0) Lamp(cr, joint.X, joint.Y, 2.4 + p.Charge, Hex(0x2F8BFF), p.Charge);
}

void Pincer(cairo_t* cr, double x, double y, double open, bool far) {
    const Rgb c = far ? Darker(pal::Chitin, 0.3) : pal::Chitin;
    Limb(cr, {x + 16, y}, {x + 6, y - 2}, 2.6, 3);
    FillLit(cr, c, 1.2);
    cairo_save(cr);
    cairo_translate(cr, x + 4, y - 2);
    SmoothClosed(cr, {{3, -3}, {-6, -5}, {-3, 2}, {4, 3}});
    FillLit(cr, c, 1.2);
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_rotate(cr, side * open * 0.5);
        Polygon(cr, {{-5, side * 1.0}, {-13, side * 3.0}, {-12, side * 0.5}});
        FillLit(cr, c, 1.1);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

void DrawScorpion(cairo_t* cr, const Pose& p) {
    for (int k = 0; k < 4; ++k)
        Leg(cr, {36.0 + k * 9, 40}, p.Stride + k * 0.25 + 0.5, p.Stepping, true);
    Pincer(cr, 16, 33, p.Pincer, true);
    Tail(cr, p);
    SmoothClosed(cr, {{22, 38}, {30, 31}, {50, 29}, {68, 31}, {76, 37}, {68, 44}, {48, 46}, {28, 45}});
    FillLit(cr, pal::Chitin, 1.7);
    for (int k = 0; k < 4; ++k) { // shell plates
        cairo_move_to(cr, 38 + k * 9, 30);
        cairo_curve_to(cr, 36 + k * 9, 36, 36 + k * 9, 40, 38 + k * 9, 45);
    }
    StrokeInk(cr, 1.1, pal::Ink, 0.55);
    Lamp(cr, 26, 34, 1.7, pal::FoeGlow, 0.9);
    Lamp(cr, 30, 33, 1.5, pal::FoeGlow, 0.9);
    for (int k = 0; k < 4; ++k)
        Leg(cr, {33.0 + k * 9, 42}, p.Stride + k * 0.25, p.Stepping, false);
    Pincer(cr, 12, 39, p.Pincer, false);
}
} // namespace

ArtList MakeScorpionList() {
    ArtList list;
    list.AddFrames("Walk", 21, 100, 60, [](cairo_t* cr, int i) {
        DrawScorpion(cr,
                     Pose{LoopPhase(i, 21), 1.0, 0, 0, 0, 0.3, 3 * std::sin(2 * M_PI * LoopPhase(i, 21))});
    });
    list.AddFrames("Attack", 21, 100, 60, [](cairo_t* cr, int i) {
        const double t = Progress(i, 21);
        Pose p;
        p.Rear = SmoothStep(t / 0.6);
        p.Charge = SmoothStep((t - 0.3) / 0.6);
        p.Strike = SmoothStep((t - 0.8) / 0.2);
        p.Pincer = 0.3 + 0.7 * SmoothStep(t / 0.5);
        DrawScorpion(cr, p);
    });
    list.AddFrames("Stop", 11, 100, 60, [](cairo_t* cr, int i) {
        const double a = 2 * M_PI * LoopPhase(i, 11);
        Pose p;
        p.Pincer = 0.3 + 0.25 * std::sin(a);
        p.Sway = 5 * std::sin(a);
        DrawScorpion(cr, p);
    });
    return list;
}

} // namespace tw::art
