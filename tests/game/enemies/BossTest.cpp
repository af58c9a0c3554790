// Both bosses: what hurts them and what does not, their colours as they weaken, the first
// boss's four seconds of dying, the final boss's escort and its twin shots and rings.

#include "game/enemies/uBoss1.h"
#include "game/enemies/uFinalBoss.h"
#include "game/enemies/uSpriteEnemyShoot.h"
#include "tests/game/enemies/EnemyTestWorld.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <tuple>
#include <vector>

namespace tw::test {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

class BossTest : public ::testing::Test {
protected:
    // A charged hit at the given row of the target's image.
    void ChargedHit(TSprite& target, int32_t row = 0) {
        TEnemyTestWorld::Touch(target, *w.PlayerShot(true), 0, row);
    }

    TEnemyTestWorld w;
};

TEST_F(BossTest, OnlyChargedShotsOnTheTopRowsOfTheFirstBossInReachCount) {
    struct Case {
        const char* what;
        float x;
        bool charged;
        int32_t row;
        int32_t hitPoints;
    };
    for (const Case c : {Case{"charged, top row", 400, true, 0, 4}, Case{"charged, row 79", 400, true, 79, 4},
                         Case{"charged, row 80", 400, true, 80, 5}, Case{"still arriving", 401, true, 0, 5},
                         Case{"normal shot", 400, false, 0, 5}}) {
        SCOPED_TRACE(c.what);
        TKxBoss* boss = w.Boss(c.x);
        TEnemyTestWorld::Touch(*boss, *w.PlayerShot(c.charged), 0, c.row);
        EXPECT_EQ(boss->HitPoints, c.hitPoints);
        EXPECT_EQ(boss->Color1, c.hitPoints == 4 ? 0xFFFFCCCCu : 0xFFFFFFFFu);
        EXPECT_FALSE(boss->Dead);
    }
    TKxBoss* rammed = w.Boss(300);
    TEnemyTestWorld::Touch(*rammed, *w.Player);
    EXPECT_EQ(rammed->HitPoints, 5);
    EXPECT_FALSE(rammed->Dead);
}

TEST_F(BossTest, TheFirstBossSinksForFourSecondsInBlastsAndIsThenGone) {
    TKxBoss* boss = w.Boss(300);
    for (int i = 0; i < 5; ++i)
        ChargedHit(*boss);
    ASSERT_TRUE(boss->Destroyed);
    EXPECT_EQ(boss->Color1, 0xFFFF0000u);
    ChargedHit(*boss);
    EXPECT_EQ(boss->HitPoints, 0); // nothing hurts it any more

    const int blastSounds = w.SoundPlays(5) + w.SoundPlays(6);
    const float y = boss->AnimY;
    w.Frames(78, 0.05f); // 3.9 s
    EXPECT_FALSE(boss->Dead);
    EXPECT_GT(boss->AnimY, y); // sinking
    // A blast as soon as more than 0.25 s have passed: every sixth frame at this step.
    EXPECT_GE(w.SoundPlays(5) + w.SoundPlays(6) - blastSounds, 12);
    EXPECT_FALSE(w.Level->Boss1Destroyed);
    EXPECT_EQ(w.SoundPlays(4), 0);

    w.Frames(4, 0.05f);
    EXPECT_TRUE(w.All<TKxBoss>().empty());
    EXPECT_TRUE(w.Level->Boss1Destroyed);
    EXPECT_EQ(w.SoundPlays(4), 1);
    int finalBlasts = 0;
    for (TKxExplosion* e : w.All<TKxExplosion>())
        finalBlasts += e->ScaleX == 4;
    EXPECT_EQ(finalBlasts, 1);
}

TEST_F(BossTest, TheFinalBossCannotBeHurtWhileAnEscortShipLives) {
    TKxFinalBoss* boss = w.FinalBoss(300);
    TKxFinalBossShip* upper = boss->UpperShip;
    TKxFinalBossShip* lower = boss->LowerShip;
    EXPECT_EQ(upper->Players(0)->Animation->Name, "Up");
    EXPECT_EQ(lower->Players(0)->Animation->Name, "Down");

    TEnemyTestWorld::Touch(*upper, *w.PlayerShot(false));
    TEnemyTestWorld::Touch(*upper, *w.Player);
    EXPECT_EQ(upper->HitPoints, 3);
    ChargedHit(*upper);
    EXPECT_EQ(upper->Color1, 0xFFFFAAAAu);
    ChargedHit(*upper);
    ChargedHit(*upper);
    EXPECT_TRUE(upper->Dead);
    EXPECT_FALSE(boss->UpperAlive);
    EXPECT_EQ(w.SoundPlays(4), 1);
    EXPECT_TRUE(w.All<TKxExplosion>().empty()); // ships vanish without one

    ChargedHit(*boss);
    EXPECT_EQ(boss->HitPoints, 6); // the lower ship still shields it
    for (int i = 0; i < 3; ++i)
        ChargedHit(*lower);
    EXPECT_FALSE(boss->LowerAlive);

    // Redder with every hit: green and blue are the hit points left x 42.5, halves to even.
    for (const uint32_t color :
         {0xFFFFD4D4u, 0xFFFFAAAAu, 0xFFFF8080u, 0xFFFF5555u, 0xFFFF2A2Au, 0xFFFF0000u}) {
        ChargedHit(*boss);
        EXPECT_EQ(boss->Color1, color);
    }
    EXPECT_TRUE(boss->Destroyed);

    w.Frames(82, 0.05f);
    EXPECT_TRUE(w.All<TKxFinalBoss>().empty());
    EXPECT_TRUE(w.Level->FinalBossDestroyed);
    EXPECT_EQ(w.SoundPlays(4), 3);
}

TEST_F(BossTest, TheFinalBossesTwinShotsFlyStraightLeft) {
    TKxFinalBoss* boss = w.FinalBoss(300);
    boss->FireTimer = 0.5f;
    w.SeedWhere([](TRandom& r) { return r.Random(2) == 0; });
    w.Frame(0.01f);
    auto shots = w.All<TKxEnemyShoot>();
    ASSERT_EQ(shots.size(), 2u);
    std::sort(shots.begin(), shots.end(), [](auto* a, auto* b) { return a->AnimY < b->AnimY; });
    EXPECT_FLOAT_EQ(shots[0]->AnimX, boss->AnimX);
    EXPECT_NEAR(shots[0]->AnimY, boss->AnimY - 105, 0.1);
    EXPECT_NEAR(shots[1]->AnimY, boss->AnimY - 20, 0.1);
    w.Frame(0.01f);
    for (TKxEnemyShoot* shot : shots) {
        EXPECT_FLOAT_EQ(shot->Heading, Pi);
        EXPECT_NEAR(shot->VelX, -500, 1e-3);
        EXPECT_NEAR(shot->VelY, 0, 1e-3);
    }
}

// Two rings of 37 shots, every 10 degrees from 0 to 360, at (10 j + 50) / ring pixels a second,
// coloured round the hue circle at half saturation and lightness.
TEST_F(BossTest, TheFinalBossesRingsHold37ShotsEach) {
    TKxFinalBoss* boss = w.FinalBoss(300);
    boss->RingTimer = 2;
    w.SeedWhere([](TRandom& r) { return r.Random(4) == 0; });
    w.Frame(0.01f);
    std::vector<std::tuple<float, float, uint32_t>> fired;
    for (TKxEnemyShoot* shot : w.All<TKxEnemyShoot>())
        fired.emplace_back(shot->Speed, std::round(shot->Heading * 180 / Pi), shot->Color1);
    std::vector<std::tuple<float, float, uint32_t>> expected;
    for (int ring = 1; ring <= 2; ++ring) {
        for (int j = 0; j <= 36; ++j)
            expected.emplace_back(static_cast<float>(10 * j + 50) / static_cast<float>(ring),
                                  static_cast<float>(10 * j), RingShotColor(j));
    }
    std::sort(fired.begin(), fired.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(fired, expected);

    struct Hue {
        int32_t step;
        uint32_t color;
    };
    for (const Hue h : {Hue{0, 0xFFBE4040}, Hue{6, 0xFFBEBE40}, Hue{12, 0xFF40BE40}, Hue{24, 0xFF4040BE},
                        Hue{36, 0xFFBE4040}})
        EXPECT_EQ(RingShotColor(h.step), h.color) << "step " << h.step;
}

// A new game frees every sprite at once, the boss perhaps before its ships.
TEST_F(BossTest, AShipThatOutlivesItsBossNoLongerReportsToIt) {
    TKxFinalBoss* boss = w.FinalBoss(300);
    TKxFinalBossShip* upper = boss->UpperShip;
    delete boss;
    EXPECT_EQ(upper->Owner, nullptr);
    for (int i = 0; i < 3; ++i)
        ChargedHit(*upper);
    EXPECT_TRUE(upper->Dead);
}

} // namespace
} // namespace tw::test
