// The fuel canister: scrolling with the ground and casting a shadow until it is taken, dropped
// unseen when it would land on water, and its companion picture staying after it is taken.

#include "game/effects/uSpriteFuel.h"
#include "tests/game/support/PlayfieldTestWorld.h"

#include <gtest/gtest.h>

namespace tw::test {
namespace {

class FuelTest : public ::testing::Test {
protected:
    TKxFuel* NewFuel() { return new TKxFuel(w.Sprites(), &w.Components.AnimSpriteFuel); }

    TPlayfieldTestWorld w;
};

TEST_F(FuelTest, ACanisterOverWaterNeverShows) {
    w.SetWorldX(SeaWorldX);
    TKxFuel* fuel = NewFuel();
    EXPECT_TRUE(fuel->Taken);
    EXPECT_FALSE(fuel->Visible);
    EXPECT_TRUE(fuel->Dead);
    w.Frame();
    EXPECT_TRUE(w.All<TKxFuel>().empty());
}

TEST_F(FuelTest, ScrollsWithTheGroundCastingAShadowUntilTaken) {
    TKxFuel* fuel = NewFuel();
    EXPECT_FLOAT_EQ(fuel->AnimX, 760);
    EXPECT_EQ(fuel->Lift, -10);
    w.SetDeltaX(10);
    w.Frame();
    EXPECT_NEAR(fuel->AnimX, 712, 1e-3);
    const auto* shadow = w.ShadowOf(fuel);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->Drop, -25);
    EXPECT_EQ(shadow->Shift, 10);

    w.Shadows.DrawAll();
    fuel->Taken = true;
    w.Frame();
    EXPECT_EQ(w.ShadowOf(fuel), nullptr);

    fuel->SetAnimX(-39);
    w.Frame();
    EXPECT_TRUE(w.All<TKxFuel>().empty()); // past x -40
}

// Pixels lit inside the canister's own rectangle.
int LitPixels(TPlayfieldTestWorld& w, const TKxFuel& fuel) {
    int lit = 0;
    for (int32_t y = fuel.BoundsRect.Top; y < fuel.BoundsRect.Bottom; ++y) {
        for (int32_t x = fuel.BoundsRect.Left; x < fuel.BoundsRect.Right; ++x)
            lit += (w.Pixel(x, y) & 0xFFFFFF) != 0;
    }
    return lit;
}

TEST_F(FuelTest, ATakenCanisterLeavesOnlyItsCompanionPicture) {
    TKxFuel* fuel = NewFuel();
    fuel->SetAnimX(300);
    w.Frame();
    EXPECT_GT(LitPixels(w, *fuel), 0);
    fuel->Taken = true;
    w.Frame();
    EXPECT_EQ(LitPixels(w, *fuel), 0);
    // The companion stands up and to the left of it.
    int lit = 0;
    for (int32_t y = fuel->BoundsRect.Top - 30; y < fuel->BoundsRect.Top; ++y) {
        for (int32_t x = fuel->BoundsRect.Left - 100; x < fuel->BoundsRect.Left; ++x)
            lit += (w.Pixel(x, y) & 0xFFFFFF) != 0;
    }
    EXPECT_GT(lit, 0);
}

} // namespace
} // namespace tw::test
