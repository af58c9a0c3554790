/*
 * These tests drive a TKxLevel inside a fresh TPlayerWorld. The fixture sets the sprite engine's
 * WorldX before each Advance call, as scrolling would. It also kills every enemy and canister
 * between checks, so each count starts from zero. The level is read by scroll position, on Earth
 * and on the Moon: water, terrain kind, where waves and canisters appear and how far apart, and
 * the boss stretches. Other tests pin the exact order of random draws from a fixed seed, the climb
 * to the Moon after the first boss, and the single end message after the final boss.
 */
#include "game/effects/uSpriteFuel.h"
#include "game/enemies/uBoss1.h"
#include "game/enemies/uFinalBoss.h"
#include "game/enemies/uSpriteBomber.h"
#include "game/enemies/uSpriteLandMine.h"
#include "game/enemies/uSpriteLandTrap.h"
#include "game/enemies/uSpriteMoby.h"
#include "game/enemies/uSpriteScorpion.h"
#include "tests/game/player/PlayerTestWorld.h"

#include <algorithm>

namespace tw {
namespace {

using test::TPlayerWorld;

class LevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The world is built only after the game-data check, and every test gets a new one.
        TW_NEED_GAME_DATA();
        world_ = std::make_unique<TPlayerWorld>();
    }

    TPlayerWorld& W() { return *world_; }
    TKxLevel& Level() { return *world_->Level; }
    // The engine scrolled to x; then one Advance there.
    void AdvanceTo(float x) {
        // WorldX is set as well as passed in, because level queries such as IsWaterAt and
        // TerrainKind read the engine's scroll position.
        W().Sprites().WorldX = x;
        Level().Advance(x);
    }
    // Frees every enemy and canister the level made.
    void ClearEnemies() {
        for (TKxEnemy* enemy : W().All<TKxEnemy>())
            enemy->Kill();
        for (TKxFuel* fuel : W().All<TKxFuel>())
            fuel->Kill();
        // Kill only marks the sprites. RemoveDead takes them out of the engine before the next
        // check.
        W().Sprites().RemoveDead();
    }

private:
    std::unique_ptr<TPlayerWorld> world_;
};

TEST_F(LevelTest, WaterLiesInTheSeaStretchesOnEarthAndInTheVoidOnTheMoon) {
    struct Case {
        bool Moon;
        float WorldX, ScreenX;
        bool Water;
    };
    // The position tested is WorldX plus the screen x, so Earth at 0 + 420 is dry. On Earth, water
    // runs from 3600 to 9199 and again above 13200. On the Moon, 420, 0, 1400 and 3000 are solid,
    // while 5500.5 is void.
    for (const Case c :
         {Case{false, 3600, 0, true}, Case{false, 0, 420, false}, Case{true, 0, 420, true},
          Case{false, 3500, 0, false}, Case{false, 9199, 0, true}, Case{false, 9200, 0, false},
          Case{false, 13200, 0, false}, Case{false, 13201, 0, true}, Case{true, 0, 0, false},
          Case{true, 1400, 0, false}, Case{true, 3000, 0, false}, Case{true, 5500.5f, 0, true}}) {
        SCOPED_TRACE(testing::Message() << "moon " << c.Moon << " at " << c.WorldX << " + " << c.ScreenX);
        W().Scenary->Moon = c.Moon;
        W().Sprites().WorldX = c.WorldX;
        EXPECT_EQ(Level().IsWaterAt(c.ScreenX), c.Water);
    }
}

TEST_F(LevelTest, TerrainKindFollowsTheRoundedScrollPosition) {
    struct Case {
        bool Moon;
        float WorldX;
        int32_t Kind;
    };
    // WorldX is rounded before the kind is chosen: 1279.4 stays kind 0, but 1279.5 rounds to 1280
    // and gives kind 1. A negative position gives the last kind, 5 on Earth and 8 on the Moon.
    // Moon kinds run from 6 to 8.
    for (const Case c :
         {Case{false, 0, 0}, Case{false, 1279.4f, 0}, Case{false, 1279.5f, 1}, Case{false, 3200, 2},
          Case{false, 8959, 2}, Case{false, 8960, 3}, Case{false, 10880, 4}, Case{false, 12799, 4},
          Case{false, 12800, 5}, Case{false, -1, 5}, Case{true, 0, 6}, Case{true, 1280, 7},
          Case{true, 5119, 7}, Case{true, 5120, 8}, Case{true, -1, 8}}) {
        SCOPED_TRACE(testing::Message() << "moon " << c.Moon << " at " << c.WorldX);
        W().Scenary->Moon = c.Moon;
        W().Sprites().WorldX = c.WorldX;
        EXPECT_EQ(Level().TerrainKind(), c.Kind);
    }
}

TEST_F(LevelTest, TheFirstWaveComesPast320AndTheFirstCanisterPast1000AtMostOneOfEachAFrame) {
    // Exactly 320 brings nothing. Only a position past 320 brings the first wave.
    AdvanceTo(320);
    EXPECT_TRUE(W().All<TKxEnemy>().empty());
    AdvanceTo(320.5f);
    EXPECT_FALSE(W().All<TKxEnemy>().empty());
    EXPECT_TRUE(W().All<TKxFuel>().empty());
    ClearEnemies();

    // A long jump of the scroll still brings one wave and one canister.
    AdvanceTo(3000);
    EXPECT_EQ(W().All<TKxFuel>().size(), 1u);
    EXPECT_EQ(Level().NextFuelX, 2000);
    const auto enemies = W().All<TKxEnemy>();
    // Each wave puts one enemy at x 640, so a single enemy there means a single wave was spawned.
    EXPECT_EQ(std::count_if(enemies.begin(), enemies.end(), [](TKxEnemy* e) { return e->AnimX == 640; }), 1);
    EXPECT_GT(Level().NextWaveX, 3000);
}

TEST_F(LevelTest, WaveGapsShrinkWithDifficultyAndStretchInFlight) {
    struct Case {
        int32_t Difficulty;
        bool Flying;
        bool Moon;
        int32_t Shortest, Longest;
    };
    // Difficulty 0 gives a fixed gap of 100. Difficulty 1 gives 50 to 199 and difficulty 5 gives
    // 10 to 69. Flying stretches difficulty 5 to 30 to 207, and flying on the Moon gives 21 to
    // 145.
    for (const Case c :
         {Case{1, false, false, 50, 199}, Case{5, false, false, 10, 69}, Case{5, true, false, 30, 207},
          Case{5, true, true, 21, 145}, Case{0, false, false, 100, 100}}) {
        SCOPED_TRACE(testing::Message()
                     << "difficulty " << c.Difficulty << " flying " << c.Flying << " moon " << c.Moon);
        Level().Difficulty = c.Difficulty;
        W().Ridu->Flying = c.Flying;
        W().Scenary->Moon = c.Moon;
        int32_t shortest = 1 << 30, longest = 0;
        for (int i = 0; i < 1500; ++i) {
            const float x = 2000 + static_cast<float>(i);
            // Resetting to 0 makes every Advance spawn a wave and draw a new gap, so 1500
            // positions sample the full range.
            Level().NextWaveX = 0;
            AdvanceTo(x);
            const int32_t gap = Level().NextWaveX - static_cast<int32_t>(x);
            shortest = std::min(shortest, gap);
            longest = std::max(longest, gap);
            ClearEnemies();
        }
        EXPECT_EQ(shortest, c.Shortest);
        EXPECT_EQ(longest, c.Longest);
    }
}

TEST_F(LevelTest, NoWavesInTheBossStretchesWhereTheBossesComeOnce) {
    // No wave comes between 13500 and 13600. Past 13600 the boss arrives, and a later Advance to
    // 13700 adds no second enemy.
    AdvanceTo(13500);
    AdvanceTo(13600);
    EXPECT_TRUE(W().All<TKxEnemy>().empty());
    AdvanceTo(13601);
    AdvanceTo(13700);
    ASSERT_EQ(W().All<TKxEnemy>().size(), 1u);
    EXPECT_NE(dynamic_cast<TKxBoss*>(W().All<TKxEnemy>()[0]), nullptr);
    ClearEnemies();

    // On the Moon the same thing happens between 5200 and 5300, this time with the final boss.
    W().Scenary->Moon = true;
    AdvanceTo(5200);
    AdvanceTo(5300);
    const auto enemies = W().All<TKxEnemy>();
    EXPECT_EQ(std::count_if(enemies.begin(), enemies.end(),
                            [](TKxEnemy* e) { return dynamic_cast<TKxFinalBoss*>(e) != nullptr; }),
              1);
    EXPECT_EQ(enemies.size(), 3u); // the final boss and its two escorts
}

TEST_F(LevelTest, OverWaterASeaCreatureTakesTheGroundEnemysPlace) {
    // Both positions lie in Earth water, as the water test shows. Over 60 calls to SpawnWave, no
    // land mine, trap or scorpion may appear, and at least one Moby must.
    for (const float x : {5000.0f, 13000.0f}) {
        SCOPED_TRACE(x);
        W().Sprites().WorldX = x;
        int mobies = 0;
        for (int i = 0; i < 60; ++i) {
            Level().SpawnWave();
            EXPECT_TRUE(W().All<TKxLandMine>().empty());
            EXPECT_TRUE(W().All<TKxLandTrap>().empty());
            EXPECT_TRUE(W().All<TKxScorpion>().empty());
            mobies += static_cast<int>(W().All<TKxMoby>().size());
            ClearEnemies();
        }
        EXPECT_GT(mobies, 0);
    }
}

TEST_F(LevelTest, ABomberWaveIsSixAbreastAtOneHeight) {
    // Bomber heights are measured from WorldY. With WorldY at 50, a height no higher than -50 and
    // less than 320 above it is expected.
    W().Sprites().WorldY = 50;
    std::vector<TKxBomber*> bombers;
    // Waves are drawn until a bomber wave comes, for at most 100 tries.
    for (int i = 0; i < 100 && bombers.empty(); ++i) {
        ClearEnemies();
        Level().SpawnWave();
        bombers = W().All<TKxBomber>();
    }
    ASSERT_EQ(bombers.size(), 6u);
    std::sort(bombers.begin(), bombers.end(), [](TKxBomber* a, TKxBomber* b) { return a->AnimX < b->AnimX; });
    for (size_t i = 0; i < bombers.size(); ++i) {
        // The six bombers are 60 pixels apart from x 640, so the last one is at 940.
        EXPECT_FLOAT_EQ(bombers[i]->AnimX, 640 + 60 * static_cast<float>(i));
        EXPECT_FLOAT_EQ(bombers[i]->AnimY, bombers[0]->AnimY);
    }
    EXPECT_LE(bombers[0]->AnimY, -50);
    EXPECT_GT(bombers[0]->AnimY, -50 - 320);
}

// The waves' random draws in their order: the kind from the bag, the height, then one dive
// point per bomber. From seed 55 a bomber wave comes, then a wave of the kind-1 bombers.
TEST_F(LevelTest, WavesDrawTheKindTheHeightAndEachBombersDivePointInThatOrder) {
    struct Bomber {
        float X, Y;
        uint8_t Kind;
        int32_t DiveX;
        // Sorting by X makes the result independent of the order in which All lists the bombers.
        // The defaulted == then compares all four fields.
        bool operator<(const Bomber& other) const { return X < other.X; }
        bool operator==(const Bomber&) const = default;
    };
    const auto spawn = [&] {
        Level().SpawnWave();
        std::vector<Bomber> wave;
        for (TKxBomber* b : W().All<TKxBomber>())
            wave.push_back({b->AnimX, b->AnimY, b->Kind, b->DiveX});
        std::sort(wave.begin(), wave.end());
        ClearEnemies();
        return wave;
    };
    // Seeding makes the draws repeatable. Any extra or reordered draw in SpawnWave changes every
    // expected value below, as well as the final seed.
    Game().Random.Randomize(55);
    const std::vector<Bomber> first = spawn();
    const std::vector<Bomber> second = spawn();

    EXPECT_EQ(first, (std::vector<Bomber>{{640, -212, 2, 258},
                                          {700, -212, 2, 28},
                                          {760, -212, 2, 81},
                                          {820, -212, 2, 103},
                                          {880, -212, 2, 275},
                                          {940, -212, 2, 294}}));
    EXPECT_EQ(second, (std::vector<Bomber>{{640, -167, 1, 274},
                                           {700, -167, 1, 96},
                                           {760, -167, 1, 174},
                                           {820, -167, 1, 351},
                                           {880, -167, 1, 362},
                                           {940, -167, 1, 245}}));
    // The seed after both waves fixes how many draws the two waves took in total.
    EXPECT_EQ(Game().Random.Seed, 2631286375u);
    // This pins the weights left in the kind bag after the two waves.
    EXPECT_EQ(Level().WaveWeights, (std::array<int32_t, WaveKindCount>{2, 2, 2, 1, 2, 2, 1}));
}

TEST_F(LevelTest, AfterTheFirstBossTheAutopilotClimbsToTheMoon) {
    // The first boss is marked as spawned and destroyed, and the fighter is placed high, at AnimY
    // -4900 with WorldY 4800. Advance then turns on the autopilot and music 2, but the level is
    // still on Earth.
    Level().Boss1Spawned = true;
    Level().Boss1Destroyed = true;
    TKxRidu& ridu = *W().Ridu;
    ridu.Flying = true;
    ridu.Aim = 20;
    ridu.SetAnimY(-4900);
    W().Sprites().WorldY = 4800;
    AdvanceTo(14000);
    EXPECT_TRUE(ridu.AutoPilot);
    EXPECT_TRUE(W().GameMusic->Current == 2 || W().GameMusic->Next == 2);
    EXPECT_FALSE(W().Scenary->Moon);

    // GroundOffset and DeltaX are made nonzero so the checks below can see them reset. Moving
    // WorldY from 4800 to 4801 brings the Moon: the scroll is reset, Ridu is placed at AnimY -100
    // with no autopilot and no aim, the next wave is set to 160, the next canister to 1000, and no
    // enemies are left.
    W().Scenary->GroundOffset = -100;
    W().Sprites().WorldY = 4801;
    W().Sprites().DeltaX = 3;
    AdvanceTo(14010);
    EXPECT_TRUE(W().Scenary->Moon);
    EXPECT_FLOAT_EQ(W().Scenary->GroundOffset, 0);
    EXPECT_FLOAT_EQ(W().Sprites().WorldX, 0);
    EXPECT_FLOAT_EQ(W().Sprites().WorldY, 0);
    EXPECT_FLOAT_EQ(W().Sprites().DeltaX, 0);
    EXPECT_FLOAT_EQ(ridu.AnimY, -100);
    EXPECT_FALSE(ridu.AutoPilot);
    EXPECT_FLOAT_EQ(ridu.Aim, 0);
    EXPECT_EQ(Level().NextWaveX, 160);
    EXPECT_EQ(Level().NextFuelX, 1000);
    EXPECT_TRUE(W().All<TKxEnemy>().empty());
}

TEST_F(LevelTest, TheEndMessageComesOnceWhenTheFinalBossIsDestroyed) {
    W().Scenary->Moon = true;
    Level().FinalBossSpawned = true;
    Level().FinalBossDestroyed = true;
    const int32_t texts = W().GameTexts->Count();
    // The countdown starts at 10 and adds the message.
    AdvanceTo(6000);
    EXPECT_FLOAT_EQ(Level().EndCountdown, 10);
    ASSERT_EQ(W().GameTexts->Count(), texts + 1);
    EXPECT_EQ(W().GameTexts->Texts.back()->Text, "Congratulations Vardo Fighter Ridu");
    // Once the countdown is running, a later Advance adds no second text.
    Level().EndCountdown = 9.5f;
    AdvanceTo(6010);
    EXPECT_EQ(W().GameTexts->Count(), texts + 1);
}

} // namespace
} // namespace tw
