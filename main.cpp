// Tarnwing's program entry: chooses the machine the game runs on, shows the main form and runs
// the one loop until the form closes (by the menu's "Exit" or by closing the window).
//
//   tarnwing [--windowed] [--scale N] [--help] [--version]
//
// Every backend is chosen in ChooseMachine, so another way of running (without a window, with
// silent audio, a fixed frame time or scripted keys) is one more choice there.

#include "engine/graphics/Screenshot.h"
#include "game/shell/uInput.h"
#include "game/shell/uInterface.h"
#include "platform/CommandLine.h"
#include "platform/SystemClock.h"
#include "platform/fonts/FreeTypeFonts.h"
#include "platform/openal/OpenALAudio.h"
#include "platform/sdl/SdlDesktopKeys.h"
#include "platform/sdl/SdlEventLoop.h"
#include "platform/sdl/SdlFormKeys.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlPadEvents.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace tw;

// What the game runs on; it outlives the form.
struct TMachine {
    std::unique_ptr<TSdlWindow> Graphics;
    std::unique_ptr<AudioDevice> Audio;
    TFreeTypeFonts Fonts;
    TGameBackends Backends;
};

std::unique_ptr<TMachine> ChooseMachine(const TProgramOptions& options) {
    auto machine = std::make_unique<TMachine>();
    machine->Graphics = std::make_unique<TSdlWindow>(
        TSdlWindowOptions{TfrmInterface::Caption, options.Windowed, options.Scale});
    machine->Audio = OpenSystemAudio(); // silent when there is no sound output
    TGameBackends& backends = machine->Backends;
    backends.RenderSystem = machine->Graphics.get();
    backends.Audio = machine->Audio.get();
    backends.FrameClock = &SystemClock();
    backends.Fonts = &machine->Fonts;
    backends.CreateInput = CreateSdlInputSystem;
    return machine;
}

// What the desktop has a say in, before the form's key handlers see an event: the full-screen
// and screenshot keys, the pads' buttons, and the window's focus. True when the event was
// taken, so that it never counts as the key that turns a menu page or ends a pause.
bool TakeDesktopEvent(const SDL_Event& event, TfrmInterface& form, TSdlWindow& window, TSdlPadEvents& pads) {
    switch (SdlDesktopKey(event)) {
    case TDesktopKey::ToggleFullScreen:
        window.ToggleFullScreen();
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
    // A game runs and is not paused: the pads are its controls, and leaving the window pauses
    // it as Escape would.
    const bool playing = !form.InMenu && !form.SkipFrame;
    const TPadEvent pad = pads.Handle(event, playing ? TPadUse::Game : TPadUse::Menus);
    if (pad.Replugged && form.GameInput) FindGamePad(*form.GameInput);
    if (pad.Key) form.Errors.Run([&] { form.FormKeyDown(pad.Key, 0); });
    if (playing && event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        form.Errors.Run([&] { form.FormKeyDown(vkEscape, 0); });
    return false;
}

int Run(TfrmInterface& form, TSdlWindow& window) {
    TSdlEventLoop loop;
    TSdlPadEvents pads;
    form.OnClose = [&loop] { loop.Quit(); };
    loop.AddListener([&](const SDL_Event& event) {
        if (TakeDesktopEvent(event, form, window, pads)) return;
        if (auto message = SdlWindowMessage(event)) form.DispatchWindowMessage(*message);
        if (auto key = SdlKeyDown(event)) form.Errors.Run([&] { form.FormKeyDown(key->Key, key->Shift); });
        for (char typed : SdlKeyPresses(event))
            form.Errors.Run([&] { form.FormKeyPress(typed); });
    });
    // Closing the window is the same as the menu's "Exit".
    loop.SetQuitHandler([&form] { form.Close(); });
    loop.SetIdleHandler([&form] { return form.DXTimer.Idle(); }); // the timer runs the frame turn
    form.Errors.Run([&] { form.FormShow(); });
    SDL_StartTextInput();
    if (!form.Closed()) loop.Run();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const TCommandLine line = ParseCommandLine(argc, argv);
    if (line.Exit) {
        std::fputs(line.Output.c_str(), line.ToError ? stderr : stdout);
        return line.ExitCode;
    }
    const std::unique_ptr<TMachine> machine = ChooseMachine(line.Options);
    TfrmInterface form(machine->Backends);
    return Run(form, *machine->Graphics);
}
