#pragma once
// An input layer with nothing behind it, for runs without SDL: the mouse reads as nothing
// pressed and no game controller is attached. The keyboard reads nothing pressed too, or, when
// the layer is given a key table, whatever that table holds at the moment of the read: a
// headless run or a test sets the keys there, and the game reads them as it reads a real
// keyboard.

#include "platform/InputDevices.h"

#include <memory>

namespace tw {

class NullInputSystem : public InputSystem {
public:
    // keys (optional, not owned) must outlive every keyboard the layer makes.
    explicit NullInputSystem(const KeyStateTable* keys = nullptr) : keys_(keys) {}
    std::unique_ptr<KeyboardDevice> CreateKeyboard(const CooperativeLevel& level) override;
    std::unique_ptr<MouseDevice> CreateMouse(const CooperativeLevel& level) override;
    std::vector<JoystickInstance> EnumJoysticks() override { return {}; }
    std::unique_ptr<JoystickDevice> CreateJoystick(const JoystickInstance& instance,
                                                   const CooperativeLevel& level) override;

private:
    const KeyStateTable* keys_;
};

std::unique_ptr<InputSystem> CreateNullInputSystem(const KeyStateTable* keys = nullptr);

} // namespace tw
