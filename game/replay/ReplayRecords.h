#pragma once
// The records of a replay: everything that entered the game, in the order it entered. The
// events from outside (keys, typed characters, pad buttons, window messages, the pause when the
// window lost the focus, pads coming and going, the window closing), the frame timer's ticks
// with the clock ticks each one measured, what the input layer made and what every device read
// gave, the ends of frames, and after every 100th frame a checksum of the game's state.
//
// Each record is its kind's byte and its fields (ReplayBytes.h). A device read that gives the
// same state as that device's read before is one byte.

#include "platform/InputDevices.h"
#include "platform/KeyEvents.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tw {

enum class TReplayRecordKind : uint8_t {
    KeyDown = 1,    // the form's key-down handler: Key, Shift, Code, Repeat
    KeyPress,       // the form's key-press handler: Character
    WindowMessage,  // a window message for the input components: Message
    PadsReplugged,  // controllers came or went, and the game looked for its pad again
    Close,          // the window was closed
    Tick,           // the frame timer ticked, Ticks clock ticks after its tick before
    FrameEnd,       // a frame of the run ended
    Checkpoint,     // the game's state at the end of every ReplayCheckpointFrames-th frame
    KeyboardMade,   // the input layer made a keyboard (Made) or had none
    MouseMade,      // ... a mouse
    JoysticksFound, // the controllers attached: Joysticks
    JoystickMade,   // ... a controller's device, with its Capabilities
    KeyboardRead,   // a read of a device: Result, and its state when Ok
    MouseRead,
    JoystickRead,
    PadButton, // the form's pad-button handler: Button
    PauseGame, // the form paused a running game (the window lost the focus)
};

inline constexpr int64_t ReplayCheckpointFrames = 100;

struct TReplayRecord {
    TReplayRecordKind Kind = TReplayRecordKind::FrameEnd;
    uint16_t Key = 0;
    TShiftState Shift = 0;
    uint8_t Code = 0; // the key's place on the keyboard, as the key-down event gave it
    bool Repeat = false;
    uint8_t Button = 0; // a pad button (PadButtons.h)
    char Character = 0;
    tw::WindowMessage Message;
    uint64_t Ticks = 0;
    uint32_t Checksum = 0;
    bool Made = false;
    JoystickCapabilities Capabilities;
    std::vector<JoystickInstance> Joysticks;
    DeviceRead Result = DeviceRead::Ok;
    bool SameAsLast = false; // an Ok read that gave what the device's read before gave
    KeyStateTable Keys{};    // only the down bit of each key is kept
    MouseDeviceState Mouse;
    JoystickDeviceState Joystick; // only the down bit of each button is kept
};

// Appends the record's bytes.
void AppendRecord(std::vector<uint8_t>& out, const TReplayRecord& record);

// The record at `at`, which then stands after it. False, with the reason, for bytes that are
// not a whole record.
bool ReadRecord(std::span<const uint8_t> bytes, size_t& at, TReplayRecord& record, std::string& why);

// The record's kind in words, for messages.
const char* RecordName(TReplayRecordKind kind);

} // namespace tw
