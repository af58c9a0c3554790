/*
 * Input devices that never fail to acquire or read. The mouse, and the keyboard when no table was
 * given, reset the caller's state to its value-initialised form on every read. When a key table
 * was given, the keyboard copies it on every read, so changes made to the table between reads are
 * seen.
 */
#include "platform/null/NullInput.h"

namespace tw {

namespace {

// Fills nothing: the caller's state starts out released.
template <class Base, class State> class NullDevice : public Base {
public:
    bool Acquire() override { return true; }
    void Unacquire() override {}
    DeviceRead Read(State& state) override {
        // Overwrites whatever the caller's state held, so every read reports nothing pressed.
        state = State{};
        return DeviceRead::Ok;
    }
};

class TableKeyboard final : public KeyboardDevice {
public:
    explicit TableKeyboard(const KeyStateTable& keys) : keys_(keys) {}
    bool Acquire() override { return true; }
    void Unacquire() override {}
    DeviceRead Read(KeyStateTable& keys) override {
        keys = keys_;
        // Entry 0 is always reported released, whatever the table holds there.
        keys[0] = 0; // no key is code 0
        return DeviceRead::Ok;
    }

private:
    // Held by reference, not copied: this is what makes later edits to the table visible, and why
    // the table must outlive the keyboard.
    const KeyStateTable& keys_;
};

} // namespace

std::unique_ptr<KeyboardDevice> NullInputSystem::CreateKeyboard(const CooperativeLevel&) {
    if (keys_) return std::make_unique<TableKeyboard>(*keys_);
    return std::make_unique<NullDevice<KeyboardDevice, KeyStateTable>>();
}

std::unique_ptr<MouseDevice> NullInputSystem::CreateMouse(const CooperativeLevel&) {
    return std::make_unique<NullDevice<MouseDevice, MouseDeviceState>>();
}

std::unique_ptr<JoystickDevice> NullInputSystem::CreateJoystick(const JoystickInstance&,
                                                                const CooperativeLevel&) {
    return nullptr; // none is ever attached
}

std::unique_ptr<InputSystem> CreateNullInputSystem(const KeyStateTable* keys) {
    return std::make_unique<NullInputSystem>(keys);
}

} // namespace tw
