/*
 * Runs the SDL event loop. Pump drains pending events to the listeners, then asks the idle handler
 * how long to sleep. Turn adds that sleep, and Run repeats Turn until Quit sets quitRequested_.
 * The events subsystem is released at destruction only if the constructor started it.
 */
#include "platform/sdl/SdlEventLoop.h"

#include <SDL.h>
#include <algorithm>
#include <climits>
#include <cmath>

namespace tw {

TSdlEventLoop::TSdlEventLoop() : eventsStarted_(SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) {}

TSdlEventLoop::~TSdlEventLoop() {
    if (eventsStarted_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TSdlEventLoop::TListenerId TSdlEventLoop::AddListener(TListener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
}

void TSdlEventLoop::RemoveListener(TListenerId id) {
    std::erase_if(listeners_, [id](const TEntry& e) { return e.Id == id; });
}

void TSdlEventLoop::Dispatch(const SDL_Event& event) {
    // A listener may add or remove listeners while it runs; the ones present now are called.
    const std::vector<TEntry> current = listeners_;
    for (const TEntry& entry : current)
        entry.Listener(event);
    if (event.type == SDL_QUIT) {
        if (onQuit_) {
            onQuit_();
        } else {
            Quit();
        }
    }
}

void TSdlEventLoop::Wait(double seconds) {
    if (!(seconds > 0)) return;
    SDL_Event event;
    int got = 0;
    // A wait that is infinite, or too long to fit an int of milliseconds, blocks until any event
    // arrives.
    if (std::isinf(seconds) || seconds * 1000.0 >= INT_MAX) {
        got = SDL_WaitEvent(&event);
    } else {
        const int milliseconds = static_cast<int>(std::floor(seconds * 1000.0));
        // A wait under one millisecond, say 0.0004 s, floors to 0 and returns at once.
        if (milliseconds <= 0) return;
        got = SDL_WaitEventTimeout(&event, milliseconds);
    }
    if (got) Dispatch(event);
}

double TSdlEventLoop::Pump() {
    SDL_Event event;
    // A Quit from a listener stops the draining and leaves later events queued for the next turn.
    while (!quitRequested_ && SDL_PollEvent(&event))
        Dispatch(event);
    if (quitRequested_) return 0;
    return idle_ ? idle_() : INFINITY;
}

double TSdlEventLoop::Turn() {
    const double wait = Pump();
    if (!quitRequested_) Wait(wait);
    return wait;
}

void TSdlEventLoop::Run() {
    quitRequested_ = false;
    running_ = true;
    while (!quitRequested_)
        Turn();
    running_ = false;
}

} // namespace tw
