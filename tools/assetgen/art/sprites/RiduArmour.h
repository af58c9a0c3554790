#pragma once
// The walker's plating: panel seams, a back pack with its cooling vents, the shoulder mount
// of the gun, a segmented visor with its sensor lamp, and bolts. All of it lies inside the
// hull's outline, so the walker keeps the silhouette and the gun positions the game relies
// on; it fades away as the hull stretches into the fighter's fuselage.

#include "tools/assetgen/art/sprites/RiduModel.h"

namespace tw::art {

// Draws the plating over the hull `s` (drawn in the walker's own pose), `s.Armour` strong.
void DrawWalkerArmour(cairo_t* cr, const RiduShape& s);
// The shoulder mount under the gun's pivot, drawn before the gun.
void DrawGunMount(cairo_t* cr, const RiduShape& s);

} // namespace tw::art
