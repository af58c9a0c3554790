#include "engine/core/VantaTimer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace tw {
namespace {

constexpr uint64_t Hz = 1000000; // one counter tick is a microsecond

struct TimerTest : ::testing::Test {
    ManualClock clock{Hz, 5000000};
    TVantaTimer timer{clock};
    std::vector<uint64_t> tickTimes;
    std::vector<float> deltas;

    void SetUp() override {
        timer.OnTimer = [this](TVantaTimer& sender) {
            tickTimes.push_back(clock.Counter());
            deltas.push_back(sender.DeltaTime);
        };
    }

    void Step(double seconds) {
        clock.AdvanceSeconds(seconds);
        timer.Idle();
    }
};

TEST_F(TimerTest, ConstructorDefaults) {
    EXPECT_FALSE(timer.Enabled);
    EXPECT_EQ(timer.TargetFPS, 0);
    EXPECT_EQ(timer.MinFPS, 10);
    EXPECT_EQ(timer.MaxFPS, 120);
    EXPECT_EQ(timer.FPSWarningFrames, 10);
}

TEST_F(TimerTest, MaxFPSKeepsTicksApartAndTheWaitHintSleepsUntilShortlyBeforeTheNextOne) {
    timer.SetMaxFPS(100);
    timer.SetMinFPS(0);
    timer.SetEnabled(true);
    for (int i = 0; i < 3000; ++i)
        Step(0.0003); // a fast machine polling every 0.3 ms
    ASSERT_GT(tickTimes.size(), 80u);
    for (size_t i = 1; i < tickTimes.size(); ++i)
        EXPECT_GE(tickTimes[i] - tickTimes[i - 1], Hz / 100);
    EXPECT_NEAR(deltas.back(), 0.0102, 1e-6); // 34 polls of 0.3 ms

    // Right after a tick the loop may sleep for the frame minus the wake margin ...
    clock.AdvanceSeconds(0.02);
    const size_t before = tickTimes.size();
    EXPECT_NEAR(timer.Idle(), 0.01 - TVantaTimer::WakeMargin, 1e-9);
    ASSERT_EQ(tickTimes.size(), before + 1);
    // ... and within the margin it calls again at once.
    clock.AdvanceSeconds(0.0095);
    EXPECT_LE(timer.Idle(), 0.0);
    EXPECT_EQ(tickTimes.size(), before + 1);
}

TEST_F(TimerTest, ALoopThatFollowsTheHintIsIdleMostOfTheTime) {
    timer.SetMaxFPS(100);
    timer.SetEnabled(true);
    int calls = 0;
    double asleep = 0;
    while (clock.Counter() < 6000000) { // one second of a loop that spins in 0.05 ms steps
        const double wait = timer.Idle();
        ++calls;
        const double step = wait > 0 ? wait : 0.00005;
        if (wait > 0) asleep += wait;
        clock.AdvanceSeconds(step);
    }
    EXPECT_NEAR(tickTimes.size(), 100u, 1);
    EXPECT_LT(calls, 100 * 25); // about 20 short spins per frame, not thousands
    EXPECT_GT(asleep, 0.85);
}

TEST_F(TimerTest, MinFPSCapsTheLagAndRaisesTheWarningAfterEnoughSlowFrames) {
    timer.SetFPSWarningFrames(3);
    timer.SetEnabled(true);
    for (int frame = 1; frame <= 5; ++frame) {
        Step(0.5);
        EXPECT_FLOAT_EQ(timer.DeltaTime, 0.1f);
        EXPECT_EQ(timer.FPSWarning, frame >= 3) << "slow frame " << frame;
    }
    Step(0.05); // one fast frame clears it, and the dropped time is gone for good
    EXPECT_FALSE(timer.FPSWarning);
    EXPECT_FLOAT_EQ(timer.DeltaTime, 0.05f);
    Step(0.5);
    EXPECT_FALSE(timer.FPSWarning);
}

TEST_F(TimerTest, DeltaFramesCountsTargetFramesOrEqualsDeltaTimeWithoutATarget) {
    timer.SetEnabled(true);
    Step(0.025);
    EXPECT_FLOAT_EQ(timer.DeltaFrames, timer.DeltaTime);

    timer.SetTargetFPS(50); // a tick needs 20 ms
    Step(0.015);
    EXPECT_EQ(tickTimes.size(), 1u);
    Step(0.015);
    ASSERT_EQ(tickTimes.size(), 2u);
    EXPECT_FLOAT_EQ(timer.DeltaTime, 0.03f);
    EXPECT_FLOAT_EQ(timer.DeltaFrames, 1.5f);
}

TEST_F(TimerTest, PausingStopsTicksAndTheFirstTickAfterwardsCarriesNoPausedTime) {
    timer.SetEnabled(true);
    Step(0.02);
    timer.SetEnabled(false);
    EXPECT_EQ(timer.Idle(), INFINITY);
    clock.AdvanceSeconds(5);
    EXPECT_EQ(timer.Idle(), INFINITY);
    EXPECT_EQ(tickTimes.size(), 1u);

    timer.SetEnabled(true);
    Step(0.02);
    ASSERT_EQ(tickTimes.size(), 2u);
    EXPECT_FLOAT_EQ(timer.DeltaTime, 0.02f);
    EXPECT_FALSE(timer.FPSWarning);
}

TEST_F(TimerTest, WithoutAHandlerTheTimerHasNothingToDo) {
    timer.OnTimer = nullptr;
    timer.SetEnabled(true);
    clock.AdvanceSeconds(1);
    EXPECT_EQ(timer.Idle(), INFINITY);
}

TEST_F(TimerTest, FPSStaysZeroUntilTheFirstFullSecondThenCountsTheWindowsTicks) {
    timer.SetMaxFPS(0);
    timer.SetEnabled(true);
    for (int i = 0; i < 99; ++i)
        Step(0.01);
    EXPECT_EQ(timer.FPS, 0);
    Step(0.01); // the second is full: this call closes the window before it ticks
    EXPECT_EQ(timer.FPS, 99);
    timer.SetEnabled(false);
    timer.SetEnabled(true);
    EXPECT_EQ(timer.FPS, 0);
}

TEST_F(TimerTest, LossyModeTicksOnItsIntervalAndNotWithoutATargetRate) {
    timer.SetLossyMode(true);
    timer.SetEnabled(true);
    clock.AdvanceSeconds(1);
    EXPECT_EQ(timer.Idle(), INFINITY);
    EXPECT_TRUE(tickTimes.empty());

    timer.SetTargetFPS(40); // every 25 ms from now
    EXPECT_NEAR(timer.Idle(), 0.025 - TVantaTimer::WakeMargin, 1e-9);
    Step(0.024);
    EXPECT_TRUE(tickTimes.empty());
    clock.AdvanceSeconds(0.001);
    EXPECT_NEAR(timer.Idle(), 0.025 - TVantaTimer::WakeMargin, 1e-9);
    ASSERT_EQ(tickTimes.size(), 1u);
    EXPECT_FLOAT_EQ(timer.DeltaTime, 1.025f); // no MinFPS cap in this mode
    EXPECT_FLOAT_EQ(timer.DeltaFrames, 41.0f);

    Step(0.1); // four intervals late: one tick, then back on the 25 ms beat
    EXPECT_EQ(tickTimes.size(), 2u);
    EXPECT_NEAR(timer.Idle(), 0.025 - TVantaTimer::WakeMargin, 1e-9);
}

} // namespace
} // namespace tw
