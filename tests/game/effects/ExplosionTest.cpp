// Explosions: where the scaled picture is centred, which animation and sound each kind has, and
// how a ground-fixed explosion drifts with the land or the water under it.

#include "tests/game/support/PlayfieldTestWorld.h"

#include <gtest/gtest.h>

namespace tw::test {
namespace {

// Each test gets a fresh world, so the counts from SoundPlays cover only that test's spawns.
class ExplosionTest : public ::testing::Test {
protected:
    TPlayfieldTestWorld w;
};

TEST_F(ExplosionTest, OffsetsKeepTheScaledPictureCentred) {
    struct Case {
        float scale, offsetX, offsetY;
    };
    // The expected offsets follow OffsetX = -50 × scale and OffsetY = 100 - 50 × scale; at scale 4
    // that gives -200 and -100, at 0.5 it gives -25 and 75.
    for (const Case c : {Case{0.5f, -25, 75}, Case{1, -50, 50}, Case{4, -200, -100}}) {
        TKxExplosion* e = w.Explosions.Spawn(0, 0xFF102030, 300, -40, c.scale, c.scale, false);
        SCOPED_TRACE(c.scale);
        EXPECT_FLOAT_EQ(e->OffsetX, c.offsetX);
        EXPECT_FLOAT_EQ(e->OffsetY, c.offsetY);
        EXPECT_FLOAT_EQ(e->ScaleX, c.scale);
        EXPECT_FLOAT_EQ(e->ScaleY, c.scale);
        EXPECT_FLOAT_EQ(e->AnimX, 300);
        EXPECT_FLOAT_EQ(e->AnimY, -40);
        EXPECT_EQ(e->Color1, 0xFF102030u);
        EXPECT_EQ(e->Z, 5);
        EXPECT_FALSE(e->Collide);
        EXPECT_FALSE(e->PixelCheck);
        EXPECT_FALSE(e->Splashes);
    }
}

TEST_F(ExplosionTest, EachKindPlaysItsAnimationAndSound) {
    TKxExplosion* small = w.Explosions.Spawn(0, 0xFFFFFFFF, 100, 0, 1, 1, false);
    EXPECT_EQ(small->Players(0)->Animation->Name, "ExplosionA");
    EXPECT_EQ(w.SoundPlays(5), 1);
    // Kind 1 is the big explosion with sound 6, which SoundPlays maps to FX_10; the small one's
    // sound 5 must stay at one play.
    TKxExplosion* big = w.Explosions.Spawn(1, 0xFFFFFFFF, 100, 0, 1, 1, false);
    EXPECT_EQ(big->Players(0)->Animation->Name, "ExplosionB");
    EXPECT_EQ(w.SoundPlays(6), 1);
    EXPECT_EQ(w.SoundPlays(5), 1);
}

TEST_F(ExplosionTest, GroundFixedExplosionsDriftWithTheLandOrTheWater) {
    struct Case {
        const char* where;
        float worldX;
        bool groundFixed;
        float expectedX;
    };
    // With DeltaX 10, one frame moves a ground-fixed explosion 48 pixels left over land and 26
    // over the sea, that is 4.8 and 2.6 per unit; in the air it stays at 300.
    for (const Case c :
         {Case{"land", LandWorldX, true, 300 - 4.8f * 10}, Case{"sea", SeaWorldX, true, 300 - 2.6f * 10},
          Case{"in the air", LandWorldX, false, 300}}) {
        SCOPED_TRACE(c.where);
        w.SetWorldX(c.worldX);
        w.SetDeltaX(10);
        TKxExplosion* e = w.Explosions.Spawn(0, 0xFFFFFFFF, 300, 0, 1, 1, c.groundFixed);
        w.Frame();
        EXPECT_NEAR(e->AnimX, c.expectedX, 1e-3);
        // Killed before the next case spawns its own explosion.
        e->Kill();
    }
}

} // namespace
} // namespace tw::test
