/*
 * Drives a replayed run over one cursor, at_, into the replay's records. PlayFrame hands records
 * to the form's events until a tick or a frame end, while the replaying input devices, through
 * Take, consume their creation and read records from the same cursor as the game asks for them.
 * Show must come before PlayFrame, since PlayFrame uses the form Show sets. Diverge keeps the
 * first mismatch of any kind; from then on Take fails and PlayFrame plays nothing.
 */
#include "game/replay/ReplayPlayer.h"

#include "game/replay/ReplayChecks.h"

namespace tw {

// A replay's settings were written by the game itself; an entry it cannot use (a replay of
// another version, played by force) keeps its default, and the checkpoints tell whether that
// mattered.
TReplayPlayer::TReplayPlayer(TReplay replay)
    : replay_(std::move(replay)), settings_(ParseSettings(replay_.Settings).Settings) {}

std::unique_ptr<InputSystem> TReplayPlayer::Input() {
    return ReplayingInputSystem(*this);
}

void TReplayPlayer::Show(TFormEvents& events) {
    form_ = &events.Form();
    form_->Settings = TSettingsFile(); // in memory alone: no file of the player's is touched
    form_->Settings.Values = settings_;
    events.Show();
    // Wraps the handler the form already had, counting each tick before running it; PlayFrame
    // compares this count to tell whether a recorded tick really fired.
    form_->DXTimer.OnTimer = [this, turn = form_->DXTimer.OnTimer](TVantaTimer& timer) {
        ++ticks_;
        if (turn) turn(timer);
    };
}

bool TReplayPlayer::Peek(TReplayRecord& record, size_t& next) const {
    next = at_;
    std::string why;
    // The records were checked as the file was read: each one reads.
    return at_ < replay_.Records.size() && ReadRecord(replay_.Records, next, record, why);
}

TReplayStep TReplayPlayer::Diverge(int64_t frame, std::string why) {
    // Only the first divergence is kept; later ones just return Diverged.
    if (divergedAt_ == 0) {
        divergedAt_ = frame;
        why_ = std::move(why);
    }
    return TReplayStep::Diverged;
}

std::string TReplayPlayer::Divergence() const {
    return "replay diverges at frame " + std::to_string(divergedAt_) + ": " + why_;
}

bool TReplayPlayer::Take(TReplayRecordKind kind, TReplayRecord& record) {
    size_t next = 0;
    if (divergedAt_ != 0) return false;
    // played_ + 1 is the frame in progress: after 10 played frames, an unexpected read is reported
    // at frame 11.
    if (!Peek(record, next) || record.Kind != kind) {
        const std::string recorded = at_ < replay_.Records.size()
                                         ? std::string("a ") + RecordName(record.Kind)
                                         : std::string("its end");
        Diverge(played_ + 1, std::string("the game asked for a ") + RecordName(kind) +
                                 " where the recording has " + recorded);
        return false;
    }
    at_ = next;
    return true;
}

uint64_t TReplayPlayer::NextFrameTicks() const {
    TReplayRecord record;
    std::string why;
    // Looks ahead without moving the cursor and stops at the frame end, so a tick of a later frame
    // is never taken as this frame's.
    for (size_t at = at_; at < replay_.Records.size() && ReadRecord(replay_.Records, at, record, why);) {
        if (record.Kind == TReplayRecordKind::Tick) return record.Ticks;
        if (record.Kind == TReplayRecordKind::FrameEnd) break;
    }
    return 0;
}

TReplayStep TReplayPlayer::PlayFrame(TFormEvents& events,
                                     const std::function<void(uint64_t ticks)>& advance) {
    TReplayRecord record;
    size_t next = 0;
    while (divergedAt_ == 0) {
        if (!Peek(record, next)) return TReplayStep::Ended;
        at_ = next;
        // Records the form's events take are consumed there; any other kind falls to the switch.
        if (events.Replay(record)) continue;
        switch (record.Kind) {
        case TReplayRecordKind::Tick: {
            const int64_t before = ticks_;
            advance(record.Ticks);
            form_->DXTimer.Idle();
            // advance moves the clocks and Idle lets the timer fire; exactly one tick must come of
            // it.
            if (ticks_ != before + 1)
                return Diverge(played_ + 1, "the frame timer did not tick where it did in the recording");
            break;
        }
        case TReplayRecordKind::FrameEnd:
            ++played_;
            // Compared only when a Checkpoint follows this frame end, which CheckRecords requires
            // after every ReplayCheckpointFrames-th frame. With a period of N, a mismatch at frame
            // 3N adds that the state matched at 2N.
            if (Peek(record, next) && record.Kind == TReplayRecordKind::Checkpoint) {
                at_ = next;
                if (record.Checksum != StateChecksum(*form_, played_))
                    return Diverge(played_, "the game's state differs from the recorded one" +
                                                (played_ > ReplayCheckpointFrames
                                                     ? ", which it matched at frame " +
                                                           std::to_string(played_ - ReplayCheckpointFrames)
                                                     : std::string()));
            }
            return TReplayStep::Frame;
        // Device records are consumed only through Take, so one reached here was never asked for.
        default:
            // A device made or read where the run did not make or read it.
            return Diverge(played_ + 1, std::string("the recording has a ") + RecordName(record.Kind) +
                                            " the game did not ask for");
        }
    }
    return TReplayStep::Diverged;
}

} // namespace tw
