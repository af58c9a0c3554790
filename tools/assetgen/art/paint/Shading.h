#pragma once
// The house style: shapes lit from the upper right (where the sun stands), soft shading
// towards the lower left, and a clean ink outline.

#include "tools/assetgen/art/paint/Palette.h"

#include <initializer_list>

namespace tw::art {

// Fills the current path with `base` lit from the upper right, outlines it with the ink and
// clears the path.
void FillLit(cairo_t* cr, Rgb base, double outline = 1.5, double contrast = 0.38);
// The same without an outline (inner panels, shading layers).
void FillSoft(cairo_t* cr, Rgb base, double contrast = 0.3);
// Fills the current path with one colour and clears it.
void FillFlat(cairo_t* cr, Rgb c, double alpha = 1.0);
// Strokes the current path in ink (or a colour) and clears it.
void StrokeInk(cairo_t* cr, double width, Rgb c = pal::Ink, double alpha = 1.0);
struct Stop {
    double Offset;
    Rgb Colour;
    double Alpha = 1.0;
};
// Fills the current path with a linear gradient from (x0, y0) to (x1, y1) and clears it.
void FillGradient(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
// A round soft glow: full `alpha` at the centre falling to nothing at `radius`.
void Glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha = 1.0);
// A signal lamp: a lit disc with a glow around it; `on` 0..1 sets how brightly it shines.
void Lamp(cairo_t* cr, double cx, double cy, double r, Rgb c, double on);
// A small bright spot where the light catches a curved surface.
void Sheen(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.7);

} // namespace tw::art
