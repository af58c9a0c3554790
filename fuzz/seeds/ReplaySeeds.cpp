// Replays: one with a record of every kind and two state checksums, an empty one, and the
// unpacked body of the first, whose records the fuzzer reaches without a file's checksum.

#include "fuzz/seeds/Seeds.h"
#include "game/replay/ReplayFile.h"
#include "game/replay/ReplayRecords.h"

namespace tw::seeds {

namespace {

TReplayRecord Record(TReplayRecordKind kind) {
    // Only the kind is set; every other field keeps its default, so each record below sets just
    // what its kind carries.
    TReplayRecord record;
    record.Kind = kind;
    return record;
}

TReplay EveryKind() {
    TReplay replay;
    replay.ProgramVersion = "0.1.0";
    replay.Data = {{"GameData.qdb", 4655398, 0x12345678}, {"FX/FX_01.qdb", 1516310, 0x9ABCDEF0}};
    replay.Seed = 1;
    replay.ClockFrequency = 1000000;
    replay.RecordedAt = "2026-12-13 07:00:00";
    replay.Settings = "[volume]\nsound = 100\nmusic = 60\n\n[keyboard]\nfire = C\n";
    std::vector<TReplayRecord> records;
    TReplayRecord key = Record(TReplayRecordKind::KeyDown);
    key.Key = 13;
    key.Code = 28;
    key.Repeat = true;
    TReplayRecord button = Record(TReplayRecordKind::PadButton);
    button.Button = 6;
    TReplayRecord typed = Record(TReplayRecordKind::KeyPress);
    typed.Character = 'm';
    TReplayRecord message = Record(TReplayRecordKind::WindowMessage);
    message.Message = {wmActivate, true};
    TReplayRecord made = Record(TReplayRecordKind::KeyboardMade);
    made.Made = true;
    TReplayRecord found = Record(TReplayRecordKind::JoysticksFound);
    found.Joysticks = {{3, "Pad"}};
    TReplayRecord joystick = Record(TReplayRecordKind::JoystickMade);
    joystick.Made = true;
    joystick.Capabilities = {2, 12, 1};
    TReplayRecord keys = Record(TReplayRecordKind::KeyboardRead);
    keys.Keys[203] = InputDownBit;
    TReplayRecord same = keys;
    same.SameAsLast = true;
    TReplayRecord mouse = Record(TReplayRecordKind::MouseRead);
    mouse.Mouse.X = -4;
    TReplayRecord pad = Record(TReplayRecordKind::JoystickRead);
    pad.Joystick.Axes[0] = -32767;
    pad.Joystick.Buttons[1] = InputDownBit;
    TReplayRecord tick = Record(TReplayRecordKind::Tick);
    tick.Ticks = 16667;
    // Each record kind that is not part of a frame is appended once, ahead of the frames.
    for (const TReplayRecord& record : {key, typed, button, Record(TReplayRecordKind::PauseGame), message,
                                        Record(TReplayRecordKind::PadsReplugged), made,
                                        Record(TReplayRecordKind::MouseMade), found, joystick})
        AppendRecord(replay.Records, record);
    // Each of the 200 frames is a Tick, the three reads and a FrameEnd; the keyboard read is the
    // full one on frame 1 and from then on a copy marked SameAsLast.
    for (int64_t frame = 1; frame <= 200; ++frame) {
        AppendRecord(replay.Records, tick);
        for (const TReplayRecord& read : {frame == 1 ? keys : same, mouse, pad})
            AppendRecord(replay.Records, read);
        AppendRecord(replay.Records, Record(TReplayRecordKind::FrameEnd));
        // A Checkpoint follows each frame whose number is a multiple of ReplayCheckpointFrames,
        // carrying the frame number as its checksum.
        if (frame % ReplayCheckpointFrames != 0) continue;
        TReplayRecord checkpoint = Record(TReplayRecordKind::Checkpoint);
        checkpoint.Checksum = static_cast<uint32_t>(frame);
        AppendRecord(replay.Records, checkpoint);
    }
    AppendRecord(replay.Records, Record(TReplayRecordKind::Close));
    // Frames matches the 200 frames the loop wrote.
    replay.Frames = 200;
    replay.GameStartFrame = 50;
    return replay;
}

} // namespace

void WriteReplaySeeds(const std::filesystem::path& folder) {
    const TReplay every = EveryKind();
    Save(folder / "every-kind.replay", ReplayFileBytes(every));
    TReplay empty;
    // Apart from the clock frequency the empty replay keeps every default and has no records.
    empty.ClockFrequency = 1000000;
    Save(folder / "empty.replay", ReplayFileBytes(empty));
    // The body seed comes from the same replay as every-kind.replay.
    Save(folder / "every-kind.body", ReplayBodyBytes(every));
}

} // namespace tw::seeds
