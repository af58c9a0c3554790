/*
 * Wraps the machine's input layer so that every device creation and every device read becomes a
 * record, and builds a second layer that makes the same devices and gives the same reads back from
 * those records. The traits structs tell the two shared templates, TRecordingDevice and
 * TReplayingDevice, which record kind a read is, which field of the record holds its state, what
 * part of a state is kept, and when two kept states count as the same. On the replaying side each
 * creation and read takes the next record from the source, so the game must make and read its
 * devices in the order of the recorded run.
 */
#include "game/replay/ReplayInput.h"

#include <algorithm>

namespace tw {

namespace {

// What a read of each kind of device keeps, and where it stands in a record.
struct TKeyboardState {
    using State = KeyStateTable;
    static constexpr TReplayRecordKind Read = TReplayRecordKind::KeyboardRead;
    static State& Of(TReplayRecord& record) { return record.Keys; }
    // Keeps only each key's down bit, so two reads that differ in other bits count as the same;
    // entry 0 is skipped and stays zero.
    static State Kept(const State& keys) {
        State kept{};
        for (size_t code = 1; code < keys.size(); ++code)
            kept[code] = keys[code] & InputDownBit;
        return kept;
    }
    static bool Same(const State& a, const State& b) { return a == b; }
};

struct TMouseState {
    using State = MouseDeviceState;
    static constexpr TReplayRecordKind Read = TReplayRecordKind::MouseRead;
    static State& Of(TReplayRecord& record) { return record.Mouse; }
    // Movement is kept as read; only the buttons are cut to their down bit.
    static State Kept(const State& mouse) {
        State kept = mouse;
        for (uint8_t& button : kept.Buttons)
            button &= InputDownBit;
        return kept;
    }
    static bool Same(const State& a, const State& b) {
        return a.X == b.X && a.Y == b.Y && a.Z == b.Z && a.Buttons == b.Buttons;
    }
};

struct TJoystickState {
    using State = JoystickDeviceState;
    static constexpr TReplayRecordKind Read = TReplayRecordKind::JoystickRead;
    static State& Of(TReplayRecord& record) { return record.Joystick; }
    // Every kept axis lies within ±JoystickAxisLimit; the hats are kept as read.
    static State Kept(const State& joystick) {
        State kept = joystick;
        for (uint8_t& button : kept.Buttons)
            button &= InputDownBit;
        for (int32_t& axis : kept.Axes)
            axis = std::clamp(axis, -JoystickAxisLimit, JoystickAxisLimit);
        return kept;
    }
    static bool Same(const State& a, const State& b) {
        return a.Axes == b.Axes && a.Povs == b.Povs && a.Buttons == b.Buttons;
    }
};

// ---- recording

template <class Kind, class Device> class TRecordingDevice : public Device {
public:
    // Owns the real device and keeps a reference to the sink, which must outlive it.
    TRecordingDevice(std::unique_ptr<Device> device, TReplayRecordSink& sink)
        : device_(std::move(device)), sink_(sink) {}

    // Acquiring goes to the real device and leaves no record; the replaying device acquires every
    // time.
    bool Acquire() override { return device_->Acquire(); }
    void Unacquire() override { device_->Unacquire(); }
    DeviceRead Read(typename Kind::State& state) override {
        TReplayRecord record;
        record.Kind = Kind::Read;
        record.Result = device_->Read(state);
        // A failed read is recorded with its result alone, and last_ keeps the last successful
        // state, so the next successful read is compared with that. last_ starts zeroed on both
        // sides, so a first read with nothing down and no movement is marked SameAsLast and
        // replays as the same zeroed state.
        if (record.Result == DeviceRead::Ok) {
            Kind::Of(record) = Kind::Kept(state);
            record.SameAsLast = Kind::Same(Kind::Of(record), last_);
            last_ = Kind::Of(record);
        }
        sink_.Record(record);
        return record.Result;
    }

protected:
    std::unique_ptr<Device> device_;
    TReplayRecordSink& sink_;
    typename Kind::State last_{};
};

// Capabilities are taken once, when the device is made, and are the very ones written in the
// JoystickMade record, so the game sees the same values recording and replaying.
class TRecordingJoystick final : public TRecordingDevice<TJoystickState, JoystickDevice> {
public:
    TRecordingJoystick(std::unique_ptr<JoystickDevice> device, TReplayRecordSink& sink,
                       JoystickCapabilities capabilities)
        : TRecordingDevice(std::move(device), sink), capabilities_(capabilities) {}

    JoystickCapabilities Capabilities() const override { return capabilities_; }
    // Autocenter and polling reach the real device but leave no record; the replaying joystick
    // ignores both.
    void SetAutocenter(bool on) override { device_->SetAutocenter(on); }
    void Poll() override { device_->Poll(); }

private:
    JoystickCapabilities capabilities_;
};

class TRecordingInputSystem final : public InputSystem {
public:
    TRecordingInputSystem(std::unique_ptr<InputSystem> system, TReplayRecordSink& sink)
        : system_(std::move(system)), sink_(sink) {}

    std::unique_ptr<KeyboardDevice> CreateKeyboard(const CooperativeLevel& level) override {
        return Made<TRecordingDevice<TKeyboardState, KeyboardDevice>>(TReplayRecordKind::KeyboardMade,
                                                                      system_->CreateKeyboard(level));
    }
    std::unique_ptr<MouseDevice> CreateMouse(const CooperativeLevel& level) override {
        return Made<TRecordingDevice<TMouseState, MouseDevice>>(TReplayRecordKind::MouseMade,
                                                                system_->CreateMouse(level));
    }
    // The list found is recorded in full and handed back unchanged, and replaying gives the same
    // list back in its place.
    std::vector<JoystickInstance> EnumJoysticks() override {
        TReplayRecord record;
        record.Kind = TReplayRecordKind::JoysticksFound;
        record.Joysticks = system_->EnumJoysticks();
        sink_.Record(record);
        return record.Joysticks;
    }
    std::unique_ptr<JoystickDevice> CreateJoystick(const JoystickInstance& instance,
                                                   const CooperativeLevel& level) override {
        // The JoystickMade record is written whether or not a device was made, so a failed
        // creation replays as a null device at the same point.
        std::unique_ptr<JoystickDevice> device = system_->CreateJoystick(instance, level);
        TReplayRecord record;
        record.Kind = TReplayRecordKind::JoystickMade;
        record.Made = device != nullptr;
        if (device) record.Capabilities = device->Capabilities();
        sink_.Record(record);
        if (!device) return nullptr;
        return std::make_unique<TRecordingJoystick>(std::move(device), sink_, record.Capabilities);
    }

private:
    // Writes the creation record before wrapping, also when the real system made nothing; the
    // caller then gets null, and there is no recording device to write reads.
    template <class Recording, class Device>
    std::unique_ptr<Device> Made(TReplayRecordKind kind, std::unique_ptr<Device> device) {
        TReplayRecord record;
        record.Kind = kind;
        record.Made = device != nullptr;
        sink_.Record(record);
        if (!device) return nullptr;
        return std::make_unique<Recording>(std::move(device), sink_);
    }

    std::unique_ptr<InputSystem> system_;
    TReplayRecordSink& sink_;
};

// ---- replaying

template <class Kind, class Device> class TReplayingDevice : public Device {
public:
    explicit TReplayingDevice(TReplayRecordSource& source) : source_(source) {}

    bool Acquire() override { return true; }
    void Unacquire() override {}
    // A record of another kind makes the source fail the take, and the read then fails as a
    // missing device's would. On success the state comes from the record, or stays the last one
    // when the recording marked it the same; a failed result leaves `state` untouched.
    DeviceRead Read(typename Kind::State& state) override {
        TReplayRecord record;
        if (!source_.Take(Kind::Read, record)) return DeviceRead::Failed;
        if (record.Result == DeviceRead::Ok) {
            if (!record.SameAsLast) last_ = Kind::Of(record);
            state = last_;
        }
        return record.Result;
    }

protected:
    TReplayRecordSource& source_;
    typename Kind::State last_{};
};

class TReplayingJoystick final : public TReplayingDevice<TJoystickState, JoystickDevice> {
public:
    TReplayingJoystick(TReplayRecordSource& source, JoystickCapabilities capabilities)
        : TReplayingDevice(source), capabilities_(capabilities) {}

    JoystickCapabilities Capabilities() const override { return capabilities_; }
    void SetAutocenter(bool) override {}
    void Poll() override {}

private:
    JoystickCapabilities capabilities_;
};

class TReplayingInputSystem final : public InputSystem {
public:
    explicit TReplayingInputSystem(TReplayRecordSource& source) : source_(source) {}

    std::unique_ptr<KeyboardDevice> CreateKeyboard(const CooperativeLevel&) override {
        return Made<TReplayingDevice<TKeyboardState, KeyboardDevice>>(TReplayRecordKind::KeyboardMade);
    }
    std::unique_ptr<MouseDevice> CreateMouse(const CooperativeLevel&) override {
        return Made<TReplayingDevice<TMouseState, MouseDevice>>(TReplayRecordKind::MouseMade);
    }
    std::vector<JoystickInstance> EnumJoysticks() override {
        TReplayRecord record;
        // Off the replay's path, no joysticks are found.
        if (!source_.Take(TReplayRecordKind::JoysticksFound, record)) return {};
        return record.Joysticks;
    }
    std::unique_ptr<JoystickDevice> CreateJoystick(const JoystickInstance&,
                                                   const CooperativeLevel&) override {
        TReplayRecord record;
        if (!source_.Take(TReplayRecordKind::JoystickMade, record) || !record.Made) return nullptr;
        return std::make_unique<TReplayingJoystick>(source_, record.Capabilities);
    }

private:
    // Null when the recording made no such device or the run has left its path, so the game sees
    // the device as missing.
    template <class Replaying> std::unique_ptr<Replaying> Made(TReplayRecordKind kind) {
        TReplayRecord record;
        if (!source_.Take(kind, record) || !record.Made) return nullptr;
        return std::make_unique<Replaying>(source_);
    }

    TReplayRecordSource& source_;
};

} // namespace

// The returned system keeps a reference to `sink`, and so does every device it makes, so the sink
// must outlive them all.
std::unique_ptr<InputSystem> RecordingInputSystem(std::unique_ptr<InputSystem> system,
                                                  TReplayRecordSink& sink) {
    return std::make_unique<TRecordingInputSystem>(std::move(system), sink);
}

// The returned system and its devices keep a reference to `source`, which must outlive them.
std::unique_ptr<InputSystem> ReplayingInputSystem(TReplayRecordSource& source) {
    return std::make_unique<TReplayingInputSystem>(source);
}

} // namespace tw
