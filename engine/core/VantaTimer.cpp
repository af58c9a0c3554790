#include "engine/core/VantaTimer.h"

#include <algorithm>
#include <limits>

namespace tw {

namespace {
constexpr double Forever = std::numeric_limits<double>::infinity();
}

TVantaTimer::TVantaTimer(const Clock& clock)
    : clock_(clock), frequency_(std::max<uint64_t>(clock.Frequency(), 1)) {
    SetMinFPS(10);
    SetMaxFPS(120);
    SetFPSWarningFrames(10);
}

void TVantaTimer::SetEnabled(bool value) {
    if (value == Enabled) return;
    Enabled = value;
    if (Enabled) {
        const uint64_t now = clock_.Counter();
        lastTick_ = now;
        windowStart_ = now;
        windowTicks_ = 0;
        FPS = 0;
    }
    RestartInterval();
}

void TVantaTimer::SetTargetFPS(int32_t value) {
    if (value == TargetFPS) return;
    TargetFPS = value;
    if (value > 0) {
        ticksPerTargetFrame_ = frequency_ / static_cast<uint64_t>(value);
        intervalMilliseconds_ = 1000 / static_cast<uint32_t>(value);
    }
    RestartInterval();
}

void TVantaTimer::SetMinFPS(int32_t value) {
    if (value == MinFPS) return;
    MinFPS = value;
    if (value > 0) ticksPerMinFrame_ = frequency_ / static_cast<uint64_t>(value);
}

void TVantaTimer::SetMaxFPS(int32_t value) {
    if (value == MaxFPS) return;
    MaxFPS = value;
    if (value > 0) ticksPerMaxFrame_ = frequency_ / static_cast<uint64_t>(value);
}

void TVantaTimer::SetFPSWarningFrames(int32_t value) {
    if (value == FPSWarningFrames) return;
    FPSWarningFrames = value;
    cappedFrames_ = 0;
    FPSWarning = false;
}

void TVantaTimer::SetLossyMode(bool value) {
    LossyMode = value;
    RestartInterval();
}

bool TVantaTimer::TicksFromIdle() const {
    return Enabled && OnTimer && !LossyMode;
}

bool TVantaTimer::TicksAtInterval() const {
    return Enabled && OnTimer && LossyMode && TargetFPS > 0;
}

// The fixed-interval timer starts over whenever its settings change, so its first tick comes one
// full interval after that.
void TVantaTimer::RestartInterval() {
    nextIntervalTick_ = clock_.Counter() + IntervalTicks();
}

uint64_t TVantaTimer::IntervalTicks() const {
    return std::max<uint64_t>(std::max<uint32_t>(intervalMilliseconds_, 1) * frequency_ / 1000, 1);
}

void TVantaTimer::AdvanceWindow(uint64_t now) {
    if (now - windowStart_ >= frequency_) {
        FPS = windowTicks_;
        windowTicks_ = 0;
        windowStart_ = now;
    }
}

void TVantaTimer::Fire(uint64_t now, int64_t elapsed, uint64_t ticksPerFrame) {
    DeltaFrames = static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(ticksPerFrame));
    DeltaTime = static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(frequency_));
    DeltaTicks = elapsed;
    if (OnTimer) OnTimer(*this);
    lastTick_ = now;
    ++windowTicks_;
}

void TVantaTimer::IdleTick() {
    const uint64_t now = clock_.Counter();
    AdvanceWindow(now);
    int64_t elapsed = static_cast<int64_t>(now - lastTick_);

    // A slow frame hands out at most one MinFPS frame of time. The time beyond is dropped (the
    // last tick still becomes the real now), so a slow machine sees the game slow down rather
    // than jump.
    if (MinFPS > 0 && elapsed > static_cast<int64_t>(ticksPerMinFrame_)) {
        elapsed = static_cast<int64_t>(ticksPerMinFrame_);
        ++cappedFrames_;
        if (cappedFrames_ >= FPSWarningFrames) {
            FPSWarning = true;
            --cappedFrames_;
        }
    } else {
        FPSWarning = false;
        cappedFrames_ = 0;
    }

    if (MaxFPS != 0 && elapsed < static_cast<int64_t>(ticksPerMaxFrame_)) return;
    if (TargetFPS > 0) {
        if (elapsed >= static_cast<int64_t>(ticksPerTargetFrame_)) Fire(now, elapsed, ticksPerTargetFrame_);
    } else {
        Fire(now, elapsed, frequency_);
    }
}

double TVantaTimer::SecondsUntil(uint64_t due) const {
    const uint64_t now = clock_.Counter();
    if (due <= now) return 0;
    return static_cast<double>(due - now) / static_cast<double>(frequency_) - WakeMargin;
}

// Time until the rate limits allow the next tick.
double TVantaTimer::IdleWaitHint() const {
    uint64_t spacing = 0;
    if (MaxFPS != 0) spacing = ticksPerMaxFrame_;
    if (TargetFPS > 0) spacing = std::max(spacing, ticksPerTargetFrame_);
    if (spacing == 0) return 0; // no limit: tick on every call

    // With MinFPS above the other rates the capped time never reaches the spacing and no tick
    // can come; poll at the spacing instead of spinning.
    if (MinFPS > 0 && ticksPerMinFrame_ < spacing)
        return static_cast<double>(spacing) / static_cast<double>(frequency_);

    return SecondsUntil(lastTick_ + spacing);
}

double TVantaTimer::Idle() {
    if (TicksAtInterval()) {
        const uint64_t now = clock_.Counter();
        if (now >= nextIntervalTick_) {
            // Missed intervals are not made up for: one late tick stands for all of them, and the
            // next one keeps to the interval's beat.
            const uint64_t interval = IntervalTicks();
            nextIntervalTick_ += ((now - nextIntervalTick_) / interval + 1) * interval;
            AdvanceWindow(now);
            Fire(now, static_cast<int64_t>(now - lastTick_), ticksPerTargetFrame_);
        }
        return SecondsUntil(nextIntervalTick_);
    }
    if (TicksFromIdle()) {
        IdleTick();
        return IdleWaitHint();
    }
    return Forever;
}

} // namespace tw
