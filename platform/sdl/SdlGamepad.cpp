/*
 * Wraps one SDL game controller as a JoystickDevice. Open turns the instance into a device index
 * and opens it. Read copies the left stick and the buttons into a TPadReading, converts it with
 * PadRecord, and lets SdlAcquisition gate it. Each pad made by Open holds one controller-subsystem
 * reference, which the destructor releases.
 */
#include "platform/sdl/SdlGamepad.h"

#include "platform/sdl/SdlJoystick.h"
#include "platform/sdl/SdlPadMapping.h"

#include <SDL2/SDL.h>

namespace tw {

std::unique_ptr<SdlGamepad> SdlGamepad::Open(const JoystickInstance& instance,
                                             const CooperativeLevel& level) {
    // The controller subsystem (and its database) stays up while any pad is open.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return nullptr;
    const int index = SdlDeviceIndexOf(static_cast<SDL_JoystickID>(instance.InstanceId));
    SDL_GameController* pad =
        index >= 0 && SDL_IsGameController(index) ? SDL_GameControllerOpen(index) : nullptr;
    if (!pad) {
        // Balances the InitSubSystem above, since no pad exists to release it.
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    return std::unique_ptr<SdlGamepad>(new SdlGamepad(pad, level));
}

SdlGamepad::SdlGamepad(SDL_GameController* pad, const CooperativeLevel& level)
    : pad_(pad), acquisition_(level.ForegroundOnly) {}

SdlGamepad::~SdlGamepad() {
    SDL_GameControllerClose(pad_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGamepad::Acquire() {
    // A detached pad is marked lost, so reads report InputLost until a later Acquire finds it
    // attached.
    if (!SDL_GameControllerGetAttached(pad_)) {
        acquisition_.Lose();
        return false;
    }
    return acquisition_.Acquire();
}

JoystickCapabilities SdlGamepad::Capabilities() const {
    return {PadRecordAxes, PadRecordButtons, 0};
}

void SdlGamepad::Poll() {
    SDL_GameControllerUpdate();
}

DeviceRead SdlGamepad::Read(JoystickDeviceState& state) {
    // Checked on every read, so pulling the pad out mid-game reports InputLost from the next read
    // on.
    if (!SDL_GameControllerGetAttached(pad_)) acquisition_.Lose();
    const DeviceRead check = acquisition_.Check();
    if (check != DeviceRead::Ok) return check;
    TPadReading pad;
    pad.LeftX = SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_LEFTX);
    pad.LeftY = SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_LEFTY);
    // Button slots follow SDL's controller button numbering, from 0 to PadButtonCount - 1.
    for (int button = 0; button < PadButtonCount; ++button)
        pad.Buttons[button] =
            SDL_GameControllerGetButton(pad_, static_cast<SDL_GameControllerButton>(button)) != 0;
    state = PadRecord(pad);
    return DeviceRead::Ok;
}

} // namespace tw
