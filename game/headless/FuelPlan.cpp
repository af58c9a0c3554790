#include "game/headless/FuelPlan.h"

#include <algorithm>

namespace tw {

namespace {

constexpr float FuelPerUnit = 1.5f / 100; // the fighter burns 1.5 a second at 100 units a second
constexpr float CanisterFuel = 10;
constexpr float CanisterAhead = 760 / 4.2f; // a canister appears this far ahead of the scroll
constexpr float CanisterGap = 1000;
constexpr float Nowhere = 1e9f;

// The land of the Earth and of the Moon, and how far the fighter has to fly from each before
// the next land or a stretch where flying burns nothing (the last stretch of each stage).
struct TLand {
    float Begin, End, FlightEnd;
};
constexpr TLand EarthLand[] = {{-Nowhere, 3500, 9200}, {9200, 13200, 12800}};
constexpr TLand MoonLand[] = {{1400, 5500, 5120}};

template <size_t N> TLandStretch Find(const TLand (&land)[N], float position) {
    for (const TLand& stretch : land)
        if (position >= stretch.Begin && position < stretch.End)
            return {stretch.Begin, stretch.End, stretch.FlightEnd, true};
    return {};
}

} // namespace

TLandStretch LandAt(float position, bool moon) {
    return moon ? Find(MoonLand, position) : Find(EarthLand, position);
}

float NextWaterAt(float position, bool moon) {
    float next = Nowhere;
    const auto consider = [&](const auto& land) {
        for (const TLand& stretch : land)
            if (stretch.End > position) next = std::min(next, stretch.End);
    };
    if (moon)
        consider(MoonLand);
    else
        consider(EarthLand);
    return next;
}

float FuelShort(const TFuelState& state) {
    const TLandStretch land = LandAt(state.Position, state.Moon);
    if (!land.Valid) return 0;
    const float needed = std::max(land.FlightEnd - state.WorldX, 0.0f) * FuelPerUnit;
    float coming = state.InSight;
    for (float x = static_cast<float>(state.NextFuelX); x + CanisterAhead < land.End; x += CanisterGap)
        if (x + CanisterAhead > land.Begin) coming += CanisterFuel;
    return needed - state.Fuel - coming;
}

} // namespace tw
