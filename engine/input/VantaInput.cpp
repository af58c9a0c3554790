/*
 * Implements the input component and its three kinds of device. TVantaInput finds its form, builds
 * the keyboard, mouse and first joystick, and hooks the form's window messages. Initialize asks
 * the form for an input layer, from which each device creates its platform device. Update then has
 * every device read once and fires the notify events. Each Read clears its sets, asks the
 * subclass's ReadDevice for the active states and derives new presses from the previous read.
 * Joysticks enter the component's joysticks_ list on construction and leave it on destruction.
 */
#include "engine/input/VantaInput.h"

#include "engine/core/VantaErrors.h"
#include "platform/KeyCodes.h"

#include <algorithm>
#include <cstdlib>

namespace tw {

// ---------------------------------------------------------------------------------------------
// TCustomInput

TCustomInput::TCustomInput(TVantaInput& owner) : Owner(&owner) {}

// Releases the device even when the owner never finalised this device.
TCustomInput::~TCustomInput() {
    Finalize();
}

// Does nothing harmful without a device; in every case it leaves Initialized false, so Read
// returns empty sets until a new device is attached.
void TCustomInput::Finalize() {
    if (device_) device_->Unacquire();
    device_.reset();
    Initialized = false;
}

void TCustomInput::Acquire() {
    if (device_) device_->Acquire();
}

// Both sets are cleared first, so an uninitialised device or a failed read reports nothing this
// frame. Held is left as it was, so a state held across a failed read is not counted as a new
// press when reading resumes.
void TCustomInput::Read() {
    States.Clear();
    Pressed.Clear();
    if (!Initialized || !device_) return;

    TInputStates active;
    switch (ReadDevice(active)) {
    case DeviceRead::Ok:
        break;
    case DeviceRead::InputLost:
        // Re-acquiring now lets the next frame's read succeed; this frame still reports empty
        // sets.
        device_->Acquire();
        return;
    case DeviceRead::Failed:
        return;
    }
    States = active;
    // Example: Held {Up} and States {Up, Button1} give Pressed {Button1}. At the next read with
    // the same states, Pressed is empty.
    Pressed = States - Held;
    Held = States; // a state released now may count as a new press again
}

void TCustomInput::SetEnabled(bool value) {
    if (value) {
        Enabled = true;
        // Enabled is set before Reinitialize because the subclass Initialize asks
        // SystemForEnabledDevice, which returns nullptr while Enabled is false. Before the owner
        // is initialised, the device waits for the owner's own Initialize.
        if (!Initialized && Owner->Initialized) Reinitialize();
    } else {
        // Finalize comes first so the device is released before the flag drops.
        if (Initialized) Finalize();
        Enabled = false;
    }
}

void TCustomInput::SetForegroundOnly(bool value) {
    if (ForegroundOnly == value) return;
    // Cooperation is read only when a device is created, so a change takes effect only through a
    // new device.
    ForegroundOnly = value;
    if (Initialized) Reinitialize();
}

void TCustomInput::SetExclusive(bool value) {
    if (Exclusive == value) return;
    Exclusive = value;
    if (Initialized) Reinitialize();
}

void TCustomInput::Reinitialize() {
    // Initialize alone creates the device without acquiring it, hence the separate Acquire.
    Initialize();
    Acquire();
}

InputSystem* TCustomInput::SystemForEnabledDevice() const {
    return Enabled ? Owner->System() : nullptr;
}

void TCustomInput::AttachDevice(std::unique_ptr<InputDevice> device) {
    device_ = std::move(device);
    // A null device from the layer leaves Initialized false; Read then returns empty sets instead
    // of calling ReadDevice.
    Initialized = device_ != nullptr;
}

// ---------------------------------------------------------------------------------------------
// TKeyboard

TKeyboard::TKeyboard(TVantaInput& owner) : TCustomInput(owner), Assigns(DefaultAssigns()) {
    Enabled = true;
}

std::array<int32_t, InputStateCount> TKeyboard::DefaultAssigns() {
    // States not set below stay 0, which drives nothing.
    std::array<int32_t, InputStateCount> assigns{};
    assigns[isUp] = kcUp;
    assigns[isDown] = kcDown;
    assigns[isLeft] = kcLeft;
    assigns[isRight] = kcRight;
    assigns[isButton1] = kcSpace;
    assigns[isButton2] = kcLControl;
    assigns[isButton3] = kcReturn;
    assigns[isButton27] = kcEscape;
    assigns[isButton28] = kcLAlt;
    return assigns;
}

void TKeyboard::Initialize() {
    Finalize();
    // Without a layer, or while disabled, no device is attached, and Initialized stays false after
    // the Finalize above.
    if (InputSystem* system = SystemForEnabledDevice()) AttachDevice(system->CreateKeyboard(Cooperation()));
}

DeviceRead TKeyboard::ReadDevice(TInputStates& states) {
    // Zero-filled, so a key the device leaves unset reads as up.
    KeyStateTable keys{};
    const DeviceRead result = DeviceAs<KeyboardDevice>().Read(keys);
    if (result != DeviceRead::Ok) return result;
    for (int state = 0; state < InputStateCount; ++state) {
        const int32_t code = Assigns[state];
        // Code 0 is "no key"; codes beyond the table (from a stream, say) drive nothing either.
        if (code > kcNone && code < static_cast<int32_t>(keys.size()) && (keys[code] & InputDownBit))
            states.Include(state);
    }
    return result;
}

std::vector<uint8_t> TKeyboard::WriteAssigns() const {
    std::vector<uint8_t> data;
    data.reserve(AssignsStreamSize);
    for (int32_t code : Assigns) {
        // Each code is written low byte first. Code 200 becomes 200, 0, 0, 0, and code -1 becomes
        // four bytes of 255, which ReadAssigns turns back into -1.
        const auto bits = static_cast<uint32_t>(code);
        for (int shift = 0; shift < 32; shift += 8)
            data.push_back(static_cast<uint8_t>(bits >> shift));
    }
    return data;
}

void TKeyboard::ReadAssigns(std::span<const uint8_t> data) {
    // The size is checked before any assignment is written, so a short block changes nothing.
    // Bytes past the first 128 are ignored.
    if (data.size() < AssignsStreamSize)
        throw EVantaError("Key assignments: expected " + std::to_string(AssignsStreamSize) +
                          " bytes, found " + std::to_string(data.size()));
    for (int state = 0; state < InputStateCount; ++state) {
        uint32_t bits = 0;
        // Builds the value from the highest byte down. The bytes 44, 1, 0, 0 give 1 * 256 + 44 =
        // 300.
        for (int byte = 3; byte >= 0; --byte)
            bits = bits << 8 | data[state * 4 + byte];
        Assigns[state] = static_cast<int32_t>(bits);
    }
}

bool TKeyboard::ReadBinaryProperty(std::string_view name, std::span<const uint8_t> data) {
    // Both property names load the same 128-byte block.
    if (name != AssignsProperty && name != LegacyAssignsProperty) return false;
    ReadAssigns(data);
    return true;
}

// ---------------------------------------------------------------------------------------------
// TMouse

TMouse::TMouse(TVantaInput& owner) : TCustomInput(owner) {}

void TMouse::Initialize() {
    Finalize();
    if (InputSystem* system = SystemForEnabledDevice()) AttachDevice(system->CreateMouse(Cooperation()));
}

DeviceRead TMouse::ReadDevice(TInputStates& states) {
    MouseDeviceState mouse;
    const DeviceRead result = DeviceAs<MouseDevice>().Read(mouse);
    if (result != DeviceRead::Ok) return result;
    // Movement is relative to the last read. Positive X is right and positive Y is down, and no
    // movement sets no direction.
    if (mouse.X > 0) states.Include(isRight);
    if (mouse.X < 0) states.Include(isLeft);
    if (mouse.Y > 0) states.Include(isDown);
    if (mouse.Y < 0) states.Include(isUp);
    for (size_t button = 0; button < mouse.Buttons.size(); ++button)
        if (mouse.Buttons[button] & InputDownBit) states.Include(isButton1 + static_cast<int>(button));
    X = mouse.X;
    Y = mouse.Y;
    Z = mouse.Z;
    Buttons = mouse.Buttons;
    return result;
}

// ---------------------------------------------------------------------------------------------
// TJoystick

namespace {

bool IsPropertyOffset(int offset) {
    // Offsets 0 to 79 cover the whole state record; the getters read 0 and the setters do nothing
    // outside it.
    return offset >= 0 && offset < TJoystick::PropertyOffsets;
}

} // namespace

TJoystick::TJoystick(TVantaInput& owner, int32_t ordinal) : TCustomInput(owner), Ordinal(ordinal) {
    // Every offset starts at the default range and dead zone, including offsets no axis reads.
    ranges_.fill(DefaultRange);
    deadZones_.fill(DefaultDeadZone);
    // Registering here is what makes Initialize, Update and Finalize of the owner reach this
    // joystick.
    owner.joysticks_.push_back(this);
}

TJoystick::~TJoystick() {
    Finalize();
    // Taking itself off the list is how the extra joysticks leave joysticks_ when the owner clears
    // extraJoysticks_.
    std::erase(Owner->joysticks_, this);
}

void TJoystick::Initialize() {
    Finalize();
    // Unlike the keyboard and mouse, this uses the layer even while disabled, so Found, InstanceId
    // and ProductName are refreshed for a disabled joystick too.
    InputSystem* system = Owner->System();
    if (!system) return;

    const std::vector<JoystickInstance> attached = system->EnumJoysticks();
    // An ordinal beyond the attached controllers leaves Found false and no device, so this
    // joystick reads empty sets.
    Found = Ordinal >= 0 && Ordinal < static_cast<int32_t>(attached.size());
    if (!Found) return;
    InstanceId = attached[Ordinal].InstanceId;
    ProductName = attached[Ordinal].ProductName;
    if (!Enabled) return;

    // Game controllers are always shared and read only while the window is in front.
    std::unique_ptr<JoystickDevice> device =
        system->CreateJoystick(attached[Ordinal], CooperativeLevel{false, true});
    if (!device) return;
    const JoystickCapabilities caps = device->Capabilities();
    // Recorded before the device is attached; ButtonCount later limits how many buttons ReadDevice
    // reads.
    ButtonCount = caps.ButtonCount;
    AxesCount = caps.AxesCount;
    device->SetAutocenter(Autocenter);
    // The ranges and dead zones are applied as each read is scaled (ScaleAxis).
    AttachDevice(std::move(device));
}

void TJoystick::Assign(const TJoystick& source) {
    // Goes through the setters, so a live device gets the new autocenter and is rebuilt with the
    // copied cooperation flags. SetEnabled comes last, so a device it creates starts with the
    // copied ranges and dead zones.
    if (&source == this) return;
    SetAutocenter(source.Autocenter);
    ranges_ = source.ranges_;
    deadZones_ = source.deadZones_;
    SetForegroundOnly(source.ForegroundOnly);
    SetExclusive(source.Exclusive);
    SetEnabled(source.Enabled);
}

void TJoystick::CopySettings(const TJoystick& source) {
    // Copies the fields directly, with no device side effects. Initialize uses this on fresh
    // joysticks before their own Initialize.
    Autocenter = source.Autocenter;
    ranges_ = source.ranges_;
    deadZones_ = source.deadZones_;
    ForegroundOnly = source.ForegroundOnly;
    Exclusive = source.Exclusive;
    Enabled = source.Enabled;
}

void TJoystick::SetAutocenter(bool value) {
    if (Autocenter == value) return;
    Autocenter = value;
    // Pushed to the device only when one exists; otherwise Initialize applies the stored value.
    if (HasDevice()) DeviceAs<JoystickDevice>().SetAutocenter(value);
}

int32_t TJoystick::Range(int offset) const {
    return IsPropertyOffset(offset) ? ranges_[offset] : 0;
}

void TJoystick::SetRange(int offset, int32_t value) {
    if (IsPropertyOffset(offset)) ranges_[offset] = std::max(value, 0);
}

int32_t TJoystick::DeadZone(int offset) const {
    return IsPropertyOffset(offset) ? deadZones_[offset] : 0;
}

void TJoystick::SetDeadZone(int offset, int32_t value) {
    if (IsPropertyOffset(offset)) deadZones_[offset] = std::clamp(value, 0, 100);
}

int32_t TJoystick::ScaleAxis(int32_t raw, int32_t range, int32_t deadZonePercent) {
    const int64_t limit = JoystickAxisLimit;
    // Deflection beyond the limit reads as the limit, so it gives the full range.
    const int64_t deflection = std::min<int64_t>(std::llabs(raw), limit);
    const int64_t dead = limit * std::clamp(deadZonePercent, 0, 100) / 100;
    if (range <= 0 || deflection <= dead) return 0;
    const int64_t live = limit - dead;
    // Adding live / 2 rounds to the nearest step. With a 20 percent dead zone and range 1000, a
    // raw value at the limit gives live * 1000 / live = 1000. A raw value halfway through the live
    // part gives 500, and anything inside the first fifth gives 0.
    const int64_t scaled = ((deflection - dead) * range + live / 2) / live;
    return static_cast<int32_t>(raw < 0 ? -scaled : scaled);
}

DeviceRead TJoystick::ReadDevice(TInputStates& states) {
    auto& device = DeviceAs<JoystickDevice>();
    // Poll comes before Read so the state read is current.
    device.Poll();
    JoystickDeviceState joystick;
    const DeviceRead result = device.Read(joystick);
    if (result != DeviceRead::Ok) return result;

    // Only the axes at offsets 0 and 4 drive states; the other stored ranges and dead zones are
    // not read here.
    const int32_t x = ScaleAxis(joystick.Axes[0], RangeX(), DeadZoneX());
    const int32_t y = ScaleAxis(joystick.Axes[1], RangeY(), DeadZoneY());
    if (x > 0) states.Include(isRight);
    if (x < 0) states.Include(isLeft);
    if (y > 0) states.Include(isDown);
    if (y < 0) states.Include(isUp);
    // Only 28 buttons have a state (and the record holds 32), whatever the device reports.
    const int buttons = std::clamp(ButtonCount, 0, InputButtonCount);
    for (int n = 1; n <= buttons; ++n)
        if (joystick.Buttons[n - 1] & InputDownBit) states.Include(isButton1 + n - 1);
    return result;
}

// ---------------------------------------------------------------------------------------------
// TVantaInput

namespace {

TInputForm* FirstFormUpFrom(TOwnerLink* owner) {
    // A null owner skips the loop, so the constructor then throws.
    for (TOwnerLink* link = owner; link; link = link->Owner())
        if (TInputForm* form = link->AsForm()) return form;
    return nullptr;
}

bool HasSomethingToReport(const TCustomInput& device) {
    return !device.States.Empty() || !device.Pressed.Empty();
}

} // namespace

TVantaInput::TVantaInput(TOwnerLink* owner) {
    TInputForm* form = FirstFormUpFrom(owner);
    // Thrown before any member is built, so nothing is left registered anywhere.
    if (!form) throw EVantaError("VantaInput: No Form present!");
    keyboard_ = std::make_unique<TKeyboard>(*this);
    mouse_ = std::make_unique<TMouse>(*this);
    // The first joystick is made here with ordinal 0 and is the first entry of joysticks_.
    firstJoystick_ = std::make_unique<TJoystick>(*this, 0);
    // The hook comes last, so a wmCreate delivered through it finds every device already built.
    hook_ = std::make_unique<TWndProcControlClass>(*form, &TVantaInput::WindowMessageArrived, *this);
}

TVantaInput::~TVantaInput() {
    // Finalize runs before the hook goes. The devices are destroyed after that, and the first
    // joystick's destructor takes it off joysticks_.
    Finalize();
    hook_.reset();
    firstJoystick_.reset();
    mouse_.reset();
    keyboard_.reset();
}

void TVantaInput::Initialize() {
    // Drops the previous layer and extra joysticks, so repeated calls do not pile up joysticks.
    Finalize();
    // Form() is nullptr once the form is gone. Then there is no layer, Initialized stays false,
    // and every device reads empty sets.
    if (TInputForm* form = Form()) system_ = form->CreateInputSystem();
    Initialized = system_ != nullptr;

    keyboard_->Initialize();
    mouse_->Initialize();

    const size_t controllers = system_ ? system_->EnumJoysticks().size() : 0;
    // Ordinal 0 is the first joystick, so extras start at 1. With three controllers attached, two
    // extras are made and JoystickCount becomes 3.
    for (size_t ordinal = 1; ordinal < controllers; ++ordinal) {
        auto joystick = std::make_unique<TJoystick>(*this, static_cast<int32_t>(ordinal));
        joystick->CopySettings(*firstJoystick_);
        extraJoysticks_.push_back(std::move(joystick));
    }

    // The extras registered themselves in their constructors, so this loop covers the first
    // joystick and every extra.
    for (TJoystick* joystick : joysticks_)
        joystick->Initialize();
    AcquireAll();
}

void TVantaInput::Update() {
    keyboard_->Read();
    mouse_->Read();
    for (TJoystick* joystick : joysticks_)
        joystick->Read();

    if (OnKeyboard && HasSomethingToReport(*keyboard_)) OnKeyboard(*this);
    if (OnMouse && HasSomethingToReport(*mouse_)) OnMouse(*this);
    if (OnJoystick && HasSomethingToReport(*firstJoystick_)) OnJoystick(*this);
}

void TVantaInput::Finalize() {
    Initialized = false;
    keyboard_->Finalize();
    mouse_->Finalize();
    for (TJoystick* joystick : joysticks_)
        if (joystick != firstJoystick_.get()) joystick->Finalize();
    // Clearing destroys the extras, and each destructor removes itself from joysticks_.
    extraJoysticks_.clear();
    system_.reset();
}

TJoystick& TVantaInput::Joysticks(int index) const {
    // The index is checked against joysticks_, so it always names a live joystick.
    if (index < 0 || index >= JoystickCount()) throw EListError(index);
    return *joysticks_[index];
}

void TVantaInput::AcquireAll() {
    keyboard_->Acquire();
    mouse_->Acquire();
    for (TJoystick* joystick : joysticks_)
        joystick->Acquire();
}

void TVantaInput::WindowMessageArrived(TVantaInput& input, const WindowMessage& message) {
    switch (message.Kind) {
    // Window creation initialises the whole component.
    case wmCreate:
        input.Initialize();
        break;
    case wmActivate:
    case wmActivateApp:
        // Re-acquires only when the window becomes active, not when it is deactivated.
        if (message.Active) input.AcquireAll();
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Virtual key -> device key code

namespace {

struct KeyPair {
    // Pairs a virtual-key code with a device key code, both one byte.
    uint8_t VirtualKey;
    uint8_t Code;
};

// The punctuation keys are paired as they always have been here, which is not the same-key
// rule of a US layout; the assignments the game relies on depend on these pairs.
// clang-format off
constexpr KeyPair VirtualKeyPairs[] = {
    {8, 14}, {9, 15}, {12, 76}, {101, 76}, {13, 28}, {16, 42}, {160, 42}, {17, 29}, {162, 29},
    {18, 56}, {164, 56}, {20, 58}, {27, 1}, {32, 57}, {33, 201}, {34, 209}, {35, 207},
    {36, 199}, {37, 203}, {38, 200}, {39, 205}, {40, 208}, {45, 210}, {46, 211}, {48, 11},
    {49, 2}, {50, 3}, {51, 4}, {52, 5}, {53, 6}, {54, 7}, {55, 8}, {56, 9}, {57, 10},
    {65, 30}, {66, 48}, {67, 46}, {68, 32}, {69, 18}, {70, 33}, {71, 34}, {72, 35}, {73, 23},
    {74, 36}, {75, 37}, {76, 38}, {77, 50}, {78, 49}, {79, 24}, {80, 25}, {81, 16}, {82, 19},
    {83, 31}, {84, 20}, {85, 22}, {86, 47}, {87, 17}, {88, 45}, {89, 21}, {90, 44},
    {91, 219}, {92, 220}, {93, 221}, {96, 82}, {97, 79}, {98, 80}, {99, 81}, {100, 75},
    {102, 77}, {103, 71}, {104, 72}, {105, 73}, {106, 55}, {107, 78}, {109, 74}, {110, 83},
    {111, 181}, {112, 59}, {113, 60}, {114, 61}, {115, 62}, {116, 63}, {117, 64}, {118, 65},
    {119, 66}, {120, 67}, {121, 68}, {122, 87}, {123, 88}, {144, 69}, {145, 70}, {161, 54},
    {163, 157}, {165, 184},
    {186, 26}, {187, 27}, {188, 51}, {189, 53}, {190, 52}, {191, 43}, {192, 39}, {219, 12},
    {220, 41}, {221, 13}, {222, 40},
};
// clang-format on

constexpr std::array<uint8_t, 256> VirtualKeyTable = [] {
    // Virtual keys with no pair stay 0, which means no key. A later pair for the same virtual key
    // would overwrite an earlier one.
    std::array<uint8_t, 256> table{};
    for (const KeyPair& pair : VirtualKeyPairs)
        table[pair.VirtualKey] = pair.Code;
    return table;
}();

} // namespace

int32_t VirtualKeyToKeyCode(int32_t virtualKey) {
    // Codes outside 0 to 255 give 0 before the table is indexed.
    if (virtualKey < 0 || virtualKey >= static_cast<int32_t>(VirtualKeyTable.size())) return 0;
    return VirtualKeyTable[virtualKey];
}

} // namespace tw
