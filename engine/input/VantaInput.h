#pragma once
// The engine's input component. It owns a keyboard, a mouse and one or more joysticks, reads
// them once per frame (Update) and turns each device's raw state into 32 logical states (see
// InputStates.h) plus the states that became active at that read.
//
// Typical use: create it with the form (or anything owned by the form) as owner, Initialize,
// then Update every frame and test Keyboard().States / Keyboard().Pressed. Devices come from the
// form's input layer (TInputForm::CreateInputSystem); without one, or without a device, every
// device reads empty sets and nothing fails.

#include "engine/input/InputForm.h"
#include "engine/input/InputStates.h"
#include "platform/InputDevices.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class TVantaInput;

// The base of the three devices.
class TCustomInput {
public:
    explicit TCustomInput(TVantaInput& owner);
    virtual ~TCustomInput();
    TCustomInput(const TCustomInput&) = delete;
    TCustomInput& operator=(const TCustomInput&) = delete;

    // Creates and sets up the platform device; the base has none to create.
    virtual void Initialize() {}
    // Unacquires and releases the device.
    void Finalize();
    // Acquires the device, if there is one.
    void Acquire();
    // Reads the device into States and Pressed; empty sets when it cannot be read. A device that
    // lost its input is acquired again for the next read.
    void Read();

    // Enabling initialises and acquires the device once the owner is initialised; disabling
    // releases it.
    void SetEnabled(bool value);
    // A change re-initialises and re-acquires an initialised device.
    void SetForegroundOnly(bool value);
    void SetExclusive(bool value);

    TInputStates States;  // active at the last read
    TInputStates Pressed; // became active at the last read
    TInputStates Held;    // seen active so far; finds the new presses
    bool Initialized = false;
    bool Enabled = false;
    bool ForegroundOnly = true;
    bool Exclusive = false;
    TVantaInput* const Owner;

protected:
    // Reads the platform device (present whenever this is called) into states.
    virtual DeviceRead ReadDevice(TInputStates& states) = 0;

    // The input layer to create the device from: nullptr while the device is disabled or there
    // is no layer.
    InputSystem* SystemForEnabledDevice() const;
    // Takes a freshly created device; Initialized tells whether there was one.
    void AttachDevice(std::unique_ptr<InputDevice> device);
    bool HasDevice() const { return device_ != nullptr; }
    template <class Device> Device& DeviceAs() const { return static_cast<Device&>(*device_); }
    CooperativeLevel Cooperation() const { return {Exclusive, ForegroundOnly}; }

private:
    void Reinitialize();
    std::unique_ptr<InputDevice> device_;
};

class TKeyboard : public TCustomInput {
public:
    static constexpr std::string_view AssignsProperty = "Assigns";
    static constexpr std::string_view LegacyAssignsProperty = "Assigns2"; // read, never written
    static constexpr size_t AssignsStreamSize = InputStateCount * 4;

    // Enabled, with the default assignment: arrows for the directions, Space, Left Ctrl and
    // Enter for buttons 1 to 3, Escape and Left Alt for buttons 27 and 28.
    explicit TKeyboard(TVantaInput& owner);
    void Initialize() override;

    static std::array<int32_t, InputStateCount> DefaultAssigns();

    // The assignments as the form streams them: 32 little-endian 32-bit key codes.
    std::vector<uint8_t> WriteAssigns() const;
    // Takes the first 128 bytes; a shorter block raises EVantaError and changes nothing.
    void ReadAssigns(std::span<const uint8_t> data);
    // Reads a streamed binary property by name; false for names that are not the keyboard's.
    bool ReadBinaryProperty(std::string_view name, std::span<const uint8_t> data);

    // The device key code (KeyCodes.h) driving each state; 0 (or any code outside the key
    // table) drives nothing.
    std::array<int32_t, InputStateCount> Assigns;

protected:
    DeviceRead ReadDevice(TInputStates& states) override;
};

class TMouse : public TCustomInput {
public:
    explicit TMouse(TVantaInput& owner);
    void Initialize() override;

    int32_t X = 0; // movement at the last read
    int32_t Y = 0;
    int32_t Z = 0; // wheel
    std::array<uint8_t, 4> Buttons{};

protected:
    DeviceRead ReadDevice(TInputStates& states) override;
};

// One game controller: the X and Y axes give the directions, its buttons (up to 28) the button
// states. Ranges and dead zones are kept per byte offset of a value in the joystick's state
// record (X at 0, Y at 4, Z at 8, rotations at 12 to 20, sliders at 24 and 28); each axis
// reads from -range to +range, and a deflection inside the dead zone (percent of the full
// deflection) reads 0.
class TJoystick : public TCustomInput {
public:
    static constexpr int PropertyOffsets = 80;
    static constexpr int32_t DefaultRange = 1000;
    static constexpr int32_t DefaultDeadZone = 20;

    // Registers in the owner's joystick list; ordinal 0 is the first attached controller.
    TJoystick(TVantaInput& owner, int32_t ordinal = 0);
    ~TJoystick() override;
    void Initialize() override;

    // Copies autocenter, every range and dead zone, ForegroundOnly, Exclusive and Enabled.
    void Assign(const TJoystick& source);

    void SetAutocenter(bool value);
    // Offsets outside 0 .. 79 are ignored and read 0. A range below 0 becomes 0; a dead zone is
    // clamped to 0 .. 100.
    int32_t Range(int offset) const;
    void SetRange(int offset, int32_t value);
    int32_t DeadZone(int offset) const;
    void SetDeadZone(int offset, int32_t value);

    int32_t RangeX() const { return Range(0); }
    int32_t RangeY() const { return Range(4); }
    int32_t RangeZ() const { return Range(8); }
    void SetRangeX(int32_t value) { SetRange(0, value); }
    void SetRangeY(int32_t value) { SetRange(4, value); }
    void SetRangeZ(int32_t value) { SetRange(8, value); }
    int32_t DeadZoneX() const { return DeadZone(0); }
    int32_t DeadZoneY() const { return DeadZone(4); }
    int32_t DeadZoneZ() const { return DeadZone(8); }
    void SetDeadZoneX(int32_t value) { SetDeadZone(0, value); }
    void SetDeadZoneY(int32_t value) { SetDeadZone(4, value); }
    void SetDeadZoneZ(int32_t value) { SetDeadZone(8, value); }

    // A raw deflection (-JoystickAxisLimit .. +JoystickAxisLimit) on the scale -range .. +range,
    // 0 inside the dead zone; the live part beyond the dead zone spans the whole scale.
    static int32_t ScaleAxis(int32_t raw, int32_t range, int32_t deadZonePercent);

    bool Autocenter = true;
    int32_t AxesCount = 0; // from the device's capabilities
    int32_t ButtonCount = 0;
    int32_t Ordinal;
    bool Found = false; // an attached controller had this ordinal at the last Initialize
    int64_t InstanceId = 0;
    std::string ProductName;

protected:
    DeviceRead ReadDevice(TInputStates& states) override;

private:
    friend class TVantaInput;
    void CopySettings(const TJoystick& source);
    std::array<int32_t, PropertyOffsets> ranges_;
    std::array<int32_t, PropertyOffsets> deadZones_;
};

using TInputNotifyEvent = std::function<void(TVantaInput& sender)>;

class TVantaInput {
public:
    // Serves the first form up the owner chain; raises EVantaError "VantaInput: No Form
    // present!" when there is none.
    explicit TVantaInput(TOwnerLink* owner);
    ~TVantaInput();
    TVantaInput(const TVantaInput&) = delete;
    TVantaInput& operator=(const TVantaInput&) = delete;

    // Creates the input layer, sets up the keyboard and the mouse, one joystick per attached
    // controller, and acquires them all.
    void Initialize();
    // Reads every device, then reports the devices with something active or pressed.
    void Update();
    // Releases the layer, the keyboard, the mouse and every joystick but the first (which keeps
    // its device until its own next Initialize).
    void Finalize();

    TKeyboard& Keyboard() const { return *keyboard_; }
    TMouse& Mouse() const { return *mouse_; }
    TJoystick& Joystick() const { return *firstJoystick_; }
    // Assigning the first joystick copies the given joystick's settings.
    void SetJoystick(const TJoystick& source) { firstJoystick_->Assign(source); }
    int JoystickCount() const { return static_cast<int>(joysticks_.size()); }
    // Every joystick, the first included; EListError outside 0 .. JoystickCount()-1.
    TJoystick& Joysticks(int index) const;

    // The form served; nullptr once that form has been destroyed.
    TInputForm* Form() const { return hook_->Control; }
    // The input layer; nullptr before Initialize or where the form offers none.
    InputSystem* System() const { return system_.get(); }

    bool Initialized = false;
    TInputNotifyEvent OnKeyboard; // Sender is this component
    TInputNotifyEvent OnMouse;
    TInputNotifyEvent OnJoystick; // reports the first joystick only

private:
    friend class TJoystick;
    void AcquireAll();
    static void WindowMessageArrived(TVantaInput& input, const WindowMessage& message);

    std::vector<TJoystick*> joysticks_; // every joystick, in creation order
    std::unique_ptr<TKeyboard> keyboard_;
    std::unique_ptr<TMouse> mouse_;
    std::unique_ptr<TJoystick> firstJoystick_;
    std::vector<std::unique_ptr<TJoystick>> extraJoysticks_; // made by Initialize
    std::unique_ptr<InputSystem> system_;
    std::unique_ptr<TWndProcControlClass> hook_;
};

// The device key code (KeyCodes.h) of the key a Windows virtual-key code names; 0 for codes
// without one. The game assigns its fire keys with it.
int32_t VirtualKeyToKeyCode(int32_t virtualKey);

} // namespace tw
