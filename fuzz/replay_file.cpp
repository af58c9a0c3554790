// Reads any bytes as a replay file, and as a replay's body (its unpacked header and records,
// which the file's checksum otherwise keeps the fuzzer from reaching). A refused replay must
// say why; an accepted one must have records that all read back, frames that add up, and must
// come back the same when written out again.

#include "fuzz/FuzzChecks.h"
#include "game/replay/ReplayFile.h"
#include "game/replay/ReplayRecords.h"

#include <span>
#include <string>

namespace {

using tw::fuzz::Check;

void CheckAccepted(const tw::TReplay& replay) {
    Check(replay.ClockFrequency > 0 && replay.GameStartFrame <= replay.Frames);
    int64_t frames = 0;
    tw::TReplayRecord record;
    std::string why;
    for (size_t at = 0; at < replay.Records.size();) {
        const size_t before = at;
        Check(tw::ReadRecord(replay.Records, at, record, why) && at > before);
        if (record.Kind == tw::TReplayRecordKind::FrameEnd) ++frames;
    }
    Check(frames == replay.Frames);

    tw::TReplay again;
    Check(tw::ParseReplay(tw::ReplayFileBytes(replay), again, why) == tw::TReplayStatus::Ok);
    Check(again.ProgramVersion == replay.ProgramVersion && again.Data == replay.Data &&
          again.Seed == replay.Seed && again.ClockFrequency == replay.ClockFrequency &&
          again.Frames == replay.Frames && again.GameStartFrame == replay.GameStartFrame &&
          again.Settings == replay.Settings && again.RecordedAt == replay.RecordedAt &&
          again.Records == replay.Records);
}

void Parse(tw::TReplayStatus status, const tw::TReplay& replay, const std::string& why) {
    if (status == tw::TReplayStatus::Ok)
        CheckAccepted(replay);
    else
        Check(!why.empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    tw::TReplay replay;
    std::string why;
    Parse(tw::ParseReplay(bytes, replay, why), replay, why);
    why.clear();
    Parse(tw::ParseReplayBody(bytes, replay, why), replay, why);
    return 0;
}
