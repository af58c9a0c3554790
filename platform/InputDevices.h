#pragma once
// What the input component reads from the machine: a keyboard, a mouse and the attached game
// controllers, created by one InputSystem (the machine's input layer). Everything above these
// raw reads (logical states, new presses, key assignments, joystick ranges and dead zones) is
// the engine's own work, so every backend reads the same way.
//
// A device reads only while it is acquired. A device created for the foreground only loses its
// acquisition while the game's window is not in front: its read then reports InputLost and the
// reader acquires it again (which succeeds once the window is back in front). A device may
// outlive the system that created it.

#include "platform/KeyCodes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tw {

// Set in a key byte (and a button byte) while the key or button is down.
inline constexpr uint8_t InputDownBit = 0x80;

// The whole keyboard, one byte per device key code (KeyCodes.h). Byte 0 is never set.
using KeyStateTable = std::array<uint8_t, 256>;

struct MouseDeviceState {
    int32_t X = 0;                    // movement since the previous read, positive to the right
    int32_t Y = 0;                    // positive downwards
    int32_t Z = 0;                    // wheel, 120 per notch, positive away from the player
    std::array<uint8_t, 4> Buttons{}; // left, right, middle, fourth
};

inline constexpr int JoystickAxisSlots = 8; // X, Y, Z, rotation X, Y, Z, two sliders
inline constexpr int JoystickPovSlots = 4;
inline constexpr int JoystickButtonSlots = 32;
inline constexpr int32_t JoystickAxisLimit = 32767; // raw axes run from -limit to +limit
inline constexpr uint32_t JoystickPovCentred = 0xFFFFFFFF;

struct JoystickDeviceState {
    // Raw deflection of each axis slot, 0 at rest; slots the device lacks read 0.
    std::array<int32_t, JoystickAxisSlots> Axes{};
    // Hats in hundredths of a degree clockwise from up, JoystickPovCentred when released.
    std::array<uint32_t, JoystickPovSlots> Povs{JoystickPovCentred, JoystickPovCentred, JoystickPovCentred,
                                                JoystickPovCentred};
    std::array<uint8_t, JoystickButtonSlots> Buttons{};
};

struct JoystickCapabilities {
    int32_t AxesCount = 0;
    int32_t ButtonCount = 0; // may exceed JoystickButtonSlots; only that many are read
    int32_t PovCount = 0;
};

// One attached game controller as enumeration finds it.
struct JoystickInstance {
    int64_t InstanceId = 0;
    std::string ProductName;
};

struct CooperativeLevel {
    bool Exclusive = false;     // the game alone gets the device (the mouse is captured)
    bool ForegroundOnly = true; // read only while the game's window is in front
};

enum class DeviceRead {
    Ok,
    InputLost, // the device lost its acquisition; acquire it again
    Failed,    // not acquired, or the device failed; nothing was read
};

class InputDevice {
public:
    virtual ~InputDevice() = default;
    // Takes the device for reading; false while it cannot be taken.
    virtual bool Acquire() = 0;
    virtual void Unacquire() = 0;
};

class KeyboardDevice : public InputDevice {
public:
    virtual DeviceRead Read(KeyStateTable& keys) = 0;
};

class MouseDevice : public InputDevice {
public:
    virtual DeviceRead Read(MouseDeviceState& state) = 0;
};

class JoystickDevice : public InputDevice {
public:
    virtual JoystickCapabilities Capabilities() const = 0;
    // The device's own centring spring, where it has one.
    virtual void SetAutocenter(bool on) = 0;
    // Brings the device's state up to date before a read.
    virtual void Poll() = 0;
    virtual DeviceRead Read(JoystickDeviceState& state) = 0;
};

class InputSystem {
public:
    virtual ~InputSystem() = default;
    // nullptr when the device is missing or cannot be set up that way.
    virtual std::unique_ptr<KeyboardDevice> CreateKeyboard(const CooperativeLevel& level) = 0;
    virtual std::unique_ptr<MouseDevice> CreateMouse(const CooperativeLevel& level) = 0;
    // The attached game controllers, in a stable order (the first is ordinal 0).
    virtual std::vector<JoystickInstance> EnumJoysticks() = 0;
    virtual std::unique_ptr<JoystickDevice> CreateJoystick(const JoystickInstance& instance,
                                                           const CooperativeLevel& level) = 0;
};

// Window messages the input component watches through its hook on the form.
enum WindowMessageKind : uint8_t {
    wmCreate,      // the window was (re)created
    wmActivate,    // the window came to the front (Active) or left it
    wmActivateApp, // the program came to the front (Active) or left it
};

struct WindowMessage {
    WindowMessageKind Kind = wmActivate;
    bool Active = false;
};

} // namespace tw
