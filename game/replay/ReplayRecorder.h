#pragma once
// Records a run as it goes: every event that reaches the form (through TFormEvents), every
// device the input layer makes and every read of it, every tick of the frame timer with the
// clock ticks it measured, the ends of frames and the state checksums. The run so far can be
// taken as a replay at any time.

#include "game/replay/ReplayFile.h"
#include "game/replay/ReplayInput.h"
#include "game/shell/uInterface.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tw {

class TReplayRecorder final : public TReplayRecordSink {
public:
    // dataFile: the game data file the run opens; clockFrequency: the rate of the clock its
    // frame timer measures with.
    TReplayRecorder(std::string programVersion, std::string dataFile, uint64_t clockFrequency);

    // The settings the run started with, as their file holds them. A replay plays with the
    // settings it was recorded with (the key bindings give the recorded keys their meaning),
    // never with those of the machine that plays it.
    void SetSettings(std::string settings) { replay_.Settings = std::move(settings); }

    // The input layer the game reads, recorded (none stays none).
    std::unique_ptr<InputSystem> RecordInput(std::unique_ptr<InputSystem> system);

    // The form was shown: it has seeded its random numbers and found its data. From now on the
    // frame timer's ticks are recorded.
    void Shown(TfrmInterface& form);
    void Record(const TReplayRecord& record) override;
    // A frame of the run ended; every 100th also keeps the game's state checksum.
    void EndFrame(const TfrmInterface& form);

    int64_t Frames() const { return replay_.Frames; }
    // The run so far; gameStartFrame marks the game the replay is kept for (0: none).
    TReplay Replay(int64_t gameStartFrame = 0) const;

private:
    TReplay replay_;
    std::string dataFile_;
};

} // namespace tw
