#pragma once
// An input layer with nothing behind it, for runs without SDL: the keyboard and the mouse are
// created, acquire and read as nothing pressed, and no game controller is attached.

#include "platform/InputDevices.h"

#include <memory>

namespace tw {

class NullInputSystem : public InputSystem {
public:
    std::unique_ptr<KeyboardDevice> CreateKeyboard(const CooperativeLevel& level) override;
    std::unique_ptr<MouseDevice> CreateMouse(const CooperativeLevel& level) override;
    std::vector<JoystickInstance> EnumJoysticks() override { return {}; }
    std::unique_ptr<JoystickDevice> CreateJoystick(const JoystickInstance& instance,
                                                   const CooperativeLevel& level) override;
};

std::unique_ptr<InputSystem> CreateNullInputSystem();

} // namespace tw
