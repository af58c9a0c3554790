/*
 * Tests how animated sprites combine a base and an animation part of position, angle, scale and
 * alpha, when SetPlayerCount keeps or rebuilds its players, which player wins a shared property,
 * and what Assign copies. Each test starts from one fresh sprite made by the engine, and the
 * fixture's list holds the animations its players run.
 */
#include "engine/core/uAnimLib.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

struct AnimatedSpriteTest : ::testing::Test {
    TVantaSprite engine;
    TVantaAnimationList list;
    TAdvancedAnimationSprite* sprite = engine.Create<TAdvancedAnimationSprite>();

    // Two frames that both set only red, so any time inside the animation gives the same colour;
    // each call adds another animation of the same name, so tests keep the returned pointer.
    TVantaAnimation* Colour(int32_t red, float duration = 1.0f) {
        TVantaAnimation* a = list.AddAnimation("colour");
        a->Frames.AddFrame("", {aaColor}, duration, 0, 0, 0, 0, 0, 0, 0, 0, red, 0, 0);
        a->Frames.AddFrame("", {aaColor}, duration, 0, 0, 0, 0, 0, 0, 0, 0, red, 0, 0);
        return a;
    }
};

TEST_F(AnimatedSpriteTest, BaseAndAnimationPartsCombine) {
    EXPECT_EQ(sprite->ScaleX, 1.0f);
    // The parts add, and either setter recomputes the sum: 10 + 5 gives 15, then a base of 20
    // gives 25.
    sprite->SetBaseX(10);
    sprite->SetAnimX(5);
    EXPECT_EQ(sprite->X, 15);
    sprite->SetBaseX(20);
    EXPECT_EQ(sprite->X, 25);
    sprite->SetAnimY(-3);
    sprite->SetBaseY(1);
    EXPECT_EQ(sprite->Y, -2);
    EXPECT_EQ(sprite->BoundsRect.Top, -2);

    // Angles add (90 - 45 = 45) while scales multiply (2 x 1.5 = 3).
    sprite->BaseAngle = 90;
    sprite->SetAnimRotation(-45);
    EXPECT_EQ(sprite->Angle, 45);
    sprite->BaseScaleX = 2;
    sprite->SetAnimScaleX(1.5f);
    EXPECT_EQ(sprite->ScaleX, 3.0f);
    EXPECT_EQ(sprite->ScaleY, 1.0f); // untouched until its own setter runs

    sprite->SetAnimAlpha(128);
    EXPECT_EQ(sprite->Alpha, 128);
    // Alphas multiply as fractions of full opacity: 128 with 128 gives 64, and the top byte of
    // Color1 follows.
    sprite->BaseAlpha = 128;
    sprite->SetAnimAlpha(128);
    EXPECT_EQ(sprite->Alpha, 64);
    EXPECT_EQ(sprite->Color1 >> 24, 64u);
}

TEST_F(AnimatedSpriteTest, PlayerCountReplacesPlayersOnlyWhenItChanges) {
    sprite->SetPlayerCount(2);
    TVantaAnimationPlayer* first = sprite->Players(0);
    first->SetAnimation(Colour(10));
    sprite->DoMove(0.5f);
    // Asking for the count it already has keeps the players, their animations and their elapsed
    // time.
    sprite->SetPlayerCount(2);
    EXPECT_EQ(sprite->Players(0), first);
    EXPECT_EQ(first->Time, 0.5f);
    EXPECT_THROW(sprite->Players(2), EListError);
    EXPECT_THROW(sprite->Players(-1), EListError);

    sprite->SetPlayerCount(1);
    EXPECT_EQ(sprite->Players(0)->Animation, nullptr);
    EXPECT_FALSE(sprite->Players(0)->Stopped);
}

TEST_F(AnimatedSpriteTest, TheHigherPlayerWinsWhenTwoSetTheSameProperty) {
    sprite->SetPlayerCount(2);
    sprite->Players(0)->SetAnimation(Colour(10));
    // The higher index is applied last, so 200 replaces 10.
    sprite->Players(1)->SetAnimation(Colour(200));
    sprite->DoMove(0.5f);
    EXPECT_EQ(sprite->Red, 200);
}

TEST_F(AnimatedSpriteTest, AssignTakesOverThePlayersAnimationsOrRefusesOtherCounts) {
    TAdvancedAnimationSprite* source = engine.Create<TAdvancedAnimationSprite>();
    source->SetPlayerCount(1);
    TVantaAnimation* glow = Colour(50);
    source->Players(0)->SetAnimation(glow);
    source->DoMove(0.5f);
    source->SetX(40);

    sprite->SetPlayerCount(2);
    // Unequal player counts throw with this text and leave this sprite's players unchanged.
    try {
        sprite->Assign(*source);
        FAIL() << "different player counts were assigned";
    } catch (const EVantaError& e) {
        EXPECT_STREQ(e.what(), "Can not assign TAdvancedAnimationSprite with different playercounts");
    }
    EXPECT_EQ(sprite->Players(0)->Animation, nullptr);

    // Each player restarts the source player's animation at time 0, while sprite fields such as X
    // are not taken.
    sprite->SetPlayerCount(1);
    sprite->Assign(*source);
    EXPECT_EQ(sprite->Players(0)->Animation, glow);
    EXPECT_EQ(sprite->Players(0)->Time, 0); // from the start, on its own player
    EXPECT_NE(sprite->Players(0), source->Players(0));
    EXPECT_EQ(sprite->X, 0); // no sprite field is copied

    // From a plain sprite, the sprite fields are copied instead.
    TSprite* plain = engine.Create<TSprite>();
    plain->SetX(12);
    sprite->Assign(*plain);
    EXPECT_EQ(sprite->X, 12);
}

} // namespace
} // namespace tw
