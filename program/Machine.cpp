/*
 * Builds the TMachine. ChooseMachine fills Backends either from parts it owns for a headless run
 * (raster system, silent audio, manual clock, key table) or from the place's screen and audio with
 * the system clock. It then sets the fonts and the settings file, and calls WireReplay last,
 * because WireReplay reads the FrameClock and CreateInput already set and either replaces them
 * with the replay's or wraps the input in a recorder. KeepRecording runs after the game has ended.
 */
#include "program/Machine.h"

#include "game/shell/GameAssets.h"
#include "platform/SettingsFolder.h"
#include "platform/SystemClock.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullInput.h"
#include "platform/raster/RasterDevice.h"
#include "platform/sdl/SdlInput.h"

#include <cstdio>
#include <string>

namespace tw {

namespace {

std::string SettingsFileFor(const TProgramOptions& options) {
    if (!options.Replay.empty()) return {}; // a replay plays with the settings it was recorded with
    // --config-dir wins, then no folder for a headless run, then the settings folder; e.g.
    // --config-dir /tmp/c gives "/tmp/c/settings.ini", a headless run without it gives "" and so
    // no settings file.
    const std::string folder = !options.ConfigDir.empty() ? options.ConfigDir
                               : options.Headless         ? std::string()
                                                          : SettingsFolder();
    return folder.empty() ? std::string() : folder + "/settings.ini";
}

// A replay plays with its own clock and input; a person's run where the place records them,
// and any run with --record, records its input.
void WireReplay(TMachine& machine, const TProgramOptions& options, std::optional<TReplay> replay,
                bool recordsPersonsRun) {
    TGameBackends& backends = machine.Backends;
    if (replay) {
        // A headless replay already has a clock from the same frequency and seed, made in
        // ChooseMachine, and keeps it; a person's replay gets it here.
        if (!machine.FixedClock)
            machine.FixedClock = std::make_unique<ManualClock>(replay->ClockFrequency, replay->Seed);
        backends.FrameClock = machine.FixedClock.get();
        machine.Player = std::make_unique<TReplayPlayer>(std::move(*replay));
        // The lambda holds a raw pointer; the machine owns the player for as long as the input is
        // made.
        backends.CreateInput = [player = machine.Player.get()] { return player->Input(); };
        if (machine.Screen) {
            // Only a person's replay has a Screen, so a headless replay keeps drawing on the
            // raster system without a gate.
            machine.Gate = std::make_unique<TPresentGate>(*machine.Screen);
            backends.RenderSystem = machine.Gate.get();
        }
    } else if (recordsPersonsRun || !options.Record.empty()) {
        // Reads FrameClock's frequency, so FrameClock must be set before this call: the system
        // clock or the manual clock.
        machine.Recorder = std::make_unique<TReplayRecorder>(ProgramVersion(), GameDataPath(),
                                                             backends.FrameClock->Frequency());
        // The previous CreateInput is copied into `inner`, so the recorder wraps whichever input
        // was chosen, SDL's or the null key table's.
        backends.CreateInput = [recorder = machine.Recorder.get(), inner = backends.CreateInput] {
            return recorder->RecordInput(inner());
        };
    }
    if (machine.Headless) {
        // Null when the run neither replays nor records.
        machine.Headless->Player = machine.Player.get();
        machine.Headless->Recorder = machine.Recorder.get();
    }
}

} // namespace

std::unique_ptr<TMachine> ChooseMachine(const TProgramOptions& options, std::optional<TReplay> replay,
                                        const TPlaceDevices& place) {
    auto machine = std::make_unique<TMachine>();
    TGameBackends& backends = machine->Backends;
    if (options.Headless) {
        machine->Raster = std::make_unique<TRasterRenderSystem>();
        auto silent = std::make_unique<NullAudioDevice>();
        silent->ForgetsEndedPlays = true; // a run of many games would otherwise keep every play
        // Made here, before WireReplay, because the headless machine below keeps a reference to
        // it.
        machine->FixedClock = replay ? std::make_unique<ManualClock>(replay->ClockFrequency, replay->Seed)
                                     : std::make_unique<ManualClock>(HeadlessClockFrequency,
                                                                     HeadlessClockStart(*options.Headless));
        machine->Headless.emplace(
            THeadlessMachine{*machine->FixedClock, machine->Keys,
                             [audio = silent.get()](uint32_t ms) { audio->Advance(ms); }});
        machine->SilentAudio = std::move(silent);
        backends.RenderSystem = machine->Raster.get();
        backends.Audio = machine->SilentAudio.get();
        backends.FrameClock = machine->FixedClock.get();
        backends.CreateInput = [keys = &machine->Keys] { return CreateNullInputSystem(keys); };
    } else {
        machine->Screen = place.Screen;
        backends.RenderSystem = place.Screen;
        backends.Audio = place.Audio;
        backends.FrameClock = &SystemClock();
        backends.CreateInput = CreateSdlInputSystem;
    }
    backends.Fonts = place.Fonts;
    backends.SettingsFile = SettingsFileFor(options);
    // Headless runs pass false, so they record only with --record.
    WireReplay(*machine, options, std::move(replay), !options.Headless && place.RecordsPersonsRuns);
    return machine;
}

int KeepRecording(const TMachine& machine, const TProgramOptions& options, int code) {
    // Only --record writes here; a recorder made because the place records persons' runs is left
    // alone.
    if (options.Record.empty() || !machine.Recorder) return code;
    std::string whyNot;
    if (SaveReplay(machine.Recorder->Replay(), options.Record, whyNot)) return code;
    std::fprintf(stderr, "tarnwing: cannot write the replay %s: %s\n", options.Record.c_str(),
                 whyNot.c_str());
    // E.g. code 0 with a failed save returns 2; code 3 stays 3.
    return code != 0 ? code : 2;
}

} // namespace tw
