#include "platform/null/NullInput.h"

namespace tw {

namespace {

// Fills nothing: the caller's state starts out released.
template <class Base, class State> class NullDevice : public Base {
public:
    bool Acquire() override { return true; }
    void Unacquire() override {}
    DeviceRead Read(State& state) override {
        state = State{};
        return DeviceRead::Ok;
    }
};

} // namespace

std::unique_ptr<KeyboardDevice> NullInputSystem::CreateKeyboard(const CooperativeLevel&) {
    return std::make_unique<NullDevice<KeyboardDevice, KeyStateTable>>();
}

std::unique_ptr<MouseDevice> NullInputSystem::CreateMouse(const CooperativeLevel&) {
    return std::make_unique<NullDevice<MouseDevice, MouseDeviceState>>();
}

std::unique_ptr<JoystickDevice> NullInputSystem::CreateJoystick(const JoystickInstance&,
                                                                const CooperativeLevel&) {
    return nullptr; // none is ever attached
}

std::unique_ptr<InputSystem> CreateNullInputSystem() {
    return std::make_unique<NullInputSystem>();
}

} // namespace tw
