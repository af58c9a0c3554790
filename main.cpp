// Tarnwing's program entry: chooses the machine the game runs on, shows the main form and runs
// the one loop until the form closes (by the menu's "Exit" or by closing the window).
//
//   tarnwing [--windowed]
//
// Every backend is chosen in ChooseMachine, so another way of running (without a window, with
// silent audio, a fixed frame time or scripted keys) is one more choice there.

#include "game/shell/uInterface.h"
#include "platform/MessageBox.h"
#include "platform/SystemClock.h"
#include "platform/fonts/FreeTypeFonts.h"
#include "platform/openal/OpenALAudio.h"
#include "platform/sdl/SdlEventLoop.h"
#include "platform/sdl/SdlFormKeys.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <cstdio>
#include <exception>
#include <memory>
#include <set>
#include <string>

namespace {

using namespace tw;

struct TOptions {
    bool Windowed = false;
};

bool ParseOptions(int argc, char** argv, TOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--windowed") {
            options.Windowed = true;
        } else {
            std::fprintf(stderr, "usage: %s [--windowed]\n", argv[0]);
            return false;
        }
    }
    return true;
}

// What the game runs on; it outlives the form.
struct TMachine {
    std::unique_ptr<IRenderSystem> Graphics;
    std::unique_ptr<AudioDevice> Audio;
    TFreeTypeFonts Fonts;
    TGameBackends Backends;
};

std::unique_ptr<TMachine> ChooseMachine(const TOptions& options) {
    auto machine = std::make_unique<TMachine>();
    machine->Graphics =
        std::make_unique<TSdlWindow>(TSdlWindowOptions{TfrmInterface::Caption, options.Windowed});
    machine->Audio = OpenSystemAudio(); // silent when there is no sound output
    TGameBackends& backends = machine->Backends;
    backends.RenderSystem = machine->Graphics.get();
    backends.Audio = machine->Audio.get();
    backends.FrameClock = &SystemClock();
    backends.Fonts = &machine->Fonts;
    backends.CreateInput = CreateSdlInputSystem;
    return machine;
}

// A handler that fails ends only its own step: the player hears of each fault once, and the
// game runs on.
void Guarded(const std::function<void()>& handler) {
    static std::set<std::string> reported;
    try {
        handler();
    } catch (const std::exception& error) {
        if (reported.insert(error.what()).second)
            ShowMessageBox({error.what(), TfrmInterface::Caption, MessageButtons::Ok, MessageIcon::Error});
    }
}

int Run(TfrmInterface& form) {
    TSdlEventLoop loop;
    form.OnClose = [&loop] { loop.Quit(); };
    loop.AddListener([&form](const SDL_Event& event) {
        if (auto message = SdlWindowMessage(event)) form.DispatchWindowMessage(*message);
        if (auto key = SdlKeyDown(event)) Guarded([&] { form.FormKeyDown(key->Key, key->Shift); });
    });
    // Closing the window is the same as the menu's "Exit".
    loop.SetQuitHandler([&form] { form.Close(); });
    loop.SetIdleHandler([&form] {
        double wait = 0;
        Guarded([&] { wait = form.DXTimer.Idle(); });
        return wait;
    });
    Guarded([&] { form.FormShow(); });
    SDL_StartTextInput();
    if (!form.Closed()) loop.Run();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    TOptions options;
    if (!ParseOptions(argc, argv, options)) return 2;
    const std::unique_ptr<TMachine> machine = ChooseMachine(options);
    TfrmInterface form(machine->Backends);
    return Run(form);
}
