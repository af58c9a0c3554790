/*
 * Puts SDL2 behind the engine's input interface. The system object holds one reference on SDL's
 * joystick subsystem for as long as it lives, hands out keyboard and mouse devices, and lists and
 * opens controllers only while that reference is held. A controller is opened first as a
 * game-controller pad, and as a raw joystick if that fails. Window focus events become activation
 * messages.
 */
#include "platform/sdl/SdlInput.h"

#include "platform/sdl/SdlGamepad.h"
#include "platform/sdl/SdlJoystick.h"
#include "platform/sdl/SdlKeyboard.h"
#include "platform/sdl/SdlMouse.h"

#include <SDL2/SDL.h>

namespace tw {

// Records whether this start took hold, so the destructor quits the subsystem only after a start
// that succeeded.
SdlInputSystem::SdlInputSystem() : joysticks_(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {}

SdlInputSystem::~SdlInputSystem() {
    if (joysticks_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

std::unique_ptr<KeyboardDevice> SdlInputSystem::CreateKeyboard(const CooperativeLevel& level) {
    return std::make_unique<SdlKeyboard>(level);
}

std::unique_ptr<MouseDevice> SdlInputSystem::CreateMouse(const CooperativeLevel& level) {
    return std::make_unique<SdlMouse>(level);
}

std::vector<JoystickInstance> SdlInputSystem::EnumJoysticks() {
    return joysticks_ ? SdlJoystick::Enumerate() : std::vector<JoystickInstance>{};
}

std::unique_ptr<JoystickDevice> SdlInputSystem::CreateJoystick(const JoystickInstance& instance,
                                                               const CooperativeLevel& level) {
    if (!joysticks_) return nullptr;
    // A pad SDL knows reads the same whoever made it; any other controller reads raw.
    if (auto pad = SdlGamepad::Open(instance, level)) return pad;
    return SdlJoystick::Open(instance, level);
}

std::unique_ptr<InputSystem> CreateSdlInputSystem() {
    return std::make_unique<SdlInputSystem>();
}

std::optional<WindowMessage> SdlWindowMessage(const SDL_Event& event) {
    // Any other event, and any other window event, yields no message.
    if (event.type != SDL_WINDOWEVENT) return std::nullopt;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return WindowMessage{wmActivate, true};
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return WindowMessage{wmActivate, false};
    default:
        return std::nullopt;
    }
}

} // namespace tw
