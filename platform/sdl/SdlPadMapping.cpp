#include "platform/sdl/SdlPadMapping.h"

#include "platform/KeyEvents.h"

#include <algorithm>

namespace tw {

namespace {

// A pressed d-pad direction wins over the stick on its axis.
int32_t Steer(bool negative, bool positive, int16_t stick) {
    if (negative != positive) return positive ? JoystickAxisLimit : -JoystickAxisLimit;
    return std::max<int32_t>(stick, -JoystickAxisLimit);
}

} // namespace

uint16_t PadFormKey(SDL_GameControllerButton button, TPadUse use) {
    if (button == SDL_CONTROLLER_BUTTON_START) return vkEscape;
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
        return vkEscape;
    default:
        return 0;
    }
}

JoystickDeviceState PadGameControls(const TPadReading& pad) {
    JoystickDeviceState state;
    state.Axes[0] = Steer(pad.DpadLeft, pad.DpadRight, pad.LeftX);
    state.Axes[1] = Steer(pad.DpadUp, pad.DpadDown, pad.LeftY);
    state.Buttons[0] = pad.A ? InputDownBit : 0;
    state.Buttons[1] = pad.B || pad.X ? InputDownBit : 0;
    return state;
}

} // namespace tw
