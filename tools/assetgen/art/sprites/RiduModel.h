#pragma once
// Ridu as a shape that can be posed: the walker and the fighter are two settings of the same
// parts (hull, canopy, gun, thruster, wing, fin, legs), so the transformation is a true morph
// between them and every picture of Ridu comes from one drawing routine.

#include "tools/assetgen/art/paint/Shapes.h"

#include <vector>

namespace tw::art {

struct RiduLegs {
    Pt Hip;
    Pt NearFoot, FarFoot;
    double Scale = 1.0; // 1 full legs, 0 folded away into the hull
    double NearToe = 0; // foot pitch in degrees, positive points the toe down
    double FarToe = 0;
};

struct RiduShape {
    std::vector<Pt> Hull;   // 10 points, clockwise, index 4 the front
    std::vector<Pt> Canopy; // 4 points
    std::vector<Pt> Wing;   // 4 points; all equal when folded away
    std::vector<Pt> Fin;    // 4 points; all equal when folded away
    Pt GunPivot;
    double GunAngle = 0; // degrees, screen convention (negative is up)
    double GunLength = 30;
    double GunThickness = 3.6;
    Pt Engine;
    double EngineAngle = 180; // direction the exhaust points
    double Flame = 0;         // exhaust flame length in pixels
    double Armour = 0;        // 1 the walker's plating shows in full, 0 the fighter's smooth hull
};

// The walker's body in its 72 x 64 picture, gun pointing `gunDegrees` above the horizon.
RiduShape WalkerShape(double gunDegrees);
// Gun angles of body pictures 12..16, the middle of each band of aim the game maps to them.
inline constexpr double BodyAims[5] = {38, 22, 0, -22, -38};
// The fighter with its nose at (0, 0) pointing right.
RiduShape FighterShape();
// Walker to fighter: t 0 is `from`, 1 is `to`; the parts change one after the other.
RiduShape Morph(const RiduShape& from, const RiduShape& to, double t);
// The shape moved by (dx, dy) after turning it `degrees` about the origin (screen convention).
RiduShape Placed(const RiduShape& s, double dx, double dy, double degrees = 0);

// Leg geometry: the hip in the 64 x 56 legs picture and the ground the feet stand on.
inline constexpr Pt LegsHip{30, 11};
inline constexpr double LegsGround = 51; // the soles clear the picture's bottom row
inline constexpr double ThighLength = 21, ShinLength = 22;

void DrawLegs(cairo_t* cr, const RiduLegs& legs);
void DrawRidu(cairo_t* cr, const RiduShape& s);

double SmoothStep(double t);
double Clamp01(double t);

} // namespace tw::art
