// Ridu driven through the sprite engine with a keyboard the test holds down.

#include "engine/core/VantaAnimationList.h"
#include "game/effects/uSpriteFuel.h"
#include "game/enemies/uBoss1.h"
#include "game/enemies/uSpriteEnemyShoot.h"
#include "game/enemies/uSpriteLandTrap.h"
#include "game/player/uSpriteRiduShoot.h"
#include "tests/game/player/PlayerTestWorld.h"

#include <algorithm>
#include <set>

namespace tw {
namespace {

using test::TPlayerWorld;

class RiduTest : public ::testing::Test {
protected:
    void SetUp() override { TW_NEED_GAME_DATA(); }

    TPlayerWorld& World() {
        // The world is built the first time it is asked for, after SetUp's game-data check.
        if (!world_) world_ = std::make_unique<TPlayerWorld>();
        return *world_;
    }
    TKxRidu& Ridu() { return *World().Ridu; }

    // A fighter in level flight at this height.
    TKxRidu& Fighter(float altitude) {
        // Each call replaces the current Ridu with a fresh one, so earlier state such as lives and
        // fuel does not carry over.
        TKxRidu& ridu = *World().NewRidu();
        ridu.Flying = true;
        ridu.SetAnimX(100);
        ridu.SetAnimY(-altitude);
        return ridu;
    }
    TKxLandTrap* Trap() { return new TKxLandTrap(World().Sprites(), &World().Components.AnimSpriteLandTrap); }
    TKxEnemyShoot* EnemyShot() { return World().EnemyShot(); }
    // This compares the sprite's current image with the image its list holds at that index.
    bool Shows(const TKXSprite& sprite, int32_t image) { return sprite.Image == sprite.ListImage(image); }

private:
    std::unique_ptr<TPlayerWorld> world_;
};

TEST_F(RiduTest, RunsUpToFullSpeedBrakesWithoutTurningAndStaysOnScreen) {
    TPlayerWorld& w = World();
    w.Hold(vkRight);
    // Full speed of 150 comes on the 75th 0.01 s frame, which means 200 pixels per second per
    // second.
    w.Frames(74);
    EXPECT_LT(Ridu().VelX, 150);
    w.Frame();
    EXPECT_FLOAT_EQ(Ridu().VelX, 150);
    // The legs step faster at speed.
    EXPECT_NEAR(w.Components.AnimSpriteRidu.Animations(0)->Frames.Items(0)->Duration, 0.04, 1e-6);

    w.Release(vkRight);
    float slowest = Ridu().VelX;
    // Braking to 0 takes about 150 frames, so the slowdown is about 100 pixels per second per
    // second. The slowest speed must never drop below 0, which would mean turning around.
    const int braking = w.FramesUntil(
        [&] {
            slowest = std::min(slowest, Ridu().VelX);
            return Ridu().VelX == 0;
        },
        300);
    EXPECT_NEAR(braking, 150, 2);
    EXPECT_GE(slowest, 0);

    // Holding either way for 6 s must keep x between 0 and 500 at every frame and end pressed
    // against that limit.
    for (const uint16_t key : {vkRight, vkLeft}) {
        w.Hold(key);
        for (int i = 0; i < 600; ++i) {
            w.Frame();
            ASSERT_GE(Ridu().AnimX, 0);
            ASSERT_LE(Ridu().AnimX, 500);
        }
        EXPECT_FLOAT_EQ(Ridu().AnimX, key == vkRight ? 500 : 0);
        w.Release(key);
    }
}

TEST_F(RiduTest, JumpPeaksAt45PixelsAndLandsOnItsRunningLegs) {
    TPlayerWorld& w = World();
    // One frame first so Ridu stands on the ground before Z is pressed.
    w.Frame(); // standing on the ground
    w.Hold('Z');
    w.Frame();
    w.Release('Z');
    float apex = 0;
    const int airborne = w.FramesUntil(
        [&] {
            apex = std::max(apex, Ridu().Altitude);
            return Ridu().Altitude <= 0;
        },
        200);
    // Being airborne for about 150 frames means the jump lasts about 1.5 s.
    EXPECT_NEAR(apex, 45, 1); // 45 exactly in continuous time; a 0.01 s step overshoots a little
    EXPECT_NEAR(airborne, 150, 3);
    EXPECT_FALSE(Ridu().Flying);
    w.Frame();
    // One frame after landing, AnimY is back to 0 and the legs play an animation.
    EXPECT_FLOAT_EQ(Ridu().AnimY, 0);
    EXPECT_NE(Ridu().Legs->Players(0)->Animation, nullptr);
}

TEST_F(RiduTest, TransformsAtTheTopOfAJumpAndBackAbove45Pixels) {
    TPlayerWorld& w = World();
    w.Hold('Z');
    // Holding Z until the top of the jump starts the change into the fighter. At that moment it is
    // at -100, with its legs hidden and not colliding.
    w.FramesUntil([&] { return Ridu().Transforming; }, 200);
    w.Release('Z');
    ASSERT_TRUE(Ridu().Flying);
    EXPECT_FLOAT_EQ(Ridu().AnimY, -100);
    EXPECT_FALSE(Ridu().Legs->Visible);
    EXPECT_FALSE(Ridu().Legs->Collide);

    const int transforming = w.FramesUntil([&] { return !Ridu().Transforming; }, 300);
    EXPECT_NEAR(transforming, 105, 2); // 21 frames of 0.05 s
    EXPECT_TRUE(Ridu().Flying);
    // The finished fighter sits at -76 and shows image 29.
    EXPECT_FLOAT_EQ(Ridu().AnimY, -76);
    EXPECT_TRUE(Shows(Ridu(), 29));

    // A new press of Z in flight starts the change back.
    w.Hold('Z');
    w.Frame();
    w.Release('Z');
    ASSERT_TRUE(Ridu().Reverting);
    w.FramesUntil([&] { return !Ridu().Flying; }, 300);
    // The change back ends at 45 pixels up, aimed at 45 and showing image 12. The legs return one
    // frame later, and the fall to the ground costs no life.
    EXPECT_FLOAT_EQ(Ridu().AnimY, -45);
    EXPECT_FLOAT_EQ(Ridu().Aim, 45);
    EXPECT_TRUE(Shows(Ridu(), 12));
    w.Frame();
    EXPECT_TRUE(Ridu().Legs->Visible);
    EXPECT_TRUE(Ridu().Legs->Collide);
    w.FramesUntil([&] { return Ridu().Altitude <= 0; }, 300);
    EXPECT_EQ(Ridu().Lives, 3);
}

TEST_F(RiduTest, WithAnEmptyTankTheNoseDropsAndNoTransformationStarts) {
    TPlayerWorld& w = World();
    // High at 600 so the drop in aim can be watched without reaching the ground.
    TKxRidu& fighter = Fighter(600);
    fighter.Fuel = 0;
    w.Hold(vkUp); // pulling up does not help
    w.Frames(20);
    // Aim falls 15 degrees in 0.2 s and stops at -30 by 0.5 s, showing image 35.
    EXPECT_NEAR(fighter.Aim, -15, 0.01);
    w.Frames(30);
    EXPECT_FLOAT_EQ(fighter.Aim, -30);
    EXPECT_TRUE(Shows(fighter, 35));
    w.Release(vkUp);

    // A walker with an empty tank does not take off even with Z held for 2 s.
    TKxRidu& walker = *w.NewRidu();
    walker.Fuel = 0;
    w.Hold('Z');
    w.Frames(200);
    EXPECT_FALSE(walker.Flying);
}

TEST_F(RiduTest, FlightBurnsFuelOutsideTheBossStretchesAndTheAutopilot) {
    struct Case {
        float WorldX;
        bool AutoPilot;
        float Fuel;
    };
    // 1 s of flight at x 0 burns 1.5 units of fuel. In the boss stretch at 13000, or on autopilot,
    // none is burned.
    for (const Case c : {Case{0, false, 98.5f}, Case{13000, false, 100}, Case{0, true, 100}}) {
        SCOPED_TRACE(testing::Message() << "WorldX " << c.WorldX << " autopilot " << c.AutoPilot);
        World().Sprites().WorldX = c.WorldX;
        TKxRidu& fighter = Fighter(300);
        fighter.AutoPilot = c.AutoPilot;
        World().Frames(100);
        EXPECT_NEAR(fighter.Fuel, c.Fuel, 0.01);
    }
}

TEST_F(RiduTest, TheAutopilotClimbsAtFullPitchWhateverTheKeys) {
    TPlayerWorld& w = World();
    // Starting at 1390, 1 s of climbing must pass -1450.
    TKxRidu& fighter = Fighter(1390);
    fighter.AutoPilot = true;
    w.Hold(vkDown);
    w.Hold(vkRight);
    w.Frames(100);
    EXPECT_FLOAT_EQ(fighter.Aim, 30);
    EXPECT_FLOAT_EQ(fighter.VelX, 0);
    EXPECT_LT(fighter.AnimY, -1450); // no ceiling: climbing at 100 pixels a second
}

TEST_F(RiduTest, TouchingTheGroundKillsByFormAndTerrain) {
    struct Case {
        const char* Name;
        bool Flying;
        bool Moon;
        float WorldX;
        bool Dies;
    };
    // Fighter(0) puts the fighter on the ground line. A death shows as lives going from 3 to 2 and
    // the sprite being hidden. Only the fighter survives the Moon's void, and only the walker
    // survives Earth land.
    for (const Case c : {Case{"fighter on Earth land", true, false, 0, true},
                         Case{"fighter on Earth water", true, false, 3600, true},
                         Case{"fighter over the Moon's void", true, true, 0, false},
                         Case{"fighter on Moon ground", true, true, 2000, true},
                         Case{"walker in Earth water", false, false, 3600, true},
                         Case{"walker in the Moon's void", false, true, 0, true},
                         Case{"walker on Earth land", false, false, 0, false}}) {
        SCOPED_TRACE(c.Name);
        World().Scenary->Moon = c.Moon;
        World().Sprites().WorldX = c.WorldX;
        TKxRidu& ridu = c.Flying ? Fighter(0) : *World().NewRidu();
        ridu.SetAnimX(100);
        World().Frame();
        EXPECT_EQ(ridu.Lives, c.Dies ? 2 : 3);
        EXPECT_EQ(ridu.Visible, !c.Dies);
    }
}

TEST_F(RiduTest, HitsCostShieldUntilItIsEmptyBelowOne) {
    struct Case {
        const char* Name;
        float Shield;
        bool ByShot;
        bool Infinite;
        float ShieldAfter;
        bool Dies;
    };
    // A body hit costs 10 and a shot costs 5. 3 goes to -7 and kills. A shield already below 1
    // kills with no cost. Infinite shields cost nothing. The flash shows only when the shield was
    // at least 1 before the hit.
    for (const Case c :
         {Case{"enemy", 100, false, false, 90, false}, Case{"enemy shot", 100, true, false, 95, false},
          Case{"last points", 3, false, false, -7, true}, Case{"empty", 0.5f, false, false, 0.5f, true},
          Case{"infinite shields", 50, false, true, 50, false}}) {
        SCOPED_TRACE(c.Name);
        TKxRidu& ridu = *World().NewRidu();
        ridu.Shield = c.Shield;
        ridu.InfiniteShields = c.Infinite;
        TKXSprite* other = c.ByShot ? static_cast<TKXSprite*>(EnemyShot()) : Trap();
        ridu.DoCollision(*other, 20, 20);
        EXPECT_FLOAT_EQ(ridu.Shield, c.ShieldAfter);
        EXPECT_EQ(ridu.Lives, c.Dies ? 2 : 3);
        EXPECT_EQ(ridu.ShieldFlash->Visible, c.Shield >= 1);
    }
}

TEST_F(RiduTest, AKillingHitShowsNoFlashRatherThanAWrappedAlpha) {
    TPlayerWorld& w = World();
    // 13 minus 10 leaves 3, so the first hit flashes and the second takes the shield to -7 and
    // kills. The flash's alpha, the top byte of Color1, must then be 0.
    Ridu().Shield = 13;
    Ridu().DoCollision(*Trap(), 20, 20);
    w.Frames(3); // the flash is playing and visible
    ASSERT_TRUE(Ridu().ShieldFlash->Visible);
    EXPECT_GT(Ridu().ShieldFlash->Color1 >> 24, 0u);
    Ridu().DoCollision(*Trap(), 20, 20);
    EXPECT_NEAR(Ridu().Shield, -7, 0.1);
    EXPECT_EQ(Ridu().ShieldFlash->Color1 >> 24, 0u);
}

TEST_F(RiduTest, AHitOnTheLegsCountsAsAHitOnTheBody) {
    // A trap touching the legs takes the body's cost of 10.
    Ridu().Legs->DoCollision(*Trap(), 10, 10);
    EXPECT_FLOAT_EQ(Ridu().Shield, 90);
}

TEST_F(RiduTest, DyingClearsOrdinaryEnemiesAndComesBackAfterFiveSecondsSafeUntilEight) {
    TPlayerWorld& w = World();
    TKxLandTrap* trap = Trap();
    TKxEnemyShoot* shot = EnemyShot();
    auto* boss = new TKxBoss(w.Sprites(), &w.Components.AnimSpriteBoss1);
    Ridu().SetAnimX(200);
    Ridu().Shield = 0.5f;
    Ridu().DoCollision(*trap, 20, 20);

    // The death hides Ridu and its legs, kills the trap and the enemy shot, leaves the boss alive
    // and makes one explosion.
    EXPECT_EQ(Ridu().Lives, 2);
    EXPECT_FALSE(Ridu().Visible);
    EXPECT_FALSE(Ridu().Legs->Visible);
    EXPECT_TRUE(trap->Dead);
    EXPECT_TRUE(shot->Dead);
    EXPECT_FALSE(boss->Dead);
    EXPECT_EQ(w.All<TKxExplosion>().size(), 1u);

    w.Hold(vkRight); // nothing moves while dead
    w.Frames(490);
    EXPECT_FLOAT_EQ(Ridu().AnimX, 200);
    w.Release(vkRight);
    // 490 frames plus about 10 more gives a return after 5 s, at x 0, on foot, with a full shield.
    EXPECT_NEAR(w.FramesUntil([&] { return Ridu().Visible; }, 100), 10, 1);
    EXPECT_TRUE(Ridu().Legs->Visible);
    EXPECT_FLOAT_EQ(Ridu().Shield, 100);
    EXPECT_FLOAT_EQ(Ridu().AnimX, 0);
    EXPECT_FALSE(Ridu().Flying);

    // Until 8 seconds after the death the player cannot die, but hits still cost shield.
    Ridu().DoCollision(*Trap(), 20, 20);
    EXPECT_FLOAT_EQ(Ridu().Shield, 90);
    Ridu().Shield = 0.5f;
    Ridu().DoCollision(*Trap(), 20, 20);
    EXPECT_EQ(Ridu().Lives, 2);
    // 310 more frames take Ridu past 8 s from the death, so Die now costs a life.
    w.Frames(310);
    Ridu().Die();
    EXPECT_EQ(Ridu().Lives, 1);
}

TEST_F(RiduTest, RespawnsWithHalfATankAtLeastAndInTheAirWhenItDiedFlying) {
    struct Case {
        bool Flying;
        float Fuel;
        float FuelAfter;
    };
    // The return tops fuel up to 50 at least but keeps more. A fighter comes back in the air at
    // -100, and WorldY is reset to 0 either way.
    for (const Case c : {Case{false, 20, 50}, Case{false, 80, 80}, Case{true, 10, 50}}) {
        SCOPED_TRACE(testing::Message() << "flying " << c.Flying << " fuel " << c.Fuel);
        TKxRidu& ridu = c.Flying ? Fighter(300) : *World().NewRidu();
        ridu.Fuel = c.Fuel;
        ridu.Die();
        World().Sprites().WorldY = 250;
        World().FramesUntil([&] { return ridu.Visible; }, 600);
        EXPECT_NEAR(ridu.Fuel, c.FuelAfter, 0.1);
        EXPECT_EQ(ridu.Flying, c.Flying);
        EXPECT_NEAR(ridu.AnimY, c.Flying ? -100 : 0, 0.1);
        EXPECT_FLOAT_EQ(World().Sprites().WorldY, 0);
    }
}

TEST_F(RiduTest, HoldingFireGivesFourShotsASecondThenOneChargedShotASecond) {
    TPlayerWorld& w = World();
    struct Shot {
        float Time;
        bool Charged;
    };
    std::vector<Shot> shots;
    w.Hold('X');
    // Shots not present before a frame are the ones it fired, each stamped with the frame's time.
    for (int frame = 1; frame <= 300; ++frame) {
        std::set<TKxRiduShoot*> before;
        for (TKxRiduShoot* shot : w.All<TKxRiduShoot>())
            before.insert(shot);
        w.Frame();
        for (TKxRiduShoot* shot : w.All<TKxRiduShoot>())
            if (!before.count(shot)) shots.push_back({frame * 0.01f, shot->Charged});
    }
    // While fire is held, the first second gives four normal shots 0.25 s apart. Then, after a
    // gap, one charged shot comes each second. Times may differ from these by up to 0.04 s.
    const std::vector<Shot> expected = {{0, false},     {0.25f, false}, {0.5f, false},
                                        {0.75f, false}, {1.75f, true},  {2.75f, true}};
    ASSERT_EQ(shots.size(), expected.size());
    for (size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(shots[i].Time, expected[i].Time, 0.04);
        EXPECT_EQ(shots[i].Charged, expected[i].Charged);
    }
}

TEST_F(RiduTest, ACanisterFillsTheTankOnce) {
    TPlayerWorld& w = World();
    auto* fuel = new TKxFuel(w.Sprites(), &w.Components.AnimSpriteFuel);
    Ridu().Fuel = 95;
    // 95 plus the canister is capped at 100, and the canister is marked Taken.
    Ridu().DoCollision(*fuel, 0, 0);
    EXPECT_TRUE(fuel->Taken);
    EXPECT_FLOAT_EQ(Ridu().Fuel, 100);
    Ridu().Fuel = 50;
    // Touching a canister that is already taken adds no fuel.
    Ridu().DoCollision(*fuel, 0, 0);
    EXPECT_FLOAT_EQ(Ridu().Fuel, 50);
}

} // namespace
} // namespace tw
