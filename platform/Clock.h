#pragma once
// A monotonic counter with its frequency: what the frame timer measures frames with. The real
// clock is SystemClock() (platform/SystemClock.h); tests and replays drive a ManualClock.

#include <cmath>
#include <cstdint>

namespace tw {

class Clock {
public:
    virtual ~Clock() = default;
    // Counter ticks since an arbitrary fixed start; never goes backwards.
    virtual uint64_t Counter() const = 0;
    // Counter ticks per second; never 0.
    virtual uint64_t Frequency() const = 0;
};

// A clock that moves only when told to.
class ManualClock : public Clock {
public:
    explicit ManualClock(uint64_t frequency = 1000000, uint64_t start = 0)
        : frequency_(frequency), now_(start) {}

    uint64_t Counter() const override { return now_; }
    uint64_t Frequency() const override { return frequency_; }

    void Advance(uint64_t ticks) { now_ += ticks; }
    void AdvanceSeconds(double seconds) {
        now_ += static_cast<uint64_t>(std::llround(seconds * static_cast<double>(frequency_)));
    }

private:
    uint64_t frequency_;
    uint64_t now_;
};

} // namespace tw
