#pragma once
// The game's nine sound effects, by the number the game plays them with.

#include "tools/assetgen/audio/synth/Signal.h"

namespace tw::audiogen {

Mono NormalShot();     // 0: the fighter's shot; also the options menu's volume sample
Mono WaterSplash();    // 1: something falls into the sea
Mono ChargedShot();    // 2: the charged shot, winding up then letting go
Mono ShieldHit();      // 3: the shield takes a hit
Mono ShipDestroyed();  // 4: a boss or an escort ship breaks apart
Mono SmallExplosion(); // 5
Mono BigExplosion();   // 6
Mono Transformation(); // 7: the fighter folds between walker and flyer, about a second
Mono FuelPickup();     // 8: a fuel canister collected

} // namespace tw::audiogen
