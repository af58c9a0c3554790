#pragma once
// A run of the game without a person: the form's frame timer driven by a clock that moves by
// the lag every frame (the same lag, or one spread around it by --lag-jitter), the sound's
// clock moved with it, the keys from a script and the built-in player, and no waiting
// anywhere. Each frame of the run:
//   1. the keys pressed in the frame before go up; the script's keys, typing and lags for this
//      frame and the built-in player's keys act, in that order;
//   2. the clocks move on by the lag and the frame timer gets its idle call, which runs the
//      frame turn as the program's loop would (none while the game is paused);
//   3. the script's screenshots and state lines for this frame, and one every --dump-every.
// A run that plays a replay back takes steps 1 and 2 from the replay instead, frame by frame,
// and a script may then only take screenshots, print state lines and quit. A recorded run
// keeps all that entered the game.
// The run ends after --frames frames, at the script's quit, when the built-in player has
// played its games, when a script without any of these has played its last line, when a replay
// has played its last frame or left its path, or when the game closes (the menu's Exit).
// Settings changed on the way are saved then, where the run keeps any (--config-dir).

#include "game/replay/ReplayPlayer.h"
#include "game/replay/ReplayRecorder.h"
#include "game/shell/uInterface.h"
#include "platform/Clock.h"
#include "platform/CommandLine.h"
#include "platform/InputDevices.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace tw {

// What a headless run drives besides the form: the clock the form's timer measures with
// (its counter at start-up seeds the game's random numbers), the key table the game's keyboard
// reads, and the audio backend's clock. A recorder, when given, records the run (the game's
// input layer must be the recorder's); a player, when given, plays its replay back (the
// game's input layer must be the player's, and the clock must run at the replay's rate from
// its seed).
struct THeadlessMachine {
    ManualClock& Clock;
    KeyStateTable& Keys;
    std::function<void(uint32_t milliseconds)> AdvanceAudio;
    TReplayRecorder* Recorder = nullptr;
    TReplayPlayer* Player = nullptr;
};

// The exit codes of a run.
inline constexpr int HeadlessRunEnded = 0;
inline constexpr int HeadlessRunReportedErrors = 1; // the game showed an error message, or a replay diverged
inline constexpr int HeadlessRunMistake = 2;        // the script could not be read or carried out

// The run, a frame at a time: RunHeadless steps it to the end, and a loop that must hand
// control back between frames (the browser's) steps it from its own turns. The form, machine,
// options and `out` must outlive it.
class THeadlessRun {
public:
    THeadlessRun(TfrmInterface& form, THeadlessMachine& machine, const THeadlessOptions& options,
                 std::FILE* out = stdout);
    ~THeadlessRun();
    THeadlessRun(const THeadlessRun&) = delete;
    THeadlessRun& operator=(const THeadlessRun&) = delete;

    // Loads the script and shows the form (or the replay's first frame); the exit code when
    // the run ends before its first frame (a script that cannot be read, a form closed at once).
    std::optional<int> Start();
    // Runs the next frame; the exit code once the run has ended. Call only until it gives one.
    std::optional<int> Step();

private:
    class TFrames;
    std::unique_ptr<TFrames> frames_;
};

// Shows the form and runs it to the end of the run; returns the exit code. State lines go to
// `out`, the game's messages and the run's own to standard error. The machine's clock must
// start at the seed (HeadlessClockStart) and be the one the form's timer measures with.
int RunHeadless(TfrmInterface& form, THeadlessMachine& machine, const THeadlessOptions& options,
                std::FILE* out = stdout);

// The headless clock: microsecond ticks, starting at the seed.
inline constexpr uint64_t HeadlessClockFrequency = 1000000;
inline uint64_t HeadlessClockStart(const THeadlessOptions& options) {
    return options.Seed;
}

} // namespace tw
