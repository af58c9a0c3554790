/*
 * These tests check TKxRiduShoot, the player's shot, inside a TPlayerWorld. Each shot is made
 * through the world's PlayerShot helper at a chosen angle and place. It is then moved with DoMove
 * or hit with DoCollision directly, with no full game frame. y grows downward and 0 is the ground
 * line, so the default y of -200 is high above the ground. The tests cover the shot's speed and
 * direction, where it ends, how a charged shot absorbs enemy shots, when shots bounce off, and
 * what they pass through.
 */
#include "game/player/uSpriteRiduShoot.h"

#include "game/effects/uSpriteFuel.h"
#include "game/enemies/uBoss1.h"
#include "game/enemies/uFinalBoss.h"
#include "game/enemies/uSpriteEnemyShoot.h"
#include "game/enemies/uSpriteLandTrap.h"
#include "game/enemies/uSpriteScorpion.h"
#include "game/enemies/uSpriteShadow.h"
#include "tests/game/player/PlayerTestWorld.h"

#include <functional>

namespace tw {
namespace {

using test::TPlayerWorld;

class RiduShootTest : public ::testing::Test {
protected:
    std::unique_ptr<TPlayerWorld> world_;

    void SetUp() override {
        TW_NEED_GAME_DATA();
        world_ = std::make_unique<TPlayerWorld>();
    }

    TInterfaceComponents& Lists() { return world_->Components; }
    TVantaSprite& Sprites() { return world_->Sprites(); }
    // The shot is moved to x and y after it is made, so earlier moves or positions play no part.
    TKxRiduShoot* Shot(float angle, bool charged, float x = 100, float y = -200) {
        auto* shot = world_->PlayerShot(charged, angle);
        shot->SetAnimX(x);
        shot->SetAnimY(y);
        return shot;
    }
    TKxEnemyShoot* EnemyShot() { return world_->EnemyShot(); }
};

TEST_F(RiduShootTest, FliesAt640PixelsASecondAtItsAngle) {
    struct Case {
        float Angle, DX, DY;
    };
    // At 640 pixels a second, 0.1 s covers 64 pixels. At 45° that is 45.25 on each axis, and the y
    // change is negative because y grows downward. The shot stores its angle negated.
    for (const Case c :
         {Case{0, 64, 0}, Case{45, 45.25f, -45.25f}, Case{-30, 55.43f, 32}, Case{90, 0, -64}}) {
        SCOPED_TRACE(c.Angle);
        TKxRiduShoot* shot = Shot(c.Angle, false);
        shot->DoMove(0.1f);
        EXPECT_NEAR(shot->AnimX - 100, c.DX, 0.01);
        EXPECT_NEAR(shot->AnimY + 200, c.DY, 0.01);
        EXPECT_FLOAT_EQ(shot->Angle, -c.Angle);
        EXPECT_FALSE(shot->Dead);
    }
}

TEST_F(RiduShootTest, EndsPastTheRightEdgeBelowTheGroundAndWhenItsWidthIsAboveTheTop) {
    // 576 plus 64 reaches exactly 640 and the shot is still alive. One more 0.01 s step takes it
    // past the edge.
    TKxRiduShoot* right = Shot(0, false, 576);
    right->DoMove(0.1f); // to x 640: still on screen
    EXPECT_FALSE(right->Dead);
    right->DoMove(0.01f);
    EXPECT_TRUE(right->Dead);

    // At -30° each 0.01 s step drops 3.2 pixels, taking the shot from -5 to -1.8 and then to +1.4,
    // below the ground line.
    TKxRiduShoot* down = Shot(-30, false, 100, -5);
    down->DoMove(0.01f);
    EXPECT_FALSE(down->Dead);
    down->DoMove(0.01f); // 6.4 pixels lower in all: below the ground line
    EXPECT_TRUE(down->Dead);

    // The top edge test uses the image's width, not its height.
    TKxRiduShoot* up = Shot(90, false);
    // DoMove(0) runs the shot's checks without moving it.
    up->DoMove(0);
    const float width = static_cast<float>(up->ImageWidth());
    ASSERT_NE(width, static_cast<float>(up->ImageHeight()));
    // Half a pixel either side of -BaseY - width decides whether the shot lives. The assertion
    // above makes sure width and height differ, so this test proves the width is the one used.
    up->SetAnimY(-up->BaseY - width + 0.5f);
    up->DoMove(0);
    EXPECT_FALSE(up->Dead);
    up->SetAnimY(-up->BaseY - width - 0.5f);
    up->DoMove(0);
    EXPECT_TRUE(up->Dead);
}

TEST_F(RiduShootTest, AChargedShotAbsorbsThreeEnemyShotsANormalOneNone) {
    TKxRiduShoot* charged = Shot(0, true);
    TKxRiduShoot* normal = Shot(0, false);
    // The charged shot survives the first two hits and ends on the third.
    for (int hit = 1; hit <= 3; ++hit) {
        EXPECT_FALSE(charged->Dead) << "before hit " << hit;
        charged->DoCollision(*EnemyShot(), 0, 0);
    }
    EXPECT_TRUE(charged->Dead);
    normal->DoCollision(*EnemyShot(), 0, 0);
    EXPECT_TRUE(normal->Dead);
}

TEST_F(RiduShootTest, ScorpionsBossesAndEscortsMakeShotsRicochetUnlessChargedAndInReach) {
    struct Case {
        const char* Name;
        std::function<TKXSprite*()> Target;
        bool Charged;
        bool Ricochets;
    };
    auto* finalBoss = world_->FinalBoss(300);
    // Each case gets a fresh boss when its Target is called. x is captured by copy so the inner
    // lambda keeps its own value.
    auto boss = [&](float x) { return [&, x]() -> TKXSprite* { return world_->Boss(x); }; };
    auto scorpion = [&]() -> TKXSprite* { return new TKxScorpion(Sprites(), &Lists().AnimSpriteScorpion); };
    auto trap = [&]() -> TKXSprite* { return new TKxLandTrap(Sprites(), &Lists().AnimSpriteLandTrap); };
    auto ship = [&]() -> TKXSprite* { return finalBoss->UpperShip; };
    auto guardedBoss = [&]() -> TKXSprite* { return finalBoss; };
    const std::vector<Case> cases = {
        {"scorpion, normal shot", scorpion, false, true},
        {"scorpion, charged shot", scorpion, true, false},
        {"trap, normal shot", trap, false, false},
        {"boss in reach, normal shot", boss(300), false, true},
        {"boss at x 401, charged shot", boss(401), true, true},
        {"boss at x 400, charged shot", boss(400), true, false},
        {"escort, normal shot", ship, false, true},
        {"escort, charged shot", ship, true, false},
        {"final boss behind its escort, charged shot", guardedBoss, true, true},
    };
    // A bounce flips VelX and keeps VelY, so the stored angle goes from -30 to 30. A charged shot
    // reaches a boss at x 400 but not at 401. The final boss turns even a charged shot while an
    // escort ship lives.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TKxRiduShoot* shot = Shot(30, c.Charged);
        const float velX = shot->VelX, velY = shot->VelY;
        shot->DoCollision(*c.Target(), 5, 5);
        EXPECT_EQ(shot->Dead, !c.Ricochets);
        if (c.Ricochets) {
            EXPECT_FLOAT_EQ(shot->VelX, -velX);
            EXPECT_FLOAT_EQ(shot->VelY, velY);
            EXPECT_FLOAT_EQ(shot->Angle, 30);
        }
    }

    // With both escorts gone, a charged shot ends on the final boss instead of bouncing.
    finalBoss->UpperAlive = finalBoss->LowerAlive = false;
    TKxRiduShoot* shot = Shot(0, true);
    shot->DoCollision(*finalBoss, 5, 5);
    EXPECT_TRUE(shot->Dead);
}

TEST_F(RiduShootTest, PassesThroughPhantomsFadingInAndAnythingThatIsNotHostile) {
    auto* phantom = new TKxShadow(Sprites(), &Lists().AnimSpriteShadow);
    world_->Frame(); // its fade-in begins
    // The phantom is not solid while it fades in. The canister is not an enemy. The shot must pass
    // both and keep its 640 speed.
    ASSERT_FALSE(phantom->Solid());
    auto* fuel = new TKxFuel(Sprites(), &Lists().AnimSpriteFuel);
    TKxRiduShoot* shot = Shot(0, false);
    shot->DoCollision(*phantom, 0, 0);
    shot->DoCollision(*fuel, 0, 0);
    EXPECT_FALSE(shot->Dead);
    EXPECT_FLOAT_EQ(shot->VelX, 640);
}

} // namespace
} // namespace tw
