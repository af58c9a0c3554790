#include "program/ProgramRun.h"

#include "engine/graphics/Screenshot.h"
#include "game/replay/FormEvents.h"
#include "game/replay/ReplayChecks.h"
#include "game/replay/WindowPlayback.h"
#include "game/replay/WindowRecording.h"
#include "game/shell/GameAssets.h"
#include "game/shell/uInterface.h"
#include "platform/ReplayFolder.h"
#include "platform/SystemClock.h"
#include "platform/fonts/FreeTypeFonts.h"
#include "platform/openal/OpenALAudio.h"
#include "platform/sdl/SdlDesktopKeys.h"
#include "platform/sdl/SdlEventLoop.h"
#include "platform/sdl/window/SdlWindow.h"
#include "program/Machine.h"
#include "program/SdlFormEvents.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace tw {

namespace {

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
// and screenshot keys. True when the event was taken, so that it never counts as the key that
// turns a menu page or ends a pause.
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

int Run(TfrmInterface& form, TMachine& machine, TSdlWindow& window, const TProgramOptions& options) {
    TSdlEventLoop loop;
    TFormEvents events(form);
    events.SetRecorder(machine.Recorder.get());
    TSdlFormEvents toForm(events);
    TWindowRecording recording(form, *machine.Recorder, ReplayFolder(), options.DumpEvery, stdout);
    form.OnClose = [&loop] { loop.Quit(); };
    loop.AddListener([&](const SDL_Event& event) {
        window.HandleEvent(event); // the window follows the desktop's changes of its size
        if (TakeDesktopKey(event, form, window)) return;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESIZED)
            KeepWindow(form, window);
        toForm.Handle(event);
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
int RunReplay(TfrmInterface& form, TMachine& machine, TSdlWindow& window, const TProgramOptions& options) {
    TSdlEventLoop loop;
    TFormEvents events(form);
    TWindowPlayback playback(*machine.Player, events, *machine.FixedClock, *machine.Gate, SystemClock(),
                             options.DumpEvery, stdout);
    form.OnClose = [&loop] { loop.Quit(); };
    loop.AddListener([&](const SDL_Event& event) {
        window.HandleEvent(event);
        if (TakeDesktopKey(event, form, window)) return;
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

} // namespace

int RunProgram(const TProgramOptions& options) {
    std::optional<TReplay> replay;
    if (!options.Replay.empty()) {
        std::string message;
        const bool playable = OpenReplay(options.Replay, ProgramVersion(), GameDataPath(), options.Force,
                                         replay.emplace(), message);
        if (!message.empty()) std::fprintf(stderr, "tarnwing: %s\n", message.c_str());
        if (!playable) return 2;
    }
    // What the desktop brings; it outlives the machine and the form.
    TFreeTypeFonts fonts;
    std::unique_ptr<TSdlWindow> window;
    std::unique_ptr<AudioDevice> audio;
    TPlaceDevices place{&fonts};
    if (!options.Headless) {
        window = std::make_unique<TSdlWindow>(
            TSdlWindowOptions{TfrmInterface::Caption, options.Windowed, options.Scale});
        audio = OpenSystemAudio(); // silent when there is no sound output
        place.Screen = window.get();
        place.Audio = audio.get();
        place.RecordsPersonsRuns = true;
    }
    const std::unique_ptr<TMachine> machine = ChooseMachine(options, std::move(replay), place);
    TfrmInterface form(machine->Backends);
    int code = 0;
    if (machine->Headless) {
        code = RunHeadless(form, *machine->Headless, *options.Headless);
    } else if (machine->Player) {
        OpenAsLeft(*window, machine->Player->Settings().Window, options);
        code = RunReplay(form, *machine, *window, options);
    } else {
        OpenAsLeft(*window, form.Settings.Values.Window, options);
        code = Run(form, *machine, *window, options);
    }
    return KeepRecording(*machine, options, code);
}

} // namespace tw
