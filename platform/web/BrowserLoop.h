#pragma once
// The program's loop in a browser, which must never block: the browser calls the turn, the
// turn says how long it may be before the next one, and the browser's event loop runs in
// between (drawing the page, delivering keys, playing sound). A turn due within a
// millisecond or two is called back without the browser's timer, whose waits are coarse.

#include <functional>

namespace tw {

// The longest pause between two turns, whatever a turn asks for: key events and the sound's
// queues are looked after in the turns.
inline constexpr double BrowserLoopLongestWait = 0.02;

// Calls `turn` from the browser's event loop until StopBrowserLoop. `turn` returns the seconds
// it may wait before it runs again (0 or less: as soon as possible). Returns at once; the
// caller's stack is gone by the time the first turn runs, so what the turn uses must live
// elsewhere (the turn owns it, or it is kept for the rest of the page's life).
void RunInBrowser(std::function<double()> turn);

// Ends the loop after the running turn and tells the page the program's exit code (the
// page's Module.onProgramEnd(code), when it has one).
void EndBrowserRun(int exitCode);

} // namespace tw
