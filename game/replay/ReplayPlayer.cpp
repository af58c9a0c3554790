#include "game/replay/ReplayPlayer.h"

#include "game/replay/ReplayChecks.h"

namespace tw {

TReplayPlayer::TReplayPlayer(TReplay replay) : replay_(std::move(replay)) {}

std::unique_ptr<InputSystem> TReplayPlayer::Input() {
    return ReplayingInputSystem(*this);
}

void TReplayPlayer::Show(TFormEvents& events) {
    form_ = &events.Form();
    events.Show();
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

TReplayStep TReplayPlayer::Diverge(int64_t frame) {
    if (divergedAt_ == 0) divergedAt_ = frame;
    return TReplayStep::Diverged;
}

bool TReplayPlayer::Take(TReplayRecordKind kind, TReplayRecord& record) {
    size_t next = 0;
    if (divergedAt_ != 0 || !Peek(record, next) || record.Kind != kind) {
        Diverge(played_ + 1);
        return false;
    }
    at_ = next;
    return true;
}

uint64_t TReplayPlayer::NextFrameTicks() const {
    TReplayRecord record;
    std::string why;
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
        if (events.Replay(record)) continue;
        switch (record.Kind) {
        case TReplayRecordKind::Tick: {
            const int64_t before = ticks_;
            advance(record.Ticks);
            form_->DXTimer.Idle();
            if (ticks_ != before + 1) return Diverge(played_ + 1);
            break;
        }
        case TReplayRecordKind::FrameEnd:
            ++played_;
            if (Peek(record, next) && record.Kind == TReplayRecordKind::Checkpoint) {
                at_ = next;
                if (record.Checksum != StateChecksum(*form_, played_)) return Diverge(played_);
            }
            return TReplayStep::Frame;
        default:
            // A device made or read where the run did not make or read it.
            return Diverge(played_ + 1);
        }
    }
    return TReplayStep::Diverged;
}

} // namespace tw
