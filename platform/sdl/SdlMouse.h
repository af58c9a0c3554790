#pragma once
// The mouse through SDL: movement and wheel gathered from SDL's events as they are queued,
// buttons from SDL's button state. An exclusive mouse is captured (relative mode) while
// acquired, as a game that owns the mouse expects.

#include "platform/InputDevices.h"
#include "platform/sdl/SdlAcquisition.h"

#include <SDL2/SDL_events.h>
#include <atomic>

namespace tw {

class SdlMouse : public MouseDevice {
public:
    static constexpr int32_t WheelNotch = 120;

    explicit SdlMouse(const CooperativeLevel& level);
    ~SdlMouse() override;
    SdlMouse(const SdlMouse&) = delete;
    SdlMouse& operator=(const SdlMouse&) = delete;

    bool Acquire() override;
    void Unacquire() override;
    DeviceRead Read(MouseDeviceState& state) override;

    // Counts a motion or wheel event (others are ignored). Called for every queued event.
    void Gather(const SDL_Event& event);

private:
    static int EventWatch(void* mouse, SDL_Event* event);
    void SetCaptured(bool captured);

    SdlAcquisition acquisition_;
    bool exclusive_;
    bool captured_ = false;
    // Events may be queued from another thread; the sums are taken atomically.
    std::atomic<int32_t> x_{0}, y_{0}, z_{0};
};

} // namespace tw
