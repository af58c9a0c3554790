/*
 * Keeps the key state in Keys, which the null input system reads through its address; Press,
 * Release and Down hand the virtual-key code to the headless key helpers.
 */
#include "tests/game/support/TestKeyboard.h"

#include "game/headless/HeadlessKeys.h"
#include "platform/null/NullInput.h"

namespace tw::test {

void TTestKeyboard::Press(uint16_t virtualKey) {
    SetKeyDown(Keys, virtualKey, true);
}

void TTestKeyboard::Release(uint16_t virtualKey) {
    SetKeyDown(Keys, virtualKey, false);
}

bool TTestKeyboard::Down(uint16_t virtualKey) const {
    return IsKeyDown(Keys, virtualKey);
}

std::unique_ptr<InputSystem> CreateTestInputSystem(TTestKeyboard& keyboard) {
    // The input system holds the table's address, so keys pressed later are seen at its next
    // Update.
    return CreateNullInputSystem(&keyboard.Keys);
}

} // namespace tw::test
