/*
 * Builds a TReplay in memory as a run goes. The constructor fixes the version, the clock rate and
 * the start time. Shown, called once the form is shown, takes the seed and the game data's
 * checksums and wraps the timer. The input layer and the timer then append records through Record,
 * and EndFrame closes each frame. Replay returns a copy, so recording can go on afterwards.
 */
#include "game/replay/ReplayRecorder.h"

#include "game/replay/ReplayChecks.h"

#include <ctime>

namespace tw {

namespace {

std::string LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

} // namespace

TReplayRecorder::TReplayRecorder(std::string programVersion, std::string dataFile, uint64_t clockFrequency)
    : dataFile_(std::move(dataFile)) {
    replay_.ProgramVersion = std::move(programVersion);
    replay_.ClockFrequency = clockFrequency;
    replay_.RecordedAt = LocalTimeNow();
}

std::unique_ptr<InputSystem> TReplayRecorder::RecordInput(std::unique_ptr<InputSystem> system) {
    if (!system) return nullptr;
    return RecordingInputSystem(std::move(system), *this);
}

void TReplayRecorder::Shown(TfrmInterface& form) {
    replay_.Seed = form.World.Random.Seed;
    replay_.Data = GameDataFiles(dataFile_);
    // The Tick is recorded before the game's own handler runs, so any reads made inside that
    // handler follow their tick.
    form.DXTimer.OnTimer = [this, turn = form.DXTimer.OnTimer](TVantaTimer& timer) {
        TReplayRecord tick;
        tick.Kind = TReplayRecordKind::Tick;
        tick.Ticks = static_cast<uint64_t>(timer.DeltaTicks);
        Record(tick);
        if (turn) turn(timer);
    };
}

void TReplayRecorder::Record(const TReplayRecord& record) {
    AppendRecord(replay_.Records, record);
}

void TReplayRecorder::EndFrame(const TfrmInterface& form) {
    TReplayRecord record;
    record.Kind = TReplayRecordKind::FrameEnd;
    Record(record);
    // Adds a state checksum after every ReplayCheckpointFrames-th frame end, just where
    // CheckRecords requires one.
    if (++replay_.Frames % ReplayCheckpointFrames != 0) return;
    record.Kind = TReplayRecordKind::Checkpoint;
    record.Checksum = StateChecksum(form, replay_.Frames);
    Record(record);
}

TReplay TReplayRecorder::Replay(int64_t gameStartFrame) const {
    TReplay replay = replay_;
    replay.GameStartFrame = gameStartFrame;
    return replay;
}

} // namespace tw
