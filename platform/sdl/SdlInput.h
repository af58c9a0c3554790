#pragma once
// The machine's keyboard, mouse and game controllers through SDL2, and the window messages the
// input component watches.
//
// Wiring in the program: the form's CreateInputSystem returns CreateSdlInputSystem(), and the
// form's event listener hands window events on:
//   if (auto message = SdlWindowMessage(event)) form.DispatchWindowMessage(*message);
// Devices need no other events: the keyboard and mouse buttons come from SDL's own state, the
// mouse movement and wheel from an SDL event watch, the controllers from polling. A controller
// in SDL's game-controller database reads as the game's pad (SdlGamepad.h), any other raw.

#include "platform/InputDevices.h"

#include <SDL2/SDL_events.h>
#include <memory>
#include <optional>

namespace tw {

class SdlInputSystem : public InputSystem {
public:
    // Keeps SDL's joystick subsystem up while it lives; without it, no controller is attached.
    SdlInputSystem();
    ~SdlInputSystem() override;
    SdlInputSystem(const SdlInputSystem&) = delete;
    SdlInputSystem& operator=(const SdlInputSystem&) = delete;

    std::unique_ptr<KeyboardDevice> CreateKeyboard(const CooperativeLevel& level) override;
    std::unique_ptr<MouseDevice> CreateMouse(const CooperativeLevel& level) override;
    std::vector<JoystickInstance> EnumJoysticks() override;
    std::unique_ptr<JoystickDevice> CreateJoystick(const JoystickInstance& instance,
                                                   const CooperativeLevel& level) override;

private:
    bool joysticks_;
};

std::unique_ptr<InputSystem> CreateSdlInputSystem();

// The window message an SDL event stands for: focus gained or lost is the window's activation.
std::optional<WindowMessage> SdlWindowMessage(const SDL_Event& event);

} // namespace tw
