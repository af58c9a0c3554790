#include "game/headless/HeadlessKeys.h"

#include "engine/input/VantaInput.h"

namespace tw {

namespace {

uint8_t KeyCodeOf(uint16_t key) {
    return static_cast<uint8_t>(VirtualKeyToKeyCode(key));
}

} // namespace

void THeadlessKeys::Down(uint16_t key) {
    if (const uint8_t code = KeyCodeOf(key)) keys_[code] = InputDownBit;
    form_.Errors.Run([&] { form_.FormKeyDown(key, 0); });
}

void THeadlessKeys::Up(uint16_t key) {
    if (const uint8_t code = KeyCodeOf(key)) keys_[code] = 0;
}

void THeadlessKeys::Press(uint16_t key) {
    Down(key);
    pressed_.push_back(key);
}

void THeadlessKeys::Type(char character) {
    form_.Errors.Run([&] { form_.FormKeyPress(character); });
}

bool THeadlessKeys::IsDown(uint16_t key) const {
    const uint8_t code = KeyCodeOf(key);
    return code != 0 && (keys_[code] & InputDownBit) != 0;
}

void THeadlessKeys::ReleasePressed() {
    for (uint16_t key : pressed_)
        Up(key);
    pressed_.clear();
}

} // namespace tw
