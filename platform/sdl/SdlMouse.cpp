/*
 * Sums mouse movement and wheel turns from an SDL event watch that lives as long as the object,
 * and each Read hands the sums out and empties them. Buttons come from SDL's state at read time.
 * An exclusive mouse is put in relative mode when acquired. It is released on Unacquire, on a
 * failed read and on destruction.
 */
#include "platform/sdl/SdlMouse.h"

#include <SDL2/SDL.h>

namespace tw {

SdlMouse::SdlMouse(const CooperativeLevel& level)
    : acquisition_(level.ForegroundOnly), exclusive_(level.Exclusive) {
    SDL_AddEventWatch(&SdlMouse::EventWatch, this);
}

SdlMouse::~SdlMouse() {
    SDL_DelEventWatch(&SdlMouse::EventWatch, this);
    SetCaptured(false);
}

int SdlMouse::EventWatch(void* mouse, SDL_Event* event) {
    static_cast<SdlMouse*>(mouse)->Gather(*event);
    return 0;
}

void SdlMouse::Gather(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        x_ += event.motion.xrel;
        y_ += event.motion.yrel;
    } else if (event.type == SDL_MOUSEWHEEL) {
        const int32_t notches =
            event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        z_ += notches * WheelNotch;
    }
}

bool SdlMouse::Acquire() {
    if (!acquisition_.Acquire()) return false;
    // Movement from before the acquisition is not the game's.
    x_ = 0;
    y_ = 0;
    z_ = 0;
    if (exclusive_) SetCaptured(true);
    return true;
}

void SdlMouse::Unacquire() {
    acquisition_.Unacquire();
    SetCaptured(false);
}

DeviceRead SdlMouse::Read(MouseDeviceState& state) {
    const DeviceRead check = acquisition_.Check();
    if (check != DeviceRead::Ok) {
        SetCaptured(false);
        return check;
    }
    // Exchanging with 0 takes each sum and restarts it in one step, so motion queued between the
    // read and the reset is not lost.
    state.X = x_.exchange(0);
    state.Y = y_.exchange(0);
    state.Z = z_.exchange(0);
    const Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
    const Uint32 masks[] = {SDL_BUTTON_LMASK, SDL_BUTTON_RMASK, SDL_BUTTON_MMASK, SDL_BUTTON_X1MASK};
    for (size_t i = 0; i < state.Buttons.size(); ++i)
        state.Buttons[i] = (buttons & masks[i]) ? InputDownBit : 0;
    return DeviceRead::Ok;
}

void SdlMouse::SetCaptured(bool captured) {
    if (captured == captured_ || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    // captured_ is true only when capture was asked for and SDL accepted it; a release always
    // records not captured.
    captured_ = SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE) == 0 && captured;
}

} // namespace tw
