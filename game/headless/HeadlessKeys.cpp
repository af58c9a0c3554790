/*
 * Maps virtual-key codes to places in the game keyboard's key table; Down also sends the form a
 * key-down event, while Up only clears the table. Press remembers its keys so that ReleasePressed,
 * as the next frame begins, lets them go up.
 */
#include "game/headless/HeadlessKeys.h"

#include "engine/input/VantaInput.h"

namespace tw {

void SetKeyDown(KeyStateTable& keys, uint16_t key, bool down) {
    // Code 0 means the key has no place on the keyboard, so the table is left alone.
    if (const auto code = static_cast<uint8_t>(VirtualKeyToKeyCode(key)))
        keys[code] = down ? InputDownBit : 0;
}

bool IsKeyDown(const KeyStateTable& keys, uint16_t key) {
    const auto code = static_cast<uint8_t>(VirtualKeyToKeyCode(key));
    return code != 0 && (keys[code] & InputDownBit) != 0;
}

void THeadlessKeys::Down(uint16_t key) {
    SetKeyDown(keys_, key, true);
    events_.KeyDown(key, 0);
}

void THeadlessKeys::Up(uint16_t key) {
    SetKeyDown(keys_, key, false);
}

void THeadlessKeys::Press(uint16_t key) {
    Down(key);
    pressed_.push_back(key);
}

void THeadlessKeys::Type(char character) {
    events_.KeyPress(character);
}

bool THeadlessKeys::IsDown(uint16_t key) const {
    return IsKeyDown(keys_, key);
}

void THeadlessKeys::ReleasePressed() {
    for (uint16_t key : pressed_)
        Up(key);
    pressed_.clear();
}

} // namespace tw
