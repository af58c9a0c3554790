// The saucer's two looks, the bomber's swerves and its three endings, the sea creature's
// surfacing, and the phantom that cannot be touched while it fades.

#include "game/effects/uAutoWaterSplash.h"
#include "game/enemies/uSpriteBomber.h"
#include "game/enemies/uSpriteMoby.h"
#include "game/enemies/uSpriteOvni.h"
#include "game/enemies/uSpriteShadow.h"
#include "tests/game/enemies/EnemyTestWorld.h"

#include <gtest/gtest.h>

namespace tw::test {
namespace {

class AirSeaEnemiesTest : public ::testing::Test {
protected:
    TKxBomber* Bomber(uint8_t kind, int32_t diveX, float y) {
        return new TKxBomber(w.Sprites(), &w.Components.AnimSpriteBomber, kind, diveX, y);
    }
    TKxMoby* Moby() { return new TKxMoby(w.Sprites(), &w.Components.AnimSpriteMoby); }

    TEnemyTestWorld w;
};

TEST_F(AirSeaEnemiesTest, ASaucerLooksTheWayOfItsStage) {
    for (const bool inSpace : {true, false}) {
        TKxOvni* ovni = new TKxOvni(w.Sprites(), &w.Components.AnimSpriteOvni, inSpace);
        EXPECT_EQ(ovni->Players(0)->Animation->Name, inSpace ? "Cosmo" : "Land");
        EXPECT_GE(ovni->LeaveTime, 10);
        EXPECT_LT(ovni->LeaveTime, 20);
    }
}

TEST_F(AirSeaEnemiesTest, ABomberEndsWithAHalfSizeExplosionUnlessItLeavesThroughTheTop) {
    struct Case {
        const char* ending;
        float y;
        bool shotDown;
        int explosions;
        bool groundFixed;
    };
    for (const Case c : {Case{"shot down", -200, true, 1, false}, Case{"crashed", 5, false, 1, true},
                         Case{"left through the top", -1000, false, 0, false}}) {
        SCOPED_TRACE(c.ending);
        TKxBomber* bomber = Bomber(2, 0, c.y);
        if (c.shotDown) TEnemyTestWorld::Touch(*bomber, *w.PlayerShot(false));
        w.Frame();
        EXPECT_TRUE(w.All<TKxBomber>().empty());
        const auto explosions = w.All<TKxExplosion>();
        ASSERT_EQ(explosions.size(), static_cast<size_t>(c.explosions));
        for (TKxExplosion* e : explosions) {
            EXPECT_FLOAT_EQ(e->ScaleX, 0.5f);
            EXPECT_EQ(e->GroundFixed, c.groundFixed);
            e->Kill();
        }
        w.Frame(0);
    }
}

// Kinds 0 and 1 aim their swerve at a point 50 to 219 pixels right of the player, drawn anew
// every frame, and turn towards the player's height.
TEST_F(AirSeaEnemiesTest, HuntingBombersSwerveTowardsThePlayerWhenTheyComeNear) {
    w.Frame(0);
    const float playerX = w.Player->X;
    struct Case {
        uint8_t kind;
        float y; // above the player, or on the ground line below its top
        float swerve;
    };
    for (const Case c : {Case{0, -300, 200}, Case{0, 0, -200}, Case{1, -300, 140}, Case{1, 0, -140}}) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " at " << c.y);
        TKxBomber* bomber = Bomber(c.kind, 0, c.y);
        bomber->SetAnimX(playerX + 219);
        w.Frames(300, 0); // time stands still: only the swerve point is drawn again and again
        EXPECT_EQ(bomber->VelY, 0);
        bomber->SetAnimX(playerX + 49.5f);
        w.Frame(0);
        EXPECT_EQ(bomber->VelY, c.swerve);
        bomber->Kill();
        w.Frame(0);
    }
}

TEST_F(AirSeaEnemiesTest, AnEarthBomberSwervesAtRandomWhereItWasToldTo) {
    TKxBomber* bomber = Bomber(2, 300, -200);
    bomber->SetAnimX(300.5f);
    w.Frames(10, 0);
    EXPECT_EQ(bomber->VelY, 0);
    bomber->SetAnimX(299.5f);
    w.Frame(0);
    EXPECT_TRUE(bomber->VelY == 100 || bomber->VelY == -100);
    EXPECT_EQ(bomber->DiveX, 300);
}

TEST_F(AirSeaEnemiesTest, ASeaCreatureOnTheMoonVanishesAtOnce) {
    w.SetMoon(true);
    w.SetWorldX(500); // the void, where the water test holds
    Moby();
    w.Frame();
    EXPECT_TRUE(w.All<TKxMoby>().empty());
    EXPECT_TRUE(w.All<TKxExplosion>().empty());
}

TEST_F(AirSeaEnemiesTest, ALeapingSeaCreatureSplashesOnceAsItBreaksTheSurface) {
    w.SetWorldX(SeaWorldX);
    TKxMoby* moby = Moby();
    moby->SetAnimX(300);
    moby->Leaping = true;
    w.Frame(0.1f);
    EXPECT_EQ(moby->Color1, 0x402020FFu); // a faint shape under the water
    EXPECT_EQ(moby->PlayerCount, 0);
    while (moby->Altitude < 0)
        w.Frame(0.1f);
    EXPECT_EQ(moby->PlayerCount, 1);
    EXPECT_EQ(moby->Color1, 0xFFFFFFFFu);
    EXPECT_EQ(w.All<TKxWaterSplash>().size(), 1u);
    w.Frames(5, 0.1f);
    EXPECT_EQ(w.All<TKxWaterSplash>().size(), 1u);
    EXPECT_EQ(moby->VelY, -200);
}

TEST_F(AirSeaEnemiesTest, APhantomCannotBeTouchedWhileItFades) {
    TKxShadow* phantom = new TKxShadow(w.Sprites(), &w.Components.AnimSpriteShadow);
    w.Frames(10, 0.05f); // half faded in
    ASSERT_LT(phantom->Color1 >> 24, 255u);
    TEnemyTestWorld::Touch(*phantom, *w.Player);
    EXPECT_FALSE(phantom->Dead);
    while (phantom->ShowTime == TKxShadow::FadingIn)
        w.Frame(0.05f);
    ASSERT_EQ(phantom->Color1 >> 24, 255u);
    TEnemyTestWorld::Touch(*phantom, *w.Player);
    EXPECT_TRUE(phantom->Dead);
    EXPECT_EQ(w.All<TKxExplosion>().size(), 1u);
}

} // namespace
} // namespace tw::test
