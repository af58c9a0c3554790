#include "tests/game/support/TestKeyboard.h"

#include "engine/input/VantaInput.h"

namespace tw::test {

namespace {

class TKeyboardDevice final : public KeyboardDevice {
public:
    explicit TKeyboardDevice(const TTestKeyboard& keyboard) : keyboard_(keyboard) {}
    bool Acquire() override { return true; }
    void Unacquire() override {}
    DeviceRead Read(KeyStateTable& keys) override {
        keys = keyboard_.Keys;
        return DeviceRead::Ok;
    }

private:
    const TTestKeyboard& keyboard_;
};

class TStillMouse final : public MouseDevice {
public:
    bool Acquire() override { return true; }
    void Unacquire() override {}
    DeviceRead Read(MouseDeviceState& state) override {
        state = {};
        return DeviceRead::Ok;
    }
};

class TTestInputSystem final : public InputSystem {
public:
    explicit TTestInputSystem(const TTestKeyboard& keyboard) : keyboard_(keyboard) {}
    std::unique_ptr<KeyboardDevice> CreateKeyboard(const CooperativeLevel&) override {
        return std::make_unique<TKeyboardDevice>(keyboard_);
    }
    std::unique_ptr<MouseDevice> CreateMouse(const CooperativeLevel&) override {
        return std::make_unique<TStillMouse>();
    }
    std::vector<JoystickInstance> EnumJoysticks() override { return {}; }
    std::unique_ptr<JoystickDevice> CreateJoystick(const JoystickInstance&,
                                                   const CooperativeLevel&) override {
        return nullptr;
    }

private:
    const TTestKeyboard& keyboard_;
};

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
    return std::make_unique<TTestInputSystem>(keyboard);
}

} // namespace tw::test
