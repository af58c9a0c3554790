/*
 * Translates game-pad input into the engine's terms: a pressed button into a menu key, and a pad
 * reading into the joystick record.
 */
#include "platform/sdl/SdlPadMapping.h"

#include "platform/KeyEvents.h"

#include <algorithm>

namespace tw {

uint16_t PadFormKey(SDL_GameControllerButton button, TPadUse use) {
    if (use == TPadUse::Game) return 0;
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return vkUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return vkDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return vkLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return vkRight;
    case SDL_CONTROLLER_BUTTON_A:
        return vkReturn;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_START:
        return vkEscape;
    default:
        return 0;
    }
}

JoystickDeviceState PadRecord(const TPadReading& pad) {
    JoystickDeviceState state;
    // SDL's -32768 is raised to -JoystickAxisLimit. Only axes 0 and 1 and the first PadButtonCount
    // button slots are set; the rest keep the record's defaults.
    state.Axes[0] = std::max<int32_t>(pad.LeftX, -JoystickAxisLimit);
    state.Axes[1] = std::max<int32_t>(pad.LeftY, -JoystickAxisLimit);
    for (int button = 0; button < PadButtonCount; ++button)
        state.Buttons[button] = pad.Buttons[button] ? InputDownBit : 0;
    return state;
}

} // namespace tw
