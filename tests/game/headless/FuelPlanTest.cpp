// The built-in player's map of the way: how much fuel the next stretch of flying needs beyond
// the tank and the canisters that will still fall on the land before it.

#include "game/headless/FuelPlan.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(FuelPlan, TheFuelShortOfTheNextFlightCountsTheCanistersStillToFallOnLand) {
    struct Case {
        const char* What;
        TFuelState State;
        float Short;
    };
    const Case cases[] = {
        // Flying from the start over the first sea needs 138; the tank and three canisters hold 130.
        {"the start", {0, 10, 100, 1000, 0, false}, 8},
        {"a canister in sight", {0, 10, 100, 1000, 10, false}, -2},
        // The canister of 4000 falls into the sea.
        {"just before the first sea", {3270, 3300, 100, 4000, 0, false}, (9200 - 3270) * 0.015f - 100},
        {"over the sea", {5000, 5030, 20, 6000, 0, false}, 0},
        // From the second land, flying burns only to 12800; the canister of 13000 still falls on land.
        {"the second land", {10000, 10030, 20, 11000, 0, false}, 42 - 20 - 30},
        {"the Moon's land", {1500, 1530, 10, 2000, 0, true}, (5120 - 1500) * 0.015f - 10 - 40},
        {"the Moon's void", {500, 530, 10, 1000, 0, true}, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(FuelShort(c.State), c.Short, 0.01f) << c.What;
}

TEST(FuelPlan, WaterAndVoidAheadAndTheLandAround) {
    EXPECT_EQ(NextWaterAt(100, false), 3500);
    EXPECT_EQ(NextWaterAt(5000, false), 13200);
    EXPECT_EQ(NextWaterAt(2000, true), 5500);
    EXPECT_GT(NextWaterAt(6000, true), 1e8f);
    EXPECT_TRUE(LandAt(9300, false).Valid);
    EXPECT_FALSE(LandAt(13300, false).Valid);
    EXPECT_FALSE(LandAt(1000, true).Valid);
}

} // namespace
} // namespace tw
