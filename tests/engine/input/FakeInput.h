/*
 * Test doubles for the input layer. FakeSystem builds devices whose reads copy the state held in a
 * FakeMachine, and FakeForm hands that system to the input component. Each device shares a
 * FakeDeviceLine, where reads pop queued failures and acquisitions are counted. The system counts
 * creations there and records the last cooperative level. Devices hold references into the
 * machine, so the machine must outlive every device made from it. Tests steer input by editing the
 * machine between updates.
 */
#pragma once
// A scripted machine for the input tests: the keys, mouse and controllers it holds are what the
// devices read, and it counts what the input component asks of it.

#include "engine/input/InputForm.h"
#include "platform/InputDevices.h"

#include <deque>
#include <memory>
#include <vector>

namespace tw::test {

// Per-device bookkeeping, written by both the fake system and the devices it creates.
struct FakeDeviceLine {
    std::deque<DeviceRead> failures; // outcomes of the next reads, before reading succeeds again
    int acquires = 0;
    int created = 0;
    bool missing = false;   // creation fails
    CooperativeLevel level; // of the last creation
};

struct FakePad {
    JoystickInstance instance;
    // Two axes and four buttons, which the joystick tests read back as AxesCount and ButtonCount;
    // AddPad overrides the button count.
    JoystickCapabilities caps{2, 4, 0};
    JoystickDeviceState state;
    FakeDeviceLine line;
    // Set through the pad's device, so tests can see what the component asked for.
    bool autocenter = false;
};

struct FakeMachine {
    KeyStateTable keys{};
    MouseDeviceState mouse;
    std::vector<FakePad> pads;
    FakeDeviceLine keyboard, mouseLine;

    // Press stores InputDownBit alone, and Release clears the whole byte.
    void Press(uint8_t code) { keys[code] = InputDownBit; }
    void Release(uint8_t code) { keys[code] = 0; }
    FakePad& AddPad(const char* name, int buttons = 4) {
        FakePad pad;
        // Instance ids count up from 100 by position, giving each pad a distinct id for
        // CreateJoystick to match.
        pad.instance = {100 + static_cast<int64_t>(pads.size()), name};
        pad.caps.ButtonCount = buttons;
        pads.push_back(pad);
        return pads.back();
    }
};

template <class Base, class State> class FakeDevice : public Base {
public:
    FakeDevice(const State& source, FakeDeviceLine& line) : source_(source), line_(line) {}
    // Acquire always succeeds and only counts, so tests can see when the component acquires again.
    bool Acquire() override {
        ++line_.acquires;
        return true;
    }
    void Unacquire() override {}
    DeviceRead Read(State& state) override {
        // Queued outcomes are handed out one per read before any copying, and a failed read leaves
        // the caller's state untouched.
        if (!line_.failures.empty()) {
            const DeviceRead result = line_.failures.front();
            line_.failures.pop_front();
            return result;
        }
        // The copy is taken at read time, so edits to the machine show up at the next read.
        state = source_;
        return DeviceRead::Ok;
    }

private:
    const State& source_;
    FakeDeviceLine& line_;
};

class FakeJoystick : public FakeDevice<JoystickDevice, JoystickDeviceState> {
public:
    // The pad's state and line back the shared read logic; pad_ is kept for the capabilities and
    // the autocenter flag.
    explicit FakeJoystick(FakePad& pad) : FakeDevice(pad.state, pad.line), pad_(pad) {}
    JoystickCapabilities Capabilities() const override { return pad_.caps; }
    void SetAutocenter(bool on) override { pad_.autocenter = on; }
    void Poll() override {}

private:
    FakePad& pad_;
};

class FakeSystem : public InputSystem {
public:
    explicit FakeSystem(FakeMachine& machine) : m_(machine) {}
    std::unique_ptr<KeyboardDevice> CreateKeyboard(const CooperativeLevel& level) override {
        return Create<KeyboardDevice, KeyStateTable>(m_.keys, m_.keyboard, level);
    }
    std::unique_ptr<MouseDevice> CreateMouse(const CooperativeLevel& level) override {
        return Create<MouseDevice, MouseDeviceState>(m_.mouse, m_.mouseLine, level);
    }
    std::vector<JoystickInstance> EnumJoysticks() override {
        std::vector<JoystickInstance> instances;
        // Pads are listed in the order they were added, which fixes the order the joysticks are
        // found in.
        for (const FakePad& pad : m_.pads)
            instances.push_back(pad.instance);
        return instances;
    }
    std::unique_ptr<JoystickDevice> CreateJoystick(const JoystickInstance& instance,
                                                   const CooperativeLevel& level) override {
        // Pads are matched by InstanceId; an id that no pad has gives no device.
        for (FakePad& pad : m_.pads)
            if (pad.instance.InstanceId == instance.InstanceId) {
                ++pad.line.created;
                pad.line.level = level;
                return std::make_unique<FakeJoystick>(pad);
            }
        return nullptr;
    }

private:
    template <class Base, class State>
    std::unique_ptr<Base> Create(const State& source, FakeDeviceLine& line, const CooperativeLevel& level) {
        // A missing device is refused before anything is counted, so created counts only devices
        // actually made.
        if (line.missing) return nullptr;
        ++line.created;
        line.level = level;
        return std::make_unique<FakeDevice<Base, State>>(source, line);
    }
    FakeMachine& m_;
};

// A form whose input layer is the fake machine (or none at all).
class FakeForm : public TInputForm {
public:
    std::unique_ptr<InputSystem> CreateInputSystem() override {
        // With hasInput false there is no input layer at all, which is the case where every
        // reading stays empty.
        return hasInput ? std::make_unique<FakeSystem>(machine) : nullptr;
    }
    FakeMachine machine;
    bool hasInput = true;
};

} // namespace tw::test
