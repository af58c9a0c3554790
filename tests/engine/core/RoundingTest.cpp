/*
 * Fixes two rounding rules: RoundCoord first rounds to four decimals and then sends halves away
 * from zero, so 2.49996 becomes 2.5000 and then 3 while 2.49994 becomes 2.4999 and then 2. Round
 * sends halves to even.
 */
#include "engine/core/Rounding.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(RoundCoord, HalvesGoAwayFromZeroAfterRoundingToFourDecimals) {
    const struct {
        double in;
        int32_t out;
    } cases[] = {
        {0.0, 0},       {0.4, 0},       {0.5, 1},      {1.5, 2},      {2.5, 3},
        {2.49996, 3},   {2.49994, 2},   {-0.4, 0},     {-0.5, -1},    {-2.5, -3},
        {-2.49996, -3}, {-2.49994, -2}, {639.7f, 640}, {-10.2f, -10}, {123456.5, 123457},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundCoord(c.in), c.out) << c.in;
}

TEST(Round, HalvesGoToEvenAndTruncCutsTowardsZero) {
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(3.5), 4);
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(Trunc(-2.7), -2);
    EXPECT_EQ(Trunc(2.7), 2);
}

} // namespace
} // namespace tw
