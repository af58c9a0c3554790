// The mine, the trap and the scorpion: scrolling with the ground and casting their shadows, the
// mine's trigger and jump, the scorpion's armour and its one shot per attack.

#include "game/enemies/uSpriteEnemyShoot.h"
#include "game/enemies/uSpriteLandMine.h"
#include "game/enemies/uSpriteLandTrap.h"
#include "game/enemies/uSpriteScorpion.h"
#include "tests/game/enemies/EnemyTestWorld.h"

#include <functional>
#include <gtest/gtest.h>

namespace tw::test {
namespace {

class GroundEnemiesTest : public ::testing::Test {
protected:
    TKxLandMine* Mine() { return new TKxLandMine(w.Sprites(), &w.Components.AnimSpriteMine); }
    TKxScorpion* Scorpion() { return new TKxScorpion(w.Sprites(), &w.Components.AnimSpriteScorpion); }

    TEnemyTestWorld w;
};

// Each kind has its own left-hand limit for removal and its own shadow offsets.
TEST_F(GroundEnemiesTest, TheyScrollWithTheGroundCastShadowsAndLeaveAtTheLeft) {
    struct Case {
        const char* kind;
        std::function<TKxEnemy*(TEnemyTestWorld&)> make;
        float goneX;
        int32_t drop, shift;
    };
    const Case cases[] = {
        {"mine",
         [](TEnemyTestWorld& w) { return new TKxLandMine(w.Sprites(), &w.Components.AnimSpriteMine); }, -40,
         -55, -15},
        {"trap",
         [](TEnemyTestWorld& w) { return new TKxLandTrap(w.Sprites(), &w.Components.AnimSpriteLandTrap); },
         -40, -20, 5},
        {"scorpion",
         [](TEnemyTestWorld& w) { return new TKxScorpion(w.Sprites(), &w.Components.AnimSpriteScorpion); },
         -100, -30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TKxEnemy* enemy = c.make(w);
        EXPECT_TRUE(enemy->LandOnly);
        // At this scroll speed, one frame carries a new enemy 48 pixels left of 640.
        w.SetDeltaX(10);
        w.Frame();
        EXPECT_NEAR(enemy->AnimX, 640 - 48, 1e-3);
        const auto* shadow = w.ShadowOf(enemy);
        ASSERT_NE(shadow, nullptr);
        EXPECT_EQ(shadow->Drop, c.drop);
        EXPECT_EQ(shadow->Shift, c.shift);
        // Drawing every shadow runs the drawing path for this kind's shadow.
        w.Shadows.DrawAll();

        // The enemy is put 48.5 pixels right of its limit, so one scroll step leaves it half a
        // pixel short of the limit and the next step takes it past.
        enemy->SetAnimX(c.goneX + 48 + 0.5f);
        // Its own velocity is zeroed so that only the scroll moves it.
        enemy->VelX = 0;
        w.Frame();
        EXPECT_FALSE(enemy->Dead);
        enemy->VelX = 0;
        w.Frame();
        EXPECT_TRUE(w.All<TKxEnemy>().empty());
        EXPECT_TRUE(w.All<TKxExplosion>().empty());
        w.Shadows.DrawAll();
    }
}

TEST_F(GroundEnemiesTest, AMineNearTheLeftEdgeGoesOffAtItsNextCheckAndRisesForGood) {
    w.Player->SetAnimX(400); // out of the mine's way
    TKxLandMine* mine = Mine();
    mine->SetAnimX(15); // a draw below 15 out of 15 is certain
    // The jump speed is drawn when the mine is made and lies between −499 and −200.
    EXPECT_LE(mine->JumpSpeed, -200);
    EXPECT_GE(mine->JumpSpeed, -499);
    // The trigger check comes after 0.08 s and by 0.12 s.
    w.Frames(2, 0.04f);
    EXPECT_FALSE(mine->Triggered); // 0.08 s: no check yet
    w.Frame(0.04f);
    ASSERT_TRUE(mine->Triggered);
    EXPECT_EQ(mine->Players(0)->Animation->Index(), 0);

    // The mine stays still for the first 0.4 s after triggering and moves up at its jump speed by
    // 0.5 s.
    w.Frames(8, 0.05f); // 0.4 s of unfolding
    EXPECT_EQ(mine->VelY, 0);
    w.Frames(2, 0.05f);
    EXPECT_EQ(mine->VelY, static_cast<float>(mine->JumpSpeed));
    w.Frames(40, 0.05f); // the pulse animations play on; it keeps rising
    EXPECT_EQ(mine->VelY, static_cast<float>(mine->JumpSpeed));
    EXPECT_LT(mine->AnimY, -200);
}

TEST_F(GroundEnemiesTest, OnlyChargedShotsAndTheFighterDestroyAScorpion) {
    struct Case {
        const char* by;
        std::function<TSprite*(TEnemyTestWorld&)> other;
        bool destroyed;
    };
    const Case cases[] = {
        {"normal shot", [](TEnemyTestWorld& w) { return w.PlayerShot(false); }, false},
        {"charged shot", [](TEnemyTestWorld& w) { return w.PlayerShot(true); }, true},
        {"the fighter", [](TEnemyTestWorld& w) { return w.Player; }, true},
        {"its legs", [](TEnemyTestWorld& w) { return w.Player->Legs; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.by);
        TKxScorpion* scorpion = Scorpion();
        TEnemyTestWorld::Touch(*scorpion, *c.other(w));
        EXPECT_EQ(scorpion->Dead, c.destroyed);
        EXPECT_EQ(w.All<TKxExplosion>().size(), c.destroyed ? 1u : 0u);
        // The scorpion and any explosion are removed, with zero-time frames between, so that the
        // next case counts explosions from none.
        scorpion->Kill();
        w.Frame(0);
        for (TKxExplosion* e : w.All<TKxExplosion>())
            e->Kill();
        w.Frame(0);
    }
}

TEST_F(GroundEnemiesTest, AnAttackingScorpionFiresOnceWhenItsAttackHasPlayed) {
    TKxScorpion* scorpion = Scorpion();
    scorpion->SetAnimX(400);
    scorpion->PlayAnimation(3); // "Atack", 21 frames of 0.05 s
    // 20 frames make 1.0 s, one frame short of the attack's 1.05 s, so no shot yet; the next two
    // frames end the attack.
    w.Frames(20, 0.05f);
    EXPECT_TRUE(w.All<TKxEnemyShoot>().empty());
    w.Frames(2, 0.05f);
    const auto shots = w.All<TKxEnemyShoot>();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->Color1, 0xFF0080FFu);
    EXPECT_FLOAT_EQ(shots[0]->Accuracy, 0.6f);
    // The shot's speed is drawn from 100 up to but not including 200.
    EXPECT_GE(shots[0]->Speed, 100);
    EXPECT_LT(shots[0]->Speed, 200);
    EXPECT_EQ(scorpion->Players(0)->Animation->Index(), 0); // standing again
}

} // namespace
} // namespace tw::test
