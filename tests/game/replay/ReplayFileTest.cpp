// Replay files: every kind of record reads back as written; a file cut short, changed, of
// another format or not a replay at all is told apart and named; a replay recorded with
// another version or other data names the difference and plays only when forced.

#include "game/replay/ReplayFile.h"

#include "game/replay/ReplayChecks.h"
#include "game/replay/ReplayRecords.h"
#include "platform/PadButtons.h"
#include "tests/game/support/BuildData.h"
#include "tests/platform/null/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <zlib.h>

namespace tw {
namespace {

// A record with only its kind set and every other field left as a default-constructed record has
// it.
TReplayRecord Record(TReplayRecordKind kind) {
    TReplayRecord record;
    record.Kind = kind;
    return record;
}

// One record of every kind, with values at the edges of what they hold.
std::vector<TReplayRecord> EveryKind() {
    std::vector<TReplayRecord> records;
    TReplayRecord key = Record(TReplayRecordKind::KeyDown);
    key.Key = 0xFFFF;
    key.Shift = ssShift | ssCtrl;
    key.Code = 0xFF;
    key.Repeat = true;
    TReplayRecord button = Record(TReplayRecordKind::PadButton);
    button.Button = PadButtonCount - 1;
    TReplayRecord typed = Record(TReplayRecordKind::KeyPress);
    // A character above 0x7F, which is negative where char is signed, must survive the round trip.
    typed.Character = '\xE9';
    TReplayRecord message = Record(TReplayRecordKind::WindowMessage);
    message.Message = {wmActivateApp, true};
    TReplayRecord tick = Record(TReplayRecordKind::Tick);
    tick.Ticks = 16'667'001;
    TReplayRecord keyboard = Record(TReplayRecordKind::KeyboardMade);
    keyboard.Made = true;
    TReplayRecord found = Record(TReplayRecordKind::JoysticksFound);
    // One joystick has a negative id and a name with bytes above 0x7F; the other has an id beyond
    // 32 bits and an empty name.
    found.Joysticks = {{-3, "Pad \xC3\xA9"}, {1LL << 40, ""}};
    TReplayRecord joystick = Record(TReplayRecordKind::JoystickMade);
    joystick.Made = true;
    joystick.Capabilities = {6, 40, 1};
    TReplayRecord keys = Record(TReplayRecordKind::KeyboardRead);
    // Slots 1 and 255 are set so that both ends of the key array are checked.
    keys.Keys[1] = keys.Keys[255] = InputDownBit;
    TReplayRecord same = Record(TReplayRecordKind::KeyboardRead);
    same.SameAsLast = true;
    TReplayRecord lost = Record(TReplayRecordKind::MouseRead);
    lost.Result = DeviceRead::InputLost;
    TReplayRecord mouse = Record(TReplayRecordKind::MouseRead);
    mouse.Mouse = {-5, 7, -240, {InputDownBit, 0, 0, InputDownBit}};
    TReplayRecord pad = Record(TReplayRecordKind::JoystickRead);
    pad.Joystick.Axes = {JoystickAxisLimit, -JoystickAxisLimit, 0, 1, -1, 0, 0, 12};
    pad.Joystick.Povs[1] = 27000;
    pad.Joystick.Buttons[0] = pad.Joystick.Buttons[31] = InputDownBit;
    TReplayRecord failed = Record(TReplayRecordKind::JoystickRead);
    failed.Result = DeviceRead::Failed;
    // This order is the order in which the first test expects ReadRecord to give the records back.
    return {key,
            typed,
            button,
            Record(TReplayRecordKind::PauseGame),
            message,
            Record(TReplayRecordKind::PadsReplugged),
            tick,
            keyboard,
            Record(TReplayRecordKind::MouseMade),
            found,
            joystick,
            keys,
            same,
            lost,
            mouse,
            pad,
            failed,
            Record(TReplayRecordKind::Close)};
}

// A replay of `frames` empty frames after the given records, with its checksums.
TReplay Replay(const std::vector<TReplayRecord>& records, int64_t frames) {
    TReplay replay;
    replay.ProgramVersion = "1.2.3";
    replay.Data = {{"GameData.qdb", 100, 0xDEADBEEF}, {"FX/FX_01.qdb", 7, 1}};
    replay.Seed = 0xFFFFFFFF;
    replay.ClockFrequency = 1000000;
    replay.Frames = frames;
    replay.GameStartFrame = frames;
    replay.Settings = "[sound]\nvolume=80\n";
    replay.RecordedAt = "2026-12-13 06:40:00";
    // The given records come first. Then each frame adds a FrameEnd, and every
    // ReplayCheckpointFrames-th frame adds a Checkpoint after it; this is the layout the record
    // checks below expect.
    for (const TReplayRecord& record : records)
        AppendRecord(replay.Records, record);
    for (int64_t frame = 1; frame <= frames; ++frame) {
        AppendRecord(replay.Records, Record(TReplayRecordKind::FrameEnd));
        if (frame % ReplayCheckpointFrames != 0) continue;
        TReplayRecord checkpoint = Record(TReplayRecordKind::Checkpoint);
        // The product is computed in 64 bits and cut to 32.
        checkpoint.Checksum = static_cast<uint32_t>(frame * 2654435761u);
        AppendRecord(replay.Records, checkpoint);
    }
    return replay;
}

// Every field is compared whatever the kind, so fields a kind does not use must also read back as
// they were written.
void ExpectSame(const TReplayRecord& a, const TReplayRecord& b) {
    EXPECT_EQ(a.Kind, b.Kind);
    const std::string name = RecordName(a.Kind);
    EXPECT_TRUE(a.Key == b.Key && a.Shift == b.Shift && a.Code == b.Code && a.Repeat == b.Repeat &&
                a.Character == b.Character && a.Button == b.Button)
        << name;
    EXPECT_TRUE(a.Message.Kind == b.Message.Kind && a.Message.Active == b.Message.Active) << name;
    EXPECT_TRUE(a.Ticks == b.Ticks && a.Checksum == b.Checksum && a.Made == b.Made) << name;
    EXPECT_TRUE(a.Capabilities.AxesCount == b.Capabilities.AxesCount &&
                a.Capabilities.ButtonCount == b.Capabilities.ButtonCount &&
                a.Capabilities.PovCount == b.Capabilities.PovCount)
        << name;
    // An ASSERT here leaves only this helper, so the calling test goes on to its next record.
    ASSERT_EQ(a.Joysticks.size(), b.Joysticks.size()) << name;
    for (size_t i = 0; i < a.Joysticks.size(); ++i)
        EXPECT_TRUE(a.Joysticks[i].InstanceId == b.Joysticks[i].InstanceId &&
                    a.Joysticks[i].ProductName == b.Joysticks[i].ProductName)
            << name;
    EXPECT_TRUE(a.Result == b.Result && a.SameAsLast == b.SameAsLast && a.Keys == b.Keys) << name;
    EXPECT_TRUE(a.Mouse.X == b.Mouse.X && a.Mouse.Y == b.Mouse.Y && a.Mouse.Z == b.Mouse.Z &&
                a.Mouse.Buttons == b.Mouse.Buttons)
        << name;
    EXPECT_TRUE(a.Joystick.Axes == b.Joystick.Axes && a.Joystick.Povs == b.Joystick.Povs &&
                a.Joystick.Buttons == b.Joystick.Buttons)
        << name;
}

TEST(ReplayFile, EveryRecordAndTheHeaderReadBackAsWritten) {
    const std::vector<TReplayRecord> records = EveryKind();
    const TReplay written = Replay(records, 250);
    TReplay read;
    std::string why;
    // ReplayFileBytes gives the whole file in memory, so this round trip needs no disk.
    ASSERT_EQ(ParseReplay(ReplayFileBytes(written), read, why), TReplayStatus::Ok) << why;
    EXPECT_EQ(read.ProgramVersion, written.ProgramVersion);
    EXPECT_EQ(read.Data, written.Data);
    EXPECT_TRUE(read.Seed == written.Seed && read.ClockFrequency == written.ClockFrequency);
    EXPECT_TRUE(read.Frames == 250 && read.GameStartFrame == 250);
    EXPECT_TRUE(read.Settings == written.Settings && read.RecordedAt == written.RecordedAt);
    // The record bytes must match exactly before they are decoded one by one.
    ASSERT_EQ(read.Records, written.Records);
    size_t at = 0;
    // Only the leading records are decoded, with ReadRecord moving at past each one; the frame
    // ends and checkpoints after them are covered by the byte comparison above.
    for (const TReplayRecord& expected : records) {
        TReplayRecord record;
        ASSERT_TRUE(ReadRecord(read.Records, at, record, why)) << why;
        ExpectSame(record, expected);
    }
}

TEST(ReplayFile, DamagedFilesAreToldApartAndNamed) {
    const std::vector<uint8_t> good = ReplayFileBytes(Replay(EveryKind(), 120));
    const auto cut = [&](size_t size) { return std::vector<uint8_t>(good.begin(), good.begin() + size); };
    // Flipping one bit keeps the length, so only the checksum can catch the change.
    const auto flipped = [&](size_t at) {
        std::vector<uint8_t> bytes = good;
        bytes[at] ^= 0x10;
        return bytes;
    };
    // One extra zero byte after a whole file must be reported as damage, not ignored.
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    // Another format, whole and with its checksum right.
    std::vector<uint8_t> other = good;
    // The test expects byte 8 to hold the format number. The last 4 bytes are then rewritten with
    // the CRC-32 of all bytes before them, low byte first, so only the format is wrong.
    other[8] = 2;
    const uLong crc = crc32(0, other.data(), static_cast<uInt>(other.size() - 4));
    for (int i = 0; i < 4; ++i)
        other[other.size() - 4 + i] = static_cast<uint8_t>(crc >> (8 * i));

    struct Case {
        const char* What;
        std::vector<uint8_t> Bytes;
        TReplayStatus Status;
        std::string Says;
    };
    // Messages are matched as substrings of why. Cut to 5 bytes, the file is shorter than the
    // 20-byte start that the message names. Cut in half, it must be reported with both the size it
    // has and its full size.
    const Case cases[] = {
        {"empty", {}, TReplayStatus::Truncated, "is empty"},
        {"a picture",
         {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 0},
         TReplayStatus::NotAReplay,
         "is not a Tarnwing replay"},
        {"cut in its first bytes", cut(5), TReplayStatus::Truncated, "ends within its first 20 bytes"},
        {"cut in half", cut(good.size() / 2), TReplayStatus::Truncated,
         "has " + std::to_string(good.size() / 2) + " of its " + std::to_string(good.size()) + " bytes"},
        {"its last byte lost", cut(good.size() - 1), TReplayStatus::Truncated, "is truncated"},
        {"a byte flipped inside", flipped(good.size() / 2), TReplayStatus::Damaged,
         "checksum does not match"},
        {"its checksum flipped", flipped(good.size() - 2), TReplayStatus::Damaged, "checksum does not match"},
        {"a byte too many", longer, TReplayStatus::Damaged, "is damaged"},
        {"format 2", other, TReplayStatus::OtherFormat,
         "is in replay format 2; this Tarnwing plays format 1 only"},
    };
    for (const Case& c : cases) {
        TReplay replay;
        std::string why;
        EXPECT_EQ(ParseReplay(c.Bytes, replay, why), c.Status) << c.What;
        EXPECT_NE(why.find(c.Says), std::string::npos) << c.What << ": " << why;
    }
}

TEST(ReplayFile, RecordsThatDoNotAddUpAreDamage) {
    // fewer claims 4 frames over only 3 FrameEnd records.
    TReplay fewer = Replay({}, 3);
    fewer.Frames = 4;
    // 99 frames are followed by a FrameEnd with no Checkpoint after it; the test expects frame 100
    // to need one.
    TReplay unchecked = Replay({}, 99);
    AppendRecord(unchecked.Records, Record(TReplayRecordKind::FrameEnd));
    ++unchecked.Frames; // frame 100 without its checksum
    TReplay cutRecord = Replay({}, 1);
    cutRecord.Records.push_back(static_cast<uint8_t>(TReplayRecordKind::Tick));
    cutRecord.Records.push_back(0x80); // a number that never ends
    // 99 is expected to be no record kind.
    TReplay unknown = Replay({}, 1);
    unknown.Records.push_back(99);
    TReplay noSuchButton = Replay({}, 1);
    noSuchButton.Records.push_back(static_cast<uint8_t>(TReplayRecordKind::PadButton));
    noSuchButton.Records.push_back(PadButtonCount); // one past the last

    struct Case {
        // Case holds references to the replays above, which outlive the loop.
        const TReplay& Replay;
        const char* Says;
    };
    // ReplayFileBytes writes each of these as a whole file, so the expected messages name faults
    // in the records rather than in the file checksum, and each must give Damaged.
    for (const Case& c :
         {Case{fewer, "holds 3 frames, not the 4"}, Case{unchecked, "checksum of frame 100 is missing"},
          Case{cutRecord, "damaged timer tick record"}, Case{unknown, "unknown record (99)"},
          Case{noSuchButton, "damaged pad button record"}}) {
        TReplay read;
        std::string why;
        EXPECT_EQ(ParseReplay(ReplayFileBytes(c.Replay), read, why), TReplayStatus::Damaged) << c.Says;
        EXPECT_NE(why.find(c.Says), std::string::npos) << why;
    }
}

TEST(ReplayFile, AReplayOfOtherDataOrAnotherVersionPlaysOnlyWhenForced) {
    test::TempFolder folder;
    TReplay replay = Replay({}, 1);
    replay.ProgramVersion = "0.1.0";
    // The replay takes the data list of the test game data, so it matches what OpenReplay checks
    // against; otherData and otherVersion each differ from it in one way.
    replay.Data = GameDataFiles(test::GameDataFile);
    ASSERT_GT(replay.Data.size(), 1u); // the data file and its sounds
    TReplay otherData = replay;
    // otherData changes the first file's CRC and drops the last entry, so the message must name
    // GameData.qdb as differing and the dropped sound as new.
    otherData.Data[0].Crc ^= 1;
    otherData.Data.pop_back();
    TReplay otherVersion = replay;
    otherVersion.ProgramVersion = "0.0.9";

    struct Case {
        const char* What;
        const TReplay& Replay;
        const char* Says; // empty: nothing to say
    };
    const std::string lastSound = replay.Data.back().Name;
    const Case cases[] = {
        {"the same", replay, ""},
        {"other data", otherData, "was recorded with other game data: GameData.qdb differs, "},
        {"another version", otherVersion, "was recorded with Tarnwing 0.0.9, this is 0.1.0"},
    };
    // Every case saves over the same path before opening it.
    for (const Case& c : cases) {
        const std::string path = folder.File("run.replay");
        std::string whyNot;
        ASSERT_TRUE(SaveReplay(c.Replay, path, whyNot)) << whyNot;
        for (const bool force : {false, true}) {
            TReplay opened;
            std::string message;
            const bool plays = OpenReplay(path, "0.1.0", test::GameDataFile, force, opened, message);
            // A replay with something to say plays only when forced. An empty Says is found in any
            // message, so for the same replay only the plays check matters.
            EXPECT_EQ(plays, force || *c.Says == 0) << c.What;
            EXPECT_NE(message.find(c.Says), std::string::npos) << c.What << ": " << message;
            // When there is a difference, the message must also say either that it played anyway
            // or how to force it.
            if (*c.Says) {
                EXPECT_NE(message.find(force ? "playing it anyway" : "--force plays it anyway"),
                          std::string::npos);
            }
        }
    }
    std::string message;
    TReplay opened;
    ASSERT_TRUE(SaveReplay(otherData, folder.File("other.replay"), message));
    // Only the message naming the new sound is checked here, not whether the replay plays.
    OpenReplay(folder.File("other.replay"), "0.1.0", test::GameDataFile, false, opened, message);
    EXPECT_NE(message.find(lastSound + " is new"), std::string::npos) << message;
}

TEST(ReplayFile, SavingReplacesAFileOnlyWithAWholeOne) {
    test::TempFolder folder;
    const std::string path = folder.File("run.replay");
    std::string whyNot;
    // The second save over the same path must replace the first, so the file reads back with 7
    // frames.
    ASSERT_TRUE(SaveReplay(Replay({}, 5), path, whyNot)) << whyNot;
    ASSERT_TRUE(SaveReplay(Replay({}, 7), path, whyNot)) << whyNot;
    TReplay read;
    EXPECT_EQ(LoadReplay(path, read, whyNot), TReplayStatus::Ok);
    EXPECT_EQ(read.Frames, 7);
    // Exactly one entry in the folder shows that saving left no extra file beside the target.
    const auto files = std::distance(std::filesystem::directory_iterator(folder.Path()), {});
    EXPECT_EQ(files, 1) << "a temporary file was left behind";

    // run.replay is now a file, so a path inside it fails, and the operating system's reason
    // reaches whyNot.
    EXPECT_FALSE(SaveReplay(Replay({}, 5), folder.File("run.replay/inside.replay"), whyNot));
    EXPECT_NE(whyNot.find("Not a directory"), std::string::npos) << whyNot;
    // A missing file gives Unreadable, with a message that names the file.
    EXPECT_EQ(LoadReplay(folder.File("missing.replay"), read, whyNot), TReplayStatus::Unreadable);
    EXPECT_NE(whyNot.find("missing.replay: cannot read the replay"), std::string::npos) << whyNot;
}

} // namespace
} // namespace tw
