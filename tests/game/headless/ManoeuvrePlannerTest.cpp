// The built-in player's reflexes, on their own: a shot coming level with the fighter, a goal
// down on the ground, water ahead of the running walker.

#include "game/headless/ManoeuvrePlanner.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tw {
namespace {

// A fighter cruising level at x 70 and the given altitude, its box as big as the game's.
TBody Fighter(float altitude) {
    TBody body;
    body.Box = {36, GroundLineY - altitude - 55, 148, GroundLineY - altitude};
    body.X = 70;
    body.Altitude = altitude;
    body.Flying = true;
    return body;
}

const TDeadlyGround Everywhere = [](float, float) { return true; };
const TDeadlyGround Nowhere = [](float, float) { return false; };

TEST(ManoeuvrePlanner, TheFighterLeavesTheLineOfAShotThatWouldHitIt) {
    const TBody body = Fighter(150);
    const TGoal stay{70, 150, 1, 30};
    TManoeuvrePlanner calm;
    const TManoeuvre unthreatened = calm.Plan(body, {}, stay, Everywhere);
    EXPECT_EQ(unthreatened.Danger, 0);
    EXPECT_NEAR(unthreatened.Altitude, 150, 1) << "nothing comes: it stays";

    // A shot level with the fighter's middle, 250 pixels ahead, flying left at 300 a second.
    const float middle = GroundLineY - 150 - 27;
    const std::vector<TThreat> shot = {{{400, middle - 7, 414, middle + 7}, -300, 0, 5, true}};
    TManoeuvrePlanner planner;
    const TManoeuvre dodge = planner.Plan(body, shot, stay, Everywhere);
    EXPECT_EQ(dodge.Danger, 0);
    EXPECT_GT(std::abs(dodge.Altitude - 150), 20) << "it climbs or dives out of the way";
}

TEST(ManoeuvrePlanner, NeitherFormMakesForDeadlyGround) {
    // Called down to the ground on the Earth, the fighter stops short of it.
    TManoeuvrePlanner fighter;
    const TManoeuvre low = fighter.Plan(Fighter(40), {}, {70, 0, 10, 30}, Everywhere);
    EXPECT_LT(low.Danger, 100);
    EXPECT_GT(low.Altitude, 0);

    // Running right at full speed with water from x 200 on, the walker brakes before it.
    TBody walker;
    walker.Box = {100, GroundLineY - 90, 160, GroundLineY};
    walker.X = 120;
    walker.VelX = 150;
    TManoeuvrePlanner feet;
    const auto water = [](float x, float) { return x > 200; };
    const TManoeuvre run = feet.Plan(walker, {}, {400, 0, 1, 0}, water);
    EXPECT_LT(run.Danger, 100);
    TControls keys;
    TManoeuvrePlanner::Hold(walker, run, keys);
    EXPECT_FALSE(keys.Right);

    EXPECT_LE(run.X, 200);
    // Where the ground is safe the same goal is run for.
    TManoeuvrePlanner dry;
    EXPECT_GT(dry.Plan(walker, {}, {400, 0, 1, 0}, Nowhere).X, 200);
}

} // namespace
} // namespace tw
