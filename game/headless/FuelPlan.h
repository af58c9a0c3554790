#pragma once
// The built-in player's map of the way: where the land and the water (on the Moon, the void)
// lie, where flying burns fuel, and where the canisters fall. From it, whether the fuel in the
// tank and the canisters still to come carry the fighter over the next stretch it cannot walk,
// or whether Ridu must go on foot for a while to save fuel.
//
// Positions are world units along the way as the level counts them: the engine's WorldX plus a
// screen x divided by 4.2.

#include <cstdint>

namespace tw {

// A stretch of the way the walker can cross.
struct TLandStretch {
    float Begin = 0, End = 0; // positions where the land begins and the water or the void begins
    float FlightEnd = 0;      // WorldX where the fighter must still fly to without landing again
    bool Valid = false;
};

// The land stretch around `position`, if it lies on land, on the Earth or on the Moon.
TLandStretch LandAt(float position, bool moon);

// The next position ahead of `position` where water or void begins; a large number if none.
float NextWaterAt(float position, bool moon);

struct TFuelState {
    float WorldX = 0;   // the engine's scroll position
    float Position = 0; // where Ridu stands on the way
    float Fuel = 0;
    int32_t NextFuelX = 0; // WorldX at which the next canister comes
    float InSight = 0;     // fuel in the canisters on the screen still to be picked up
    bool Moon = false;
};

// The fuel that flying from here over the rest of the stretch and the water after it needs,
// less the canisters that fall on the land before that water; below 0 with fuel to spare.
float FuelShort(const TFuelState& state);

} // namespace tw
