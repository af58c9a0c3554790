/*
 * Counts steady_clock time in whole microseconds, and Frequency 1000000 converts tick differences
 * into seconds. The epoch is unspecified, so only differences between readings mean anything.
 */
#include "platform/SystemClock.h"

#include <chrono>

namespace tw {

namespace {

class SteadyClock final : public Clock {
public:
    using Source = std::chrono::steady_clock;

    uint64_t Counter() const override {
        return static_cast<uint64_t>(
            std::chrono::duration_cast<std::chrono::microseconds>(Source::now().time_since_epoch()).count());
    }
    uint64_t Frequency() const override { return 1000000; }
};

} // namespace

Clock& SystemClock() {
    static SteadyClock clock;
    return clock;
}

} // namespace tw
