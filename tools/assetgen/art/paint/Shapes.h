#pragma once
// Path builders for the shapes every family uses. Each adds to the current path.

#include <cairo.h>
#include <initializer_list>
#include <vector>

namespace tw::art {

struct Pt {
    double X = 0, Y = 0;
};

Pt Lerp(Pt a, Pt b, double t);
// A point at `length` from `from` in direction `degrees` (0 right, positive clockwise on screen).
Pt Polar(Pt from, double length, double degrees);

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Polygon(cairo_t* cr, const std::vector<Pt>& points);
// A smooth closed outline through the points (Catmull-Rom turned into Bezier curves).
void SmoothClosed(cairo_t* cr, const std::vector<Pt>& points);
// A limb: a rounded bar from a to b, `r0` thick at a and `r1` at b.
void Limb(cairo_t* cr, Pt a, Pt b, double r0, double r1);

} // namespace tw::art
