#pragma once
// Headless runs inside a test that record themselves or play a replay back: the program's
// headless machine, the build's data, the state lines caught in a string.

#include "game/headless/HeadlessRun.h"
#include "game/replay/ReplayPlayer.h"
#include "game/replay/ReplayRecorder.h"
#include "platform/raster/RasterDevice.h"
#include "tests/game/headless/HeadlessTestRun.h"
#include "tests/game/support/BuildData.h"
#include "tests/game/support/TestMachine.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace tw::test {

struct TReplayTestRun : TBuildFolder, TTestMachine<TRasterRenderSystem> {
    std::optional<TReplayRecorder> Recorder;
    std::optional<TReplayPlayer> Player;
    std::unique_ptr<TfrmInterface> Form; // after the recorder and the player, which its input reads
    std::string Output;                  // the state lines

    // A run of the options (a script, lags, the built-in player), recorded.
    int Record(const THeadlessOptions& options) {
        Clock = ManualClock(HeadlessClockFrequency, HeadlessClockStart(options));
        Recorder.emplace("test", GameDataFile, Clock.Frequency());
        TGameBackends backends = Backends(true);
        backends.CreateInput = [this] { return Recorder->RecordInput(CreateTestInputSystem(Keyboard)); };
        return Run(backends, options);
    }

    // The replay played back; the options may add state lines and a script of shots.
    int Play(const TReplay& replay, const THeadlessOptions& options = {}) {
        Clock = ManualClock(replay.ClockFrequency, replay.Seed);
        Player.emplace(replay);
        TGameBackends backends = Backends(true);
        backends.CreateInput = [this] { return Player->Input(); };
        return Run(backends, options);
    }

private:
    int Run(const TGameBackends& backends, const THeadlessOptions& options) {
        Form = std::make_unique<TfrmInterface>(backends);
        THeadlessMachine machine{Clock, Keyboard.Keys, [this](uint32_t ms) { Audio.Advance(ms); },
                                 Recorder ? &*Recorder : nullptr, Player ? &*Player : nullptr};
        return RunHeadlessInto(*Form, machine, options, Output);
    }
};

} // namespace tw::test
