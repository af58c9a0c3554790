#include "tests/game/support/TestKeyboard.h"

#include "engine/input/VantaInput.h"
#include "platform/null/NullInput.h"

namespace tw::test {

namespace {

uint8_t KeyCode(uint16_t virtualKey) {
    return static_cast<uint8_t>(VirtualKeyToKeyCode(virtualKey));
}

} // namespace

void TTestKeyboard::Press(uint16_t virtualKey) {
    if (const uint8_t code = KeyCode(virtualKey)) Keys[code] = InputDownBit;
}

void TTestKeyboard::Release(uint16_t virtualKey) {
    if (const uint8_t code = KeyCode(virtualKey)) Keys[code] = 0;
}

bool TTestKeyboard::Down(uint16_t virtualKey) const {
    const uint8_t code = KeyCode(virtualKey);
    return code != 0 && (Keys[code] & InputDownBit) != 0;
}

std::unique_ptr<InputSystem> CreateTestInputSystem(TTestKeyboard& keyboard) {
    return CreateNullInputSystem(&keyboard.Keys);
}

} // namespace tw::test
