#pragma once
// Ridu's energy pictures: the three shot bolts, the charged orb and the shield flash.

#include "tools/assetgen/art/ArtList.h"

namespace tw::art {

void AddShots(ArtList& list);       // 3 bolts, 28 x 10
void AddChargedShot(ArtList& list); // 1 orb, 44 x 22
void AddShieldFlash(ArtList& list); // 41 frames, 150 x 130

} // namespace tw::art
