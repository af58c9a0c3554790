#pragma once
// Plays a replay back into a form, frame by frame: the recorded events go to the form through
// TFormEvents, the input layer gives back the recorded devices and reads (Input), and each
// recorded tick of the frame timer comes after the clocks moved on by the ticks it measured,
// so the timer hands the game the very lag it had. The run must follow the recording step by
// step: a read the recording does not have, a tick that does not come, or a state checksum
// that differs means the replay has left its path, and the frame where it did is kept.

#include "game/replay/FormEvents.h"
#include "game/replay/ReplayFile.h"
#include "game/replay/ReplayInput.h"
#include "game/shell/GameSettings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tw {

enum class TReplayStep {
    Frame,    // a frame was played
    Ended,    // the replay has no more to play
    Diverged, // the run left the replay's path (DivergedAt)
};

class TReplayPlayer final : public TReplayRecordSource {
public:
    explicit TReplayPlayer(TReplay replay);

    const TReplay& Replay() const { return replay_; }
    // The settings the run was recorded with; they give the recorded keys and buttons their
    // meaning, so the replay plays with them and never with the settings of the machine it
    // plays on.
    const TGameSettings& Settings() const { return settings_; }

    // The input layer of the replayed run.
    std::unique_ptr<InputSystem> Input();

    // Gives the form the replay's settings and shows it through `events` (the form seeds its
    // random numbers from the clock, which must start at the replay's seed), and counts its
    // timer's ticks from then on. The form keeps its settings in memory alone from then on, so
    // that no settings file is written; the program does not give it one to read either.
    void Show(TFormEvents& events);

    // Plays the next frame: its events, then its tick, if it has one, once `advance` has moved
    // the clocks on by the tick's clock ticks.
    TReplayStep PlayFrame(TFormEvents& events, const std::function<void(uint64_t ticks)>& advance);

    // Frames played so far.
    int64_t Frame() const { return played_; }
    // The clock ticks of the next frame's tick; 0 when it has none.
    uint64_t NextFrameTicks() const;
    // The frame where the run left the path; 0 while it has not.
    int64_t DivergedAt() const { return divergedAt_; }
    // "replay diverges at frame N: " and what went another way.
    std::string Divergence() const;

    bool Take(TReplayRecordKind kind, TReplayRecord& record) override;

private:
    // The record at the cursor; false at the end.
    bool Peek(TReplayRecord& record, size_t& next) const;
    TReplayStep Diverge(int64_t frame, std::string why);

    TReplay replay_;
    TGameSettings settings_;
    TfrmInterface* form_ = nullptr;
    size_t at_ = 0;
    int64_t played_ = 0;
    int64_t ticks_ = 0;
    int64_t divergedAt_ = 0;
    std::string why_;
};

} // namespace tw
