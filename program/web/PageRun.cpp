#include "program/ProgramRun.h"

#include "game/headless/StateDump.h"
#include "game/replay/FormEvents.h"
#include "game/shell/uInterface.h"
#include "platform/sdl/SdlEventLoop.h"
#include "platform/web/BrowserLoop.h"
#include "platform/web/BrowserStorage.h"
#include "platform/web/WebScreen.h"
#include "platform/web/WebSound.h"
#include "program/Machine.h"
#include "program/SdlFormEvents.h"

#include <SDL.h>
#include <cstdio>
#include <emscripten.h>
#include <memory>
#include <string>

namespace tw {

namespace {

// The whole program, kept by the browser's loop for as long as the page runs it.
struct TPageProgram {
    TProgramOptions Options; // a copy: main's command line is gone once the turns run
    std::unique_ptr<TWebScreen> Screen;
    std::unique_ptr<TWebSound> Sound;
    std::unique_ptr<TMachine> Machine;
    std::unique_ptr<TfrmInterface> Form;
    std::unique_ptr<TBrowserStorage> Storage; // keeps the settings file in the browser's storage
    // A person's run.
    std::unique_ptr<TSdlEventLoop> Loop;
    std::unique_ptr<TFormEvents> Events;
    std::unique_ptr<TSdlFormEvents> ToForm;
    // A headless run.
    std::unique_ptr<THeadlessRun> Headless;
};

// The program the page shows, for the page's look at the game's state (tw_state_line).
std::weak_ptr<TPageProgram>& ShownProgram() {
    static std::weak_ptr<TPageProgram> shown;
    return shown;
}

// The time a headless turn plays frames for before the page runs on.
constexpr double HeadlessTurnMilliseconds = 12;

int EndedBeforeItRan(int code) {
    EndBrowserRun(code);
    return code;
}

int RunHeadlessInPage(const std::shared_ptr<TPageProgram>& program) {
    program->Headless = std::make_unique<THeadlessRun>(*program->Form, *program->Machine->Headless,
                                                       *program->Options.Headless);
    if (const std::optional<int> code = program->Headless->Start()) {
        program->Storage->KeepChanges();
        return EndedBeforeItRan(*code);
    }
    RunInBrowser([program] {
        const double until = emscripten_get_now() + HeadlessTurnMilliseconds;
        while (emscripten_get_now() < until) {
            if (const std::optional<int> code = program->Headless->Step()) {
                program->Storage->KeepChanges();
                EndBrowserRun(*code);
                break;
            }
        }
        return 0.0;
    });
    return 0;
}

int RunForAPerson(const std::shared_ptr<TPageProgram>& program) {
    TfrmInterface& form = *program->Form;
    program->Loop = std::make_unique<TSdlEventLoop>();
    program->Events = std::make_unique<TFormEvents>(form);
    program->ToForm = std::make_unique<TSdlFormEvents>(*program->Events, TSdlFormEvents::TWhenHidden::Pauses);
    TSdlEventLoop& loop = *program->Loop;
    TWebSound& sound = *program->Sound;
    TSdlFormEvents& toForm = *program->ToForm;
    form.OnClose = [&loop] { loop.Quit(); };
    loop.AddListener([&sound, &toForm](const SDL_Event& event) {
        // A hidden page is silent (and its game paused).
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_HIDDEN) sound.PageHidden(true);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SHOWN) sound.PageHidden(false);
        toForm.Handle(event);
    });
    // Leaving the page is the same as the menu's "Exit".
    TFormEvents& events = *program->Events;
    loop.SetQuitHandler([&events] { events.Close(); });
    loop.SetIdleHandler([&form] { return form.DXTimer.Idle(); });
    events.Show();
    SDL_StartTextInput();
    if (form.Closed()) {
        program->Storage->KeepChanges();
        return EndedBeforeItRan(0);
    }
    RunInBrowser([program] {
        program->Sound->Feed();
        const double wait = program->Loop->Pump();
        program->Storage->KeepChanges();
        // The menu's "Exit" (which saved the settings): the page says the game has ended.
        if (program->Form->Closed()) EndBrowserRun(0);
        return wait;
    });
    return 0;
}

} // namespace

int RunProgram(const TProgramOptions& options) {
    if (!options.Record.empty() || !options.Replay.empty()) {
        std::fprintf(stderr, "tarnwing: a page records no replays and plays none (--record, --replay)\n");
        return EndedBeforeItRan(2);
    }
    auto program = std::make_shared<TPageProgram>();
    program->Options = options;
    TPlaceDevices place; // a browser has no system fonts to give; the only font drawn from them is never shown
    if (!options.Headless) {
        program->Screen = std::make_unique<TWebScreen>();
        program->Sound = std::make_unique<TWebSound>();
        place.Screen = program->Screen.get();
        place.Audio = &program->Sound->Device();
    }
    program->Machine = ChooseMachine(program->Options, std::nullopt, place);
    program->Form = std::make_unique<TfrmInterface>(program->Machine->Backends);
    program->Storage = std::make_unique<TBrowserStorage>(program->Machine->Backends.SettingsFile);
    ShownProgram() = program;
    return program->Machine->Headless ? RunHeadlessInPage(program) : RunForAPerson(program);
}

} // namespace tw

// The game's state line as it stands (frame 0: a game in a page counts no frames), for the
// page's tests; "null" before the game runs.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tw_state_line() {
    static std::string line;
    const std::shared_ptr<tw::TPageProgram> program = tw::ShownProgram().lock();
    line = program && program->Form ? tw::StateDump(*program->Form, 0) : "null";
    return line.c_str();
}
