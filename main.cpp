// Tarnwing's program entry: chooses the machine the game runs on, shows the main form and runs
// the one loop until the form closes (by the menu's "Exit" or by closing the window).
//
//   tarnwing [--windowed] [--scale N] [--data DIR] [--config-dir DIR] [--help] [--version]
//   tarnwing --headless [--lag S] [--lag-jitter S] [--seed N] [--frames N] [--script FILE]
//                       [--dump-every N] [--autoplay [--mortal] [--difficulty N] [--games N]]
//                       [--config-dir DIR]
//   either of them with [--record FILE] or [--replay FILE [--force]]
//
// Every backend is chosen in ChooseMachine: a window, the sound output and the real clock for a
// person; for a headless run the software rasterizer alone, silent audio, a clock that moves by
// a fixed lag per frame and a key table the run's script and built-in player press. The player's
// settings file is the settings folder's for a window, none for a headless run, and the one in
// --config-dir for either. A replay brings its own clock, input and settings (it reads and writes
// no settings file, whatever --config-dir says); a recorded run (every run in a window) records
// its input and the settings it started with.

#include "engine/graphics/Screenshot.h"
#include "game/headless/HeadlessRun.h"
#include "game/replay/FormEvents.h"
#include "game/replay/PresentGate.h"
#include "game/replay/ReplayChecks.h"
#include "game/replay/WindowPlayback.h"
#include "game/replay/WindowRecording.h"
#include "game/shell/GameAssets.h"
#include "game/shell/uInterface.h"
#include "platform/CommandLine.h"
#include "platform/ProgramPaths.h"
#include "platform/ReplayFolder.h"
#include "platform/SettingsFolder.h"
#include "platform/SystemClock.h"
#include "platform/fonts/FreeTypeFonts.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullInput.h"
#include "platform/openal/OpenALAudio.h"
#include "platform/raster/RasterDevice.h"
#include "platform/sdl/SdlDesktopKeys.h"
#include "platform/sdl/SdlEventLoop.h"
#include "platform/sdl/SdlFormKeys.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlPadEvents.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace tw;

// What the game runs on; it outlives the form.
struct TMachine {
    std::unique_ptr<TSdlWindow> Window; // none in a headless run
    std::unique_ptr<IRenderSystem> Raster;
    std::unique_ptr<AudioDevice> Audio;
    std::unique_ptr<ManualClock> FixedClock;
    KeyStateTable Keys{};
    TFreeTypeFonts Fonts;
    TGameBackends Backends;
    std::optional<THeadlessMachine> Headless;  // what a headless run drives besides the form
    std::unique_ptr<TReplayPlayer> Player;     // --replay
    std::unique_ptr<TPresentGate> Gate;        // a replay's window, which its lead-up does not show in
    std::unique_ptr<TReplayRecorder> Recorder; // --record, and every run in a window
};

std::string SettingsFileFor(const TProgramOptions& options) {
    if (!options.Replay.empty()) return {}; // a replay plays with the settings it was recorded with
    const std::string folder = !options.ConfigDir.empty() ? options.ConfigDir
                               : options.Headless         ? std::string()
                                                          : SettingsFolder();
    return folder.empty() ? std::string() : folder + "/settings.ini";
}

// A replay plays with its own clock and input; any other run in a window, and a headless run
// with --record, records its input.
void WireReplay(TMachine& machine, const TProgramOptions& options, std::optional<TReplay> replay) {
    TGameBackends& backends = machine.Backends;
    if (replay) {
        if (!machine.FixedClock)
            machine.FixedClock = std::make_unique<ManualClock>(replay->ClockFrequency, replay->Seed);
        backends.FrameClock = machine.FixedClock.get();
        machine.Player = std::make_unique<TReplayPlayer>(std::move(*replay));
        backends.CreateInput = [player = machine.Player.get()] { return player->Input(); };
        if (machine.Window) {
            machine.Gate = std::make_unique<TPresentGate>(*machine.Window);
            backends.RenderSystem = machine.Gate.get();
        }
    } else if (machine.Window || !options.Record.empty()) {
        machine.Recorder = std::make_unique<TReplayRecorder>(ProgramVersion(), GameDataPath(),
                                                             backends.FrameClock->Frequency());
        backends.CreateInput = [recorder = machine.Recorder.get(), inner = backends.CreateInput] {
            return recorder->RecordInput(inner());
        };
    }
    if (machine.Headless) {
        machine.Headless->Player = machine.Player.get();
        machine.Headless->Recorder = machine.Recorder.get();
    }
}

std::unique_ptr<TMachine> ChooseMachine(const TProgramOptions& options, std::optional<TReplay> replay) {
    auto machine = std::make_unique<TMachine>();
    TGameBackends& backends = machine->Backends;
    if (options.Headless) {
        machine->Raster = std::make_unique<TRasterRenderSystem>();
        auto silent = std::make_unique<NullAudioDevice>();
        silent->ForgetsEndedPlays = true; // a run of many games would otherwise keep every play
        machine->FixedClock = replay ? std::make_unique<ManualClock>(replay->ClockFrequency, replay->Seed)
                                     : std::make_unique<ManualClock>(HeadlessClockFrequency,
                                                                     HeadlessClockStart(*options.Headless));
        machine->Headless.emplace(
            THeadlessMachine{*machine->FixedClock, machine->Keys,
                             [audio = silent.get()](uint32_t ms) { audio->Advance(ms); }});
        machine->Audio = std::move(silent);
        backends.RenderSystem = machine->Raster.get();
        backends.FrameClock = machine->FixedClock.get();
        backends.CreateInput = [keys = &machine->Keys] { return CreateNullInputSystem(keys); };
    } else {
        machine->Window = std::make_unique<TSdlWindow>(
            TSdlWindowOptions{TfrmInterface::Caption, options.Windowed, options.Scale});
        machine->Audio = OpenSystemAudio(); // silent when there is no sound output
        backends.RenderSystem = machine->Window.get();
        backends.FrameClock = &SystemClock();
        backends.CreateInput = CreateSdlInputSystem;
    }
    backends.Audio = machine->Audio.get();
    backends.Fonts = &machine->Fonts;
    backends.SettingsFile = SettingsFileFor(options);
    WireReplay(*machine, options, std::move(replay));
    return machine;
}

// The window opens as the player left it: full screen or a window of the saved size. On the
// command line --windowed asks for a window, and --scale for its size too, for this run.
void OpenAsLeft(TSdlWindow& window, const TWindowSettings& saved, const TProgramOptions& options) {
    TSdlWindowOptions start = window.StartOptions();
    start.Windowed = options.Windowed || !saved.FullScreen;
    if (options.Scale == 1) {
        start.Width = saved.Width;
        start.Height = saved.Height;
    }
    window.SetStartOptions(start);
}

double SecondsNow() {
    return static_cast<double>(SDL_GetTicks64()) / 1000;
}

// Full screen or not and the window's size are settings: kept once the window settles.
void KeepWindow(TfrmInterface& form, const TSdlWindow& window) {
    TWindowSettings& kept = form.Settings.Values.Window;
    kept.FullScreen = window.FullScreen();
    window.WindowedSize(kept.Width, kept.Height);
    kept.Width = std::clamp(kept.Width, TWindowSettings::MinWidth, TWindowSettings::MaxSide);
    kept.Height = std::clamp(kept.Height, TWindowSettings::MinHeight, TWindowSettings::MaxSide);
    form.Settings.SaveSoon(SecondsNow());
}

// What the desktop has a say in, before the form's key handlers see an event: the full-screen
// and screenshot keys, the pads' buttons, and the window's focus. True when the event was
// taken, so that it never counts as the key that turns a menu page or ends a pause.
bool TakeDesktopKey(const SDL_Event& event, TfrmInterface& form, TSdlWindow& window) {
    switch (SdlDesktopKey(event)) {
    case TDesktopKey::ToggleFullScreen:
        window.ToggleFullScreen();
        KeepWindow(form, window);
        return true;
    case TDesktopKey::Screenshot: {
        std::string whyNot;
        if (SaveScreenshot(form.DXScreen, whyNot).empty()) std::fprintf(stderr, "%s\n", whyNot.c_str());
        return true;
    }
    case TDesktopKey::Held:
        return true;
    case TDesktopKey::None:
        break;
    }
    return false;
}

bool TakeDesktopEvent(const SDL_Event& event, TFormEvents& events, TSdlWindow& window, TSdlPadEvents& pads) {
    TfrmInterface& form = events.Form();
    if (TakeDesktopKey(event, form, window)) return true;
    // A game runs and is not paused: the pads are its controls, and leaving the window pauses
    // it as Escape would.
    const bool playing = !form.InMenu && !form.SkipFrame;
    const TPadEvent pad = pads.Handle(event, playing ? TPadUse::Game : TPadUse::Menus);
    if (pad.Replugged) events.PadsReplugged();
    // Taken when bound on the controls page, or the game's pause button.
    const bool padTaken = pad.Button >= 0 && events.PadButton(pad.Button);
    if (pad.Key && !padTaken) events.KeyDown(pad.Key, 0);
    if (playing && event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        events.PauseGame();
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESIZED)
        KeepWindow(form, window);
    return false;
}

int Run(TfrmInterface& form, TMachine& machine, const TProgramOptions& options) {
    TSdlWindow& window = *machine.Window;
    TSdlEventLoop loop;
    TSdlPadEvents pads;
    TFormEvents events(form);
    events.SetRecorder(machine.Recorder.get());
    TWindowRecording recording(form, *machine.Recorder, ReplayFolder(), options.DumpEvery, stdout);
    form.OnClose = [&loop] { loop.Quit(); };
    loop.AddListener([&](const SDL_Event& event) {
        window.HandleEvent(event); // the window follows the desktop's changes of its size
        if (TakeDesktopEvent(event, events, window, pads)) return;
        if (auto message = SdlWindowMessage(event)) events.Message(*message);
        if (auto key = SdlKeyDown(event)) events.KeyDown(*key);
        for (char typed : SdlKeyPresses(event))
            events.KeyPress(typed);
    });
    // Closing the window is the same as the menu's "Exit".
    loop.SetQuitHandler([&events] { events.Close(); });
    // The timer runs the frame turn; a window's new size is saved between turns once it settles.
    loop.SetIdleHandler([&form] {
        const double wait = form.DXTimer.Idle();
        const double due = form.Settings.SaveDue(SecondsNow());
        if (due > 0) return std::min(wait, due);
        form.SaveSettings();
        return wait;
    });
    events.Show();
    recording.Attach();
    SDL_StartTextInput();
    if (!form.Closed()) loop.Run();
    recording.Finish();
    return 0;
}

// A replay in the window: nothing the person does reaches the game; Escape or closing the
// window ends the playback, and the desktop keys work as ever.
int RunReplay(TfrmInterface& form, TMachine& machine, const TProgramOptions& options) {
    TSdlEventLoop loop;
    TFormEvents events(form);
    TWindowPlayback playback(*machine.Player, events, *machine.FixedClock, *machine.Gate, SystemClock(),
                             options.DumpEvery, stdout);
    form.OnClose = [&loop] { loop.Quit(); };
    loop.AddListener([&](const SDL_Event& event) {
        machine.Window->HandleEvent(event);
        if (TakeDesktopKey(event, form, *machine.Window)) return;
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) loop.Quit();
    });
    loop.SetQuitHandler([&loop] { loop.Quit(); });
    loop.SetIdleHandler([&] {
        const double wait = playback.Idle();
        if (playback.Done()) loop.Quit();
        return wait;
    });
    machine.Player->Show(events);
    if (!form.Closed()) loop.Run();
    return playback.ExitCode();
}

// --record FILE: the whole run, written once it ended. A run whose recording is lost does not
// end as a success.
int KeepRecording(const TMachine& machine, const TProgramOptions& options, int code) {
    if (options.Record.empty() || !machine.Recorder) return code;
    std::string whyNot;
    if (SaveReplay(machine.Recorder->Replay(), options.Record, whyNot)) return code;
    std::fprintf(stderr, "tarnwing: cannot write the replay %s: %s\n", options.Record.c_str(),
                 whyNot.c_str());
    return code != 0 ? code : 2;
}

} // namespace

int main(int argc, char** argv) {
    const TCommandLine line = ParseCommandLine(argc, argv);
    if (line.Exit) {
        std::fputs(line.Output.c_str(), line.ToError ? stderr : stdout);
        return line.ExitCode;
    }
    if (!line.Options.DataFolder.empty()) UseDataFolder(line.Options.DataFolder);
    const TProgramOptions& options = line.Options;
    std::optional<TReplay> replay;
    if (!options.Replay.empty()) {
        std::string message;
        const bool playable = OpenReplay(options.Replay, ProgramVersion(), GameDataPath(), options.Force,
                                         replay.emplace(), message);
        if (!message.empty()) std::fprintf(stderr, "tarnwing: %s\n", message.c_str());
        if (!playable) return 2;
    }
    const std::unique_ptr<TMachine> machine = ChooseMachine(options, std::move(replay));
    TfrmInterface form(machine->Backends);
    int code = 0;
    if (machine->Headless) {
        code = RunHeadless(form, *machine->Headless, *options.Headless);
    } else if (machine->Player) {
        OpenAsLeft(*machine->Window, machine->Player->Settings().Window, options);
        code = RunReplay(form, *machine, options);
    } else {
        OpenAsLeft(*machine->Window, form.Settings.Values.Window, options);
        code = Run(form, *machine, options);
    }
    return KeepRecording(*machine, options, code);
}
