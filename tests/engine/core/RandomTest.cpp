#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// The game's waves and scenery depend on this exact sequence.
TEST(Random, ASeedGivesTheGamesSequence) {
    TRandom random(12345);
    EXPECT_EQ(random.Random(10), 3);
    EXPECT_EQ(random.Random(0), 0);
    EXPECT_EQ(random.Random(-1), 342459379); // a negative bound acts as a large unsigned one
    EXPECT_EQ(random.Random(-100), -1917230195);
    EXPECT_EQ(random.Random(1000), 633);
    EXPECT_DOUBLE_EQ(random.RandomFloat(), 0.3415991223882884);
    EXPECT_EQ(random.Random(7), 3);
    EXPECT_EQ(random.Seed, 1889648464u);
}

TEST(Random, ResultsStayBelowTheBound) {
    TRandom random(1);
    for (int i = 0; i < 1000; ++i) {
        const int32_t r = random.Random(3);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 3);
        const double f = random.RandomFloat();
        ASSERT_GE(f, 0.0);
        ASSERT_LT(f, 1.0);
    }
}

} // namespace
} // namespace tw
