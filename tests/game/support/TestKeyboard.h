#pragma once
// A keyboard that a test presses and releases key by key. The game's input object reads it at
// its next Update, exactly as it reads the real keyboard.

#include "engine/input/InputForm.h"
#include "platform/InputDevices.h"

#include <cstdint>
#include <memory>

namespace tw::test {

class TTestKeyboard {
public:
    // Keys are Windows virtual-key codes ('Z', vkLeft, vkReturn, ...).
    void Press(uint16_t virtualKey);
    void Release(uint16_t virtualKey);
    void ReleaseAll() { Keys.fill(0); }
    bool Down(uint16_t virtualKey) const;

    KeyStateTable Keys{}; // what the keyboard device reads, by device key code
};

// An input layer whose keyboard is the test's; no mouse buttons move, no controller is attached.
std::unique_ptr<InputSystem> CreateTestInputSystem(TTestKeyboard& keyboard);

// The form the game's input object serves in a test, with the test's keyboard behind it.
class TTestInputForm : public TInputForm {
public:
    explicit TTestInputForm(TTestKeyboard& keyboard) : keyboard_(keyboard) {}
    std::unique_ptr<InputSystem> CreateInputSystem() override { return CreateTestInputSystem(keyboard_); }

private:
    TTestKeyboard& keyboard_;
};

} // namespace tw::test
