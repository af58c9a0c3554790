// Water splashes: placed about the x they are given, translucent blue, drifting with the water,
// and heard only while the camera is near the water.

#include "tests/game/support/PlayfieldTestWorld.h"

#include <gtest/gtest.h>

namespace tw::test {
namespace {

TEST(WaterSplashTest, StandsOnTheWaterAndDriftsWithIt) {
    TPlayfieldTestWorld w;
    TKxWaterSplash* splash = w.Splashes.Spawn(200, 1.5f, 0.5f);
    EXPECT_FLOAT_EQ(splash->AnimX, 125);
    EXPECT_FLOAT_EQ(splash->AnimY, 65);
    EXPECT_FLOAT_EQ(splash->ScaleX, 1.5f);
    EXPECT_FLOAT_EQ(splash->ScaleY, 0.5f);
    EXPECT_EQ(splash->Players(0)->Animation->Name, "Water");
    EXPECT_EQ(splash->Color1, 0x808C8CFFu);
    EXPECT_EQ(splash->Z, 10);
    EXPECT_FALSE(splash->Collide);
    EXPECT_FALSE(splash->Splashes);

    w.SetDeltaX(10);
    w.Frame();
    EXPECT_NEAR(splash->AnimX, 125 - 26, 1e-3);
}

TEST(WaterSplashTest, IsHeardOnlyWhileTheCameraIsBelow100) {
    struct Case {
        float worldY;
        int sounds;
    };
    TPlayfieldTestWorld w;
    for (const Case c : {Case{0, 1}, Case{99.5f, 1}, Case{100, 0}, Case{2000, 0}}) {
        SCOPED_TRACE(c.worldY);
        w.Sprites().WorldY = c.worldY;
        const int before = w.SoundPlays(1);
        EXPECT_NE(w.Splashes.Spawn(320, 1, 1), nullptr); // shown in every case
        EXPECT_EQ(w.SoundPlays(1) - before, c.sounds);
    }
}

} // namespace
} // namespace tw::test
