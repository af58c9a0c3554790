#pragma once
// The frame timer: calls OnTimer once per frame and tells the handler how much time passed
// since the previous frame (DeltaTime, the game's lag).
//
// The program's main loop calls Idle() whenever it has no events to handle. In the normal mode
// each call is one tick attempt limited by MaxFPS/TargetFPS; in LossyMode the timer ticks at a
// fixed interval of 1000 div TargetFPS milliseconds. Either way Idle() answers how long the loop
// may sleep before calling again, so waiting for the next frame never keeps a core busy.

#include "platform/Clock.h"
#include "platform/SystemClock.h"

#include <cstdint>
#include <functional>

namespace tw {

class TVantaTimer {
public:
    using TNotifyEvent = std::function<void(TVantaTimer& Sender)>;

    // How long before a frame is due Idle() stops sleeping; the rest is waited out by calling
    // again at once, so sleeping late never pushes a frame back.
    static constexpr double WakeMargin = 0.001;

    explicit TVantaTimer(const Clock& clock = SystemClock());

    // Settings. Write them through their setters, which keep the tick intervals current.
    bool Enabled = false;
    int32_t TargetFPS = 0;        // <= 0: no target, tick as fast as MaxFPS allows
    int32_t MinFPS = 0;           // below this rate DeltaTime is capped; <= 0: no cap
    int32_t MaxFPS = 0;           // never tick more often than this; 0: no limit
    int32_t FPSWarningFrames = 0; // capped frames in a row before FPSWarning is raised
    bool LossyMode = false;
    TNotifyEvent OnTimer;

    // What the handler reads.
    float DeltaTime = 0;    // seconds since the previous tick, after the MinFPS cap
    float DeltaFrames = 0;  // the same interval in target frames (= DeltaTime without a target)
    int64_t DeltaTicks = 0; // the same interval in the clock's ticks; a replay gives it back exactly
    int32_t FPS = 0;        // ticks counted in the last completed one-second window
    bool FPSWarning = false;

    void SetEnabled(bool value);
    void SetTargetFPS(int32_t value);
    void SetMinFPS(int32_t value);
    void SetMaxFPS(int32_t value);
    void SetFPSWarningFrames(int32_t value);
    void SetLossyMode(bool value);

    // One tick attempt, for the main loop's idle step. Returns the seconds the loop may wait for
    // events before calling again: <= 0 to call again at once, infinity while the timer has
    // nothing to do (disabled, no handler, or LossyMode without a target rate).
    double Idle();

private:
    bool TicksFromIdle() const;
    bool TicksAtInterval() const;
    void RestartInterval();
    uint64_t IntervalTicks() const;
    void AdvanceWindow(uint64_t now);
    void Fire(uint64_t now, int64_t elapsed, uint64_t ticksPerFrame);
    void IdleTick();
    double IdleWaitHint() const;
    double SecondsUntil(uint64_t due) const;

    const Clock& clock_;
    uint64_t frequency_;
    uint64_t lastTick_ = 0;
    uint64_t windowStart_ = 0;
    int32_t windowTicks_ = 0;
    int32_t cappedFrames_ = 0;
    uint64_t ticksPerTargetFrame_ = 0;
    uint64_t ticksPerMinFrame_ = 0;
    uint64_t ticksPerMaxFrame_ = 0;
    uint32_t intervalMilliseconds_ = 0;
    uint64_t nextIntervalTick_ = 0;
};

} // namespace tw
