// What every enemy shares (one explosion however it is destroyed, silent removal on the wrong
// terrain, no contact between enemies and enemy shots) and the enemy shot: aimed once, flying
// straight, ending at the ground, the screen's edges or the player.

#include "game/enemies/uSpriteEnemyShoot.h"
#include "game/enemies/uSpriteLandMine.h"
#include "game/enemies/uSpriteMoby.h"
#include "tests/game/enemies/EnemyTestWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace tw::test {
namespace {

// Each test gets a fresh world whose walker is made immortal by the world's constructor, so
// contacts and terrain never end the scene.
class EnemyTest : public ::testing::Test {
protected:
    TKxLandMine* Mine() { return new TKxLandMine(w.Sprites(), &w.Components.AnimSpriteMine); }
    TKxEnemyShoot* EnemyShot(float speed, float accuracy) { return w.EnemyShot(speed, accuracy, 0xFF00FF00); }

    TEnemyTestWorld w;
};

TEST_F(EnemyTest, TouchedByEveryPartOfThePlayerInOneFrameItExplodesOnce) {
    TKxLandMine* mine = Mine();
    mine->SetAnimX(200);
    mine->PixelCheck = false; // every overlap counts, whatever the pictures
    TKxRiduShoot* shot = w.PlayerShot(false);
    // A move of zero seconds places each sprite's base without moving it, which CentreOn needs
    // before it can put the parts on the mine.
    w.Sprites().Move(0);
    const float cx = mine->X + static_cast<float>(mine->Width) / 2,
                cy = mine->Y + static_cast<float>(mine->Height) / 2;
    // The fighter, its legs and a normal shot all sit on the mine's centre, so one collision pass
    // reports three contacts with it; the mine must still make exactly one explosion.
    for (TKXSprite* part : {static_cast<TKXSprite*>(w.Player), static_cast<TKXSprite*>(w.Player->Legs),
                            static_cast<TKXSprite*>(shot)})
        TEnemyTestWorld::CentreOn(*part, cx, cy);

    w.Sprites().CollisionCheck();
    EXPECT_TRUE(mine->Dead);
    const auto explosions = w.All<TKxExplosion>();
    ASSERT_EQ(explosions.size(), 1u);
    // The explosion sits at the centre of the mine's picture: right of AnimX by half the width
    // and, since AnimY grows the other way, above it by half the height.
    EXPECT_FLOAT_EQ(explosions[0]->AnimX, mine->AnimX + static_cast<float>(mine->ImageWidth()) / 2);
    EXPECT_FLOAT_EQ(explosions[0]->AnimY, mine->AnimY - static_cast<float>(mine->ImageHeight()) / 2);
    // An enemy's explosion is drawn at full size and moves with the screen; a shot's explosion is
    // at half size.
    EXPECT_FLOAT_EQ(explosions[0]->ScaleX, 1);
    EXPECT_FALSE(explosions[0]->GroundFixed);
}

// The player destroys an enemy by ramming it with an empty shield and dies: its death clears
// the screen of enemies, the destroyed one included, which must not explode a second time.
TEST_F(EnemyTest, AnEnemyDestroyedAsThePlayerDiesExplodesOnce) {
    TKxLandMine* mine = Mine();
    // The mine is marked and removed as if the player had destroyed it.
    mine->Killed = true;
    mine->Kill();
    // Immortality is lifted so that Die goes through and clears the enemies.
    w.Player->Immortal = false;
    w.Player->Die();
    int enemyExplosions = 0;
    // Only full-size explosions are counted, the size an enemy explodes at, so explosions of other
    // sizes do not change the count.
    for (TKxExplosion* e : w.All<TKxExplosion>())
        enemyExplosions += e->ScaleX == 1;
    EXPECT_EQ(enemyExplosions, 1);
}

TEST_F(EnemyTest, OnTheWrongTerrainItVanishesWithoutExplosion) {
    struct Case {
        const char* what;
        bool mine;
        float worldX;
        bool vanishes;
    };
    for (const Case c :
         {Case{"mine on land", true, LandWorldX, false}, Case{"mine at sea", true, SeaWorldX, true},
          Case{"sea creature at sea", false, SeaWorldX, false},
          Case{"sea creature on land", false, LandWorldX, true}}) {
        SCOPED_TRACE(c.what);
        // The world position is set before the enemy is made, so the terrain under it is already
        // the case's terrain.
        w.SetWorldX(c.worldX);
        TKxEnemy* enemy =
            c.mine ? static_cast<TKxEnemy*>(Mine()) : new TKxMoby(w.Sprites(), &w.Components.AnimSpriteMoby);
        w.Frame();
        EXPECT_EQ(w.All<TKxEnemy>().empty(), c.vanishes);
        EXPECT_TRUE(w.All<TKxExplosion>().empty());
        // A surviving enemy is removed and a further frame runs, so the next case starts with no
        // enemy in the world.
        if (!c.vanishes) enemy->Kill();
        w.Frame();
    }
}

TEST_F(EnemyTest, EnemiesAndEnemyShotsPassThroughOneAnother) {
    TKxLandMine* a = Mine();
    TKxLandMine* b = Mine();
    // A speed of 0 keeps the shot where it is placed.
    TKxEnemyShoot* shot = EnemyShot(0, 1);
    shot->SetAnimY(-200); // clear of the ground while the sprites settle
    // With a preset heading the shot does not aim, so it keeps its place during the zero-time
    // move.
    shot->Heading = 0;
    for (TKXSprite* s :
         {static_cast<TKXSprite*>(a), static_cast<TKXSprite*>(b), static_cast<TKXSprite*>(shot)})
        s->PixelCheck = false;
    w.Sprites().Move(0);
    // Both the second mine and the shot are centred 25 pixels inside the first mine's corner. With
    // pixel checks off they overlap it, so nothing but the rule against contact between enemies
    // keeps them all alive.
    TEnemyTestWorld::CentreOn(*b, a->X + 25, a->Y + 25);
    TEnemyTestWorld::CentreOn(*shot, a->X + 25, a->Y + 25);
    w.Sprites().CollisionCheck();
    EXPECT_FALSE(a->Dead);
    EXPECT_FALSE(b->Dead);
    EXPECT_FALSE(shot->Dead);
}

TEST_F(EnemyTest, FireStartsAShotAtTheEnemysCentre) {
    TKxLandMine* mine = Mine();
    mine->SetAnimY(-100);
    TKxEnemyShoot* shot = mine->Fire(0xFF0080FF, 150, 0.6f);
    const float halfWidth = static_cast<float>(mine->ImageWidth()) / 2;
    const float halfHeight = static_cast<float>(mine->ImageHeight()) / 2;
    // The shot's picture is 14 pixels square, so its corner lies 7 pixels from the mine's centre
    // on each axis.
    EXPECT_FLOAT_EQ(shot->AnimX, 640 + halfWidth - 7);
    EXPECT_FLOAT_EQ(shot->AnimY, -100 - halfHeight + 7);
    EXPECT_FLOAT_EQ(shot->Speed, 150);
    EXPECT_FLOAT_EQ(shot->Accuracy, 0.6f);
    EXPECT_EQ(shot->Color1, 0xFF0080FFu);
    EXPECT_EQ(shot->Z, 2);
    // An unaimed shot takes its aim in its first frame.
    EXPECT_EQ(shot->Heading, TKxEnemyShoot::NotAimed);
}

// The aim point is the player's top-left corner plus 40 plus the same miss d on both axes, with
// d = (first draw - second draw) x (1 - accuracy).
TEST_F(EnemyTest, AShotAimsOnceAtThePlayerWithAMissByItsAccuracy) {
    // An accuracy of 1 gives no miss, and 0 gives the whole difference of the two draws.
    for (const float accuracy : {1.0f, 0.6f, 0.0f}) {
        SCOPED_TRACE(accuracy);
        TKxEnemyShoot* shot = EnemyShot(100, accuracy);
        shot->SetAnimX(500);
        shot->SetAnimY(-200);
        // A copy of the generator yields the same two draws the shot will make in its frame,
        // without moving the world's generator on.
        TRandom draws = w.World.Random;
        const int32_t a = draws.Random(200);
        const int32_t b = draws.Random(200);
        w.Frame();
        // For example, draws of 150 and 30 at accuracy 0.6 give a miss of 120 × 0.4 = 48 pixels on
        // each axis.
        const float miss = static_cast<float>(a - b) * (1 - accuracy);
        const float expected =
            std::atan2(w.Player->Y + 40 + miss - shot->Y, w.Player->X + 40 + miss - shot->X);
        EXPECT_NEAR(shot->Heading, expected, 1e-5);
        EXPECT_NEAR(shot->VelX, std::cos(expected) * 100, 1e-3);
        EXPECT_NEAR(shot->VelY, std::sin(expected) * 100, 1e-3);

        // If the seed is unchanged across a frame, no draw was made, so the shot did not aim
        // again.
        const uint32_t seed = w.World.Random.Seed;
        w.Frame();
        EXPECT_EQ(w.World.Random.Seed, seed); // never aimed again
        EXPECT_NEAR(shot->Heading, expected, 1e-5);
        // The shot is removed so the next accuracy's shot is the only one in the world.
        shot->Kill();
    }
}

TEST_F(EnemyTest, AShotWithAPresetHeadingFliesThatWayFromItsSecondFrame) {
    TKxEnemyShoot* shot = EnemyShot(300, 0);
    shot->SetAnimX(400);
    shot->SetAnimY(-200);
    shot->Heading = std::numbers::pi_v<float>;
    const uint32_t seed = w.World.Random.Seed;
    w.Frame(0.1f);
    EXPECT_FLOAT_EQ(shot->AnimX, 400); // stands still in its first frame
    w.Frame(0.1f);
    // 300 per second × 0.1 s × cos π = −30 gives 400 − 30 = 370; sin π is 0, so the shot keeps its
    // height.
    EXPECT_NEAR(shot->AnimX, 370, 1e-3);
    EXPECT_NEAR(shot->AnimY, -200, 1e-3);
    EXPECT_EQ(w.World.Random.Seed, seed);
}

TEST_F(EnemyTest, AShotEndsAtTheGroundWithAnExplosionExceptOverTheMoonsVoid) {
    struct Case {
        const char* where;
        bool moon;
        float worldX;
        bool explodes;
    };
    // On the Moon, the world positions 0 and 6000 lie over void and 2000 over stones.
    for (const Case c :
         {Case{"Earth, land", false, LandWorldX, true}, Case{"Earth, sea", false, SeaWorldX, true},
          Case{"Moon, first void", true, 0, false}, Case{"Moon, stones", true, 2000, true},
          Case{"Moon, last void", true, 6000, false}}) {
        SCOPED_TRACE(c.where);
        w.SetMoon(c.moon);
        w.SetWorldX(c.worldX);
        TKxEnemyShoot* shot = EnemyShot(100, 0);
        shot->SetAnimX(300);
        // A heading of π/2 gives a velocity of (0, speed), along the axis on which the shot
        // reaches the ground within the frame.
        shot->Heading = std::numbers::pi_v<float> / 2;
        w.Frame();
        // The shot is gone in every case, whether or not it explodes.
        EXPECT_TRUE(w.All<TKxEnemyShoot>().empty());
        const auto explosions = w.All<TKxExplosion>();
        ASSERT_EQ(explosions.size(), c.explodes ? 1u : 0u);
        if (c.explodes) {
            EXPECT_TRUE(explosions[0]->GroundFixed);
            EXPECT_FLOAT_EQ(explosions[0]->ScaleX, 0.5f);
            // The explosion is removed so it is not counted in the next case.
            explosions[0]->Kill();
        }
    }
}

TEST_F(EnemyTest, AShotLeavingTheScreenEndsWithoutExplosion) {
    struct Case {
        const char* edge;
        float x, y;
    };
    // The shot picture is 14 pixels square; the ground line is at y 420.
    for (const Case c :
         {Case{"left", -14.5f, -200}, Case{"right", 640.5f, -200}, Case{"top", 300, -420.5f}}) {
        SCOPED_TRACE(c.edge);
        TKxEnemyShoot* shot = EnemyShot(100, 0);
        shot->SetAnimX(c.x);
        shot->SetAnimY(c.y);
        shot->Heading = 0;
        w.Frame();
        EXPECT_TRUE(w.All<TKxEnemyShoot>().empty());
        EXPECT_TRUE(w.All<TKxExplosion>().empty());
    }
}

TEST_F(EnemyTest, AShotThatHitsThePlayerExplodesInTheAir) {
    TKxEnemyShoot* shot = EnemyShot(100, 0);
    shot->SetAnimX(300);
    shot->SetAnimY(-200);
    TEnemyTestWorld::Touch(*shot, *w.Player);
    EXPECT_TRUE(shot->Dead);
    const auto explosions = w.All<TKxExplosion>();
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_FALSE(explosions[0]->GroundFixed);
    EXPECT_FLOAT_EQ(explosions[0]->ScaleX, 0.5f);
    // The explosion is centred on the shot's 14-pixel picture: 7 to the right of AnimX and 7 above
    // AnimY.
    EXPECT_FLOAT_EQ(explosions[0]->AnimX, 300 + 7);
    EXPECT_FLOAT_EQ(explosions[0]->AnimY, -200 - 7);
}

} // namespace
} // namespace tw::test
