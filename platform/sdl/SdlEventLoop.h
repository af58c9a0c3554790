#pragma once
// The program's one loop: SDL events go to every listener registered for them; between
// events the idle handler runs and says how long the loop may sleep before it runs again.

#include <SDL_events.h>
#include <functional>
#include <vector>

namespace tw {

class TSdlEventLoop {
public:
    using TListener = std::function<void(const SDL_Event&)>;
    using TListenerId = int;

    TSdlEventLoop();
    ~TSdlEventLoop();
    TSdlEventLoop(const TSdlEventLoop&) = delete;
    TSdlEventLoop& operator=(const TSdlEventLoop&) = delete;

    // Listeners see every event, in the order they were added.
    TListenerId AddListener(TListener listener);
    void RemoveListener(TListenerId id);

    // Returns how many seconds the loop may wait for an event before calling it again: 0 or
    // less, at once; infinity, not until an event arrives. Waits are whole milliseconds,
    // rounded down.
    void SetIdleHandler(std::function<double()> handler) { idle_ = std::move(handler); }
    // Runs on SDL_QUIT (closing the window), after the listeners; without one the loop ends.
    void SetQuitHandler(std::function<void()> handler) { onQuit_ = std::move(handler); }

    // Dispatches events and runs the idle handler until Quit is called.
    void Run();
    void Quit() { quitRequested_ = true; }
    bool Running() const { return running_; }

    // One turn of the loop: every pending event, then the idle handler, then the wait it asks
    // for (an event ends the wait early). Returns the seconds the idle handler asked for.
    double Turn();
    // The same turn without the wait, for a loop that the caller schedules itself (the
    // browser's, which must never block). Returns the seconds the idle handler asked for.
    double Pump();

private:
    void Dispatch(const SDL_Event& event);
    void Wait(double seconds);

    struct TEntry {
        TListenerId Id;
        TListener Listener;
    };
    std::vector<TEntry> listeners_;
    TListenerId nextId_ = 1;
    std::function<double()> idle_;
    std::function<void()> onQuit_;
    bool running_ = false;
    bool quitRequested_ = false;
    bool eventsStarted_ = false;
};

} // namespace tw
