/*
 * Turns replay records into bytes and back: AppendRecord writes a kind byte and then that kind's
 * fields, and ReadRecord reads the same fields in the same order, checking each against the ranges
 * the writer produces, so the two switches must change together. Device reads are shortened: an Ok
 * read equal to the device's last one is a single result byte, a keyboard keeps only the codes of
 * its down keys, and buttons pack into one bit each.
 */
#include "game/replay/ReplayRecords.h"

#include "game/replay/ReplayBytes.h"
#include "platform/PadButtons.h"

#include <algorithm>
#include <cstdint>

namespace tw {

namespace {

// How a read's result is written: the device's result, or an Ok read the same as the last.
enum : uint8_t { ReadOk = 0, ReadLost = 1, ReadFailed = 2, ReadSame = 3 };

// Limits on what the reader accepts: controllers in a list, bytes of a product name (the writer
// cuts names to the same length), and each capability count, at most 65536.
constexpr size_t MaxJoysticks = 64;
constexpr size_t MaxProductName = 1024;
constexpr uint64_t MaxCapability = 1 << 16;

// An Ok read that repeats the device's last read becomes ReadSame, and then no state follows it;
// Failed, and anything outside the three cases, is written as ReadFailed.
uint8_t ResultByte(const TReplayRecord& record) {
    switch (record.Result) {
    case DeviceRead::Ok:
        return record.SameAsLast ? ReadSame : ReadOk;
    case DeviceRead::InputLost:
        return ReadLost;
    case DeviceRead::Failed:
        break;
    }
    return ReadFailed;
}

// The result byte; true when the device's state follows.
bool ReadResult(TByteReader& in, TReplayRecord& record) {
    const uint8_t result = in.Byte();
    record.SameAsLast = result == ReadSame;
    // Bytes 0 and 3 both mean Ok and SameAsLast tells them apart; a byte above 3 is taken as Ok
    // here but fails the reader.
    record.Result = result == ReadLost     ? DeviceRead::InputLost
                    : result == ReadFailed ? DeviceRead::Failed
                                           : DeviceRead::Ok;
    if (result > ReadSame) in.Fail();
    // True only for byte 0, so state is read only after a full Ok read; byte 3 leaves the state as
    // ReadRecord cleared it.
    return in.Ok() && result == ReadOk;
}

// Bit i is set when button i has the down bit: buttons down, up, down give 0b101, that is 5.
uint64_t ButtonBits(std::span<const uint8_t> buttons) {
    uint64_t bits = 0;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] & InputDownBit) bits |= uint64_t{1} << i;
    return bits;
}

void SetButtons(std::span<uint8_t> buttons, uint64_t bits) {
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i] = (bits >> i) & 1 ? InputDownBit : 0;
}

void WriteState(TByteWriter& out, const TReplayRecord& record) {
    switch (record.Kind) {
    case TReplayRecordKind::KeyboardRead: {
        // Code 0 is skipped and only the down keys are written, as a count and then one byte each:
        // keys 30 and 42 down give count 2, then bytes 30 and 42.
        std::vector<uint8_t> down;
        for (size_t code = 1; code < record.Keys.size(); ++code)
            if (record.Keys[code] & InputDownBit) down.push_back(static_cast<uint8_t>(code));
        out.Unsigned(down.size());
        for (uint8_t code : down)
            out.Byte(code);
        break;
    }
    case TReplayRecordKind::MouseRead:
        out.Signed(record.Mouse.X);
        out.Signed(record.Mouse.Y);
        out.Signed(record.Mouse.Z);
        out.Unsigned(ButtonBits(record.Mouse.Buttons));
        break;
    case TReplayRecordKind::JoystickRead:
        // Axes, then POVs, then buttons, with no counts written; ReadState loops over the same
        // members in the same order.
        for (int32_t axis : record.Joystick.Axes)
            out.Signed(axis);
        for (uint32_t pov : record.Joystick.Povs)
            out.Unsigned(pov + 1u); // centred (all ones) is 0
        out.Unsigned(ButtonBits(record.Joystick.Buttons));
        break;
    default:
        break;
    }
}

void ReadState(TByteReader& in, TReplayRecord& record) {
    switch (record.Kind) {
    case TReplayRecordKind::KeyboardRead: {
        // Cleared first so that only the keys listed are down.
        record.Keys.fill(0);
        // At most the table's size less one, since code 0 is never written.
        const uint64_t count = in.Unsigned(record.Keys.size() - 1);
        for (uint64_t i = 0; i < count && in.Ok(); ++i) {
            const uint8_t code = in.Byte();
            if (code == 0) in.Fail(); // no key is code 0
            record.Keys[code] = InputDownBit;
        }
        break;
    }
    case TReplayRecordKind::MouseRead: {
        auto coordinate = [&in] {
            const int64_t value = in.Signed();
            // A value outside the int32 range fails the record.
            if (value < INT32_MIN || value > INT32_MAX) in.Fail();
            return static_cast<int32_t>(value);
        };
        record.Mouse.X = coordinate();
        record.Mouse.Y = coordinate();
        record.Mouse.Z = coordinate();
        // The mask allows one bit per button: with 5 buttons the largest value is 31.
        SetButtons(record.Mouse.Buttons, in.Unsigned((1u << record.Mouse.Buttons.size()) - 1));
        break;
    }
    case TReplayRecordKind::JoystickRead:
        for (int32_t& axis : record.Joystick.Axes) {
            const int64_t value = in.Signed();
            if (value < -JoystickAxisLimit || value > JoystickAxisLimit) in.Fail();
            axis = static_cast<int32_t>(value);
        }
        for (uint32_t& pov : record.Joystick.Povs)
            pov = static_cast<uint32_t>(in.Unsigned(UINT32_MAX)) - 1u;
        SetButtons(record.Joystick.Buttons, in.Unsigned(UINT32_MAX));
        break;
    default:
        break;
    }
}

} // namespace

// Only the fields the kind uses are written, in the order ReadRecord reads them.
void AppendRecord(std::vector<uint8_t>& bytes, const TReplayRecord& record) {
    TByteWriter out(bytes);
    out.Byte(static_cast<uint8_t>(record.Kind));
    switch (record.Kind) {
    case TReplayRecordKind::KeyDown:
        out.Unsigned(record.Key);
        out.Byte(record.Shift);
        out.Byte(record.Code);
        out.Byte(record.Repeat ? 1 : 0);
        break;
    case TReplayRecordKind::PadButton:
        out.Byte(record.Button);
        break;
    case TReplayRecordKind::KeyPress:
        out.Byte(static_cast<uint8_t>(record.Character));
        break;
    case TReplayRecordKind::WindowMessage:
        out.Byte(record.Message.Kind);
        out.Byte(record.Message.Active ? 1 : 0);
        break;
    case TReplayRecordKind::Tick:
        out.Unsigned(record.Ticks);
        break;
    case TReplayRecordKind::Checkpoint:
        out.Word(record.Checksum);
        break;
    case TReplayRecordKind::KeyboardMade:
    case TReplayRecordKind::MouseMade:
        out.Byte(record.Made ? 1 : 0);
        break;
    case TReplayRecordKind::JoysticksFound:
        // A count, then each controller's id and name, the name cut to MaxProductName so the
        // reader's limit accepts it.
        out.Unsigned(record.Joysticks.size());
        for (const JoystickInstance& joystick : record.Joysticks) {
            out.Signed(joystick.InstanceId);
            out.String(joystick.ProductName.substr(0, MaxProductName));
        }
        break;
    case TReplayRecordKind::JoystickMade:
        out.Byte(record.Made ? 1 : 0);
        // Capabilities follow only for a made controller; negative counts are written as 0.
        if (record.Made) {
            out.Unsigned(static_cast<uint32_t>(std::max(record.Capabilities.AxesCount, 0)));
            out.Unsigned(static_cast<uint32_t>(std::max(record.Capabilities.ButtonCount, 0)));
            out.Unsigned(static_cast<uint32_t>(std::max(record.Capabilities.PovCount, 0)));
        }
        break;
    case TReplayRecordKind::KeyboardRead:
    case TReplayRecordKind::MouseRead:
    case TReplayRecordKind::JoystickRead:
        out.Byte(ResultByte(record));
        // State follows only the case for which ReadResult returns true.
        if (record.Result == DeviceRead::Ok && !record.SameAsLast) WriteState(out, record);
        break;
    case TReplayRecordKind::PadsReplugged:
    case TReplayRecordKind::Close:
    case TReplayRecordKind::FrameEnd:
    case TReplayRecordKind::PauseGame:
        break;
    }
}

// On failure `at` is left at the record's start, and `why` names that byte.
bool ReadRecord(std::span<const uint8_t> bytes, size_t& at, TReplayRecord& record, std::string& why) {
    TByteReader in(bytes, at);
    // The kind must lie from KeyDown to PauseGame; a stream ending before the kind byte is
    // reported the same way.
    const uint8_t kind = in.Byte();
    if (!in.Ok() || kind < static_cast<uint8_t>(TReplayRecordKind::KeyDown) ||
        kind > static_cast<uint8_t>(TReplayRecordKind::PauseGame)) {
        why = "an unknown record (" + std::to_string(kind) + ") at byte " + std::to_string(at);
        return false;
    }
    record.Kind = static_cast<TReplayRecordKind>(kind);
    switch (record.Kind) {
    case TReplayRecordKind::KeyDown:
        record.Key = static_cast<uint16_t>(in.Unsigned(UINT16_MAX));
        record.Shift = in.Byte();
        record.Code = in.Byte();
        record.Repeat = in.Byte() != 0;
        break;
    case TReplayRecordKind::PadButton:
        record.Button = in.Byte();
        if (record.Button >= PadButtonCount) in.Fail(); // no button of a pad's
        break;
    case TReplayRecordKind::KeyPress:
        record.Character = static_cast<char>(in.Byte());
        break;
    case TReplayRecordKind::WindowMessage:
        record.Message.Kind = static_cast<WindowMessageKind>(in.Byte());
        record.Message.Active = in.Byte() != 0;
        // Message kinds past wmActivateApp fail the record.
        if (record.Message.Kind > wmActivateApp) in.Fail();
        break;
    case TReplayRecordKind::Tick:
        record.Ticks = in.Unsigned(INT64_MAX);
        break;
    case TReplayRecordKind::Checkpoint:
        record.Checksum = in.Word();
        break;
    case TReplayRecordKind::KeyboardMade:
    case TReplayRecordKind::MouseMade:
        record.Made = in.Byte() != 0;
        break;
    case TReplayRecordKind::JoysticksFound: {
        // Cleared so a reused record keeps no earlier controllers; reading stops at the first
        // failure.
        record.Joysticks.clear();
        const uint64_t count = in.Unsigned(MaxJoysticks);
        for (uint64_t i = 0; i < count && in.Ok(); ++i) {
            JoystickInstance joystick;
            joystick.InstanceId = in.Signed();
            joystick.ProductName = in.String(MaxProductName);
            record.Joysticks.push_back(std::move(joystick));
        }
        break;
    }
    case TReplayRecordKind::JoystickMade:
        record.Made = in.Byte() != 0;
        // Reset so an unmade controller reads back with all counts zero.
        record.Capabilities = {};
        if (record.Made) {
            record.Capabilities.AxesCount = static_cast<int32_t>(in.Unsigned(MaxCapability));
            record.Capabilities.ButtonCount = static_cast<int32_t>(in.Unsigned(MaxCapability));
            record.Capabilities.PovCount = static_cast<int32_t>(in.Unsigned(MaxCapability));
        }
        break;
    case TReplayRecordKind::KeyboardRead:
    case TReplayRecordKind::MouseRead:
    case TReplayRecordKind::JoystickRead:
        // All three states are cleared, so a lost, failed or same-as-last read carries no state
        // left from an earlier record read into this object.
        record.Keys.fill(0);
        record.Mouse = {};
        record.Joystick = {};
        if (ReadResult(in, record)) ReadState(in, record);
        break;
    case TReplayRecordKind::PadsReplugged:
    case TReplayRecordKind::Close:
    case TReplayRecordKind::FrameEnd:
    case TReplayRecordKind::PauseGame:
        break;
    }
    // A failure in any field above rejects the whole record and `at` stays put.
    if (!in.Ok()) {
        why = std::string("a damaged ") + RecordName(record.Kind) + " record at byte " + std::to_string(at);
        return false;
    }
    at = in.Position();
    return true;
}

const char* RecordName(TReplayRecordKind kind) {
    switch (kind) {
    case TReplayRecordKind::KeyDown:
        return "key-down";
    case TReplayRecordKind::KeyPress:
        return "typed character";
    case TReplayRecordKind::WindowMessage:
        return "window message";
    case TReplayRecordKind::PadsReplugged:
        return "pads plugged";
    case TReplayRecordKind::Close:
        return "window closed";
    case TReplayRecordKind::Tick:
        return "timer tick";
    case TReplayRecordKind::FrameEnd:
        return "frame end";
    case TReplayRecordKind::Checkpoint:
        return "state checksum";
    case TReplayRecordKind::KeyboardMade:
        return "keyboard";
    case TReplayRecordKind::MouseMade:
        return "mouse";
    case TReplayRecordKind::JoysticksFound:
        return "controller list";
    case TReplayRecordKind::JoystickMade:
        return "controller";
    case TReplayRecordKind::KeyboardRead:
        return "keyboard read";
    case TReplayRecordKind::MouseRead:
        return "mouse read";
    case TReplayRecordKind::JoystickRead:
        return "controller read";
    case TReplayRecordKind::PadButton:
        return "pad button";
    case TReplayRecordKind::PauseGame:
        return "pause";
    }
    return "unknown";
}

} // namespace tw
