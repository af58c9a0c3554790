#pragma once
// What the landscape pictures share. The game draws a landscape object so that the middle row
// of its picture lies on the ground at the object's depth; objects therefore stand on that
// row, and the lower half holds the shadow they cast towards the lower left, away from the
// sun in the upper right.

#include "tools/assetgen/art/ArtList.h"
#include "tools/assetgen/art/paint/Palette.h"

namespace tw::art {

void CastShadow(cairo_t* cr, double cx, double baseY, double halfWidth, double length, double alpha = 0.35);
// A picture for an object standing on its middle row, its shadow already cast below that row
// (centred, `halfWidth` wide and `length` long).
Canvas GroundedCanvas(int w, int h, double halfWidth, double length, double alpha);

// A mountain range standing on the picture's bottom edge, its ends tapering so overlapping
// copies blend into one long ridge; peaks above `snowLine` (a row) get snow.
Canvas Range(int w, int h, uint32_t seed, Rgb rock, Rgb shade, double snowLine);
// A boulder standing on the middle row with its shadow below.
Canvas RockPicture(int w, int h, uint32_t seed, Rgb colour, double shadow);

void AddEarthObjects(ArtList& list);  // scenery/EarthObjects.cpp
void AddDesertObjects(ArtList& list); // scenery/DesertObjects.cpp
void AddMoonObjects(ArtList& list);   // scenery/MoonObjects.cpp
void AddSkyObjects(ArtList& list);    // scenery/SkyObjects.cpp

} // namespace tw::art
