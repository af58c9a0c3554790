#include "platform/web/BrowserLoop.h"

#include <algorithm>
#include <cmath>
#include <emscripten.h>
#include <memory>

namespace tw {

namespace {

// clang-format off
EM_JS(void, TellPageProgramEnded, (int code), {
    if (Module['onProgramEnd']) Module['onProgramEnd'](code);
});
// clang-format on

// The loop's one turn, owned by the loop for as long as the page runs it.
std::unique_ptr<std::function<double()>>& LoopTurn() {
    static std::unique_ptr<std::function<double()>> turn;
    return turn;
}

void OneTurn() {
    const auto& turn = LoopTurn();
    if (!turn) return;
    const double started = emscripten_get_now();
    const double wait = std::min((*turn)(), BrowserLoopLongestWait);
    if (!LoopTurn()) return; // the turn ended the loop
    const double waitMilliseconds = std::isnan(wait) ? 0 : wait * 1000.0;
    if (waitMilliseconds < 1.5) {
        emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    } else {
        // The browser's timer counts from the start of this turn.
        const double elapsed = emscripten_get_now() - started;
        emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, static_cast<int>(elapsed + waitMilliseconds));
    }
}

} // namespace

void RunInBrowser(std::function<double()> turn) {
    LoopTurn() = std::make_unique<std::function<double()>>(std::move(turn));
    // Not a simulated endless loop: main returns as usual, and the turns follow.
    emscripten_set_main_loop(OneTurn, 0, false);
    emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
}

void EndBrowserRun(int exitCode) {
    emscripten_cancel_main_loop();
    // The turn may be the caller: it is destroyed once the page has run on.
    static std::unique_ptr<std::function<double()>> ended;
    ended = std::move(LoopTurn());
    TellPageProgramEnded(exitCode);
}

} // namespace tw
