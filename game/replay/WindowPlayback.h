#pragma once
// A replay played in a window at the pace it was recorded. A replay kept for one game first
// plays the run before that game at once and unseen (its frames are drawn but not shown), then
// every frame comes when its recorded lag has passed on the real clock. Pauses of the recorded
// run take no time: while paused, nothing entered the game.

#include "game/replay/PresentGate.h"
#include "game/replay/ReplayPlayer.h"
#include "platform/Clock.h"

#include <cstdint>
#include <cstdio>

namespace tw {

class TWindowPlayback {
public:
    // clock: the form's frame clock, which the replay moves; realTime: the real one.
    TWindowPlayback(TReplayPlayer& player, TFormEvents& events, ManualClock& clock, TPresentGate& gate,
                    const Clock& realTime, int64_t dumpEvery, std::FILE* out);

    // Plays what is due. Returns the seconds until the next frame is due (<= 0: call again at once).
    double Idle();

    bool Done() const { return done_; }
    // 0, or 1 once the replay diverged (said on standard error).
    int ExitCode() const { return exitCode_; }

private:
    double Now() const;
    bool PlayOne();

    TReplayPlayer& player_;
    TFormEvents& events_;
    ManualClock& clock_;
    TPresentGate& gate_;
    const Clock& realTime_;
    int64_t dumpEvery_;
    std::FILE* out_;
    uint64_t start_;
    double due_ = 0; // when the frame played last was due, in seconds from the start
    bool done_ = false;
    int exitCode_ = 0;
};

} // namespace tw
