/*
 * Drives TSdlEventLoop through SDL's own queue. Events are pushed with SDL_PushEvent, then Run
 * hands each one to every listener and calls the idle handler. The idle handler's return value
 * sets how long Run waits: 0.0 means at once, and INFINITY means until the next event. The tests
 * fix the order: all queued events reach the listeners, in the order they were added, before the
 * idle handler runs. They also show that a quit event ends the loop unless a quit handler takes
 * it.
 */
#include "platform/sdl/SdlEventLoop.h"

#include <SDL.h>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace tw {
namespace {

void PushUser(int code) {
    SDL_Event event = {};
    event.type = SDL_USEREVENT;
    event.user.code = code;
    SDL_PushEvent(&event);
}

// "a1" for listener a and event 1.
std::string Seen(char listener, int code) {
    std::string text(1, listener);
    text += std::to_string(code);
    return text;
}

void PushQuit() {
    SDL_Event event = {};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

TEST(SdlEventLoop, ListenersSeeEveryEventBeforeTheIdleHandlerRuns) {
    TSdlEventLoop loop;
    std::vector<std::string> log;
    loop.AddListener([&](const SDL_Event& e) {
        if (e.type == SDL_USEREVENT) log.push_back(Seen('a', e.user.code));
    });
    // RemoveListener takes the handle AddListener returned. No "removed" appears in the log, so a
    // listener removed before Run sees nothing.
    const auto removed = loop.AddListener([&](const SDL_Event&) { log.push_back("removed"); });
    loop.AddListener([&](const SDL_Event& e) {
        if (e.type == SDL_USEREVENT) log.push_back(Seen('b', e.user.code));
    });
    loop.RemoveListener(removed);
    int idleCalls = 0;
    loop.SetIdleHandler([&] {
        log.push_back("idle");
        // Event 3 is pushed during the first idle turn. It is handled before the second idle call,
        // which puts "a3" and "b3" between the first two "idle" entries.
        if (++idleCalls == 1) PushUser(3); // handled in the next turn
        // Quit called from the idle handler ends Run before another turn, so the third "idle" is
        // the last entry.
        if (idleCalls == 3) loop.Quit();
        return 0.0; // call again at once
    });
    PushUser(1);
    PushUser(2);
    loop.Run();
    const std::vector<std::string> expected = {"a1", "b1", "a2", "b2", "idle", "a3", "b3", "idle", "idle"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(loop.Running());
}

TEST(SdlEventLoop, ClosingTheWindowEndsTheLoopUnlessAQuitHandlerTakesIt) {
    {
        TSdlEventLoop loop;
        loop.SetIdleHandler([] { return 0.0; });
        PushQuit();
        loop.Run(); // ends by itself
    }
    {
        TSdlEventLoop loop;
        int asked = 0;
        // With a quit handler set, the quit event goes to it instead of ending the loop. The loop
        // runs on until the idle handler's second turn calls Quit.
        loop.SetQuitHandler([&] { ++asked; });
        int turns = 0;
        loop.SetIdleHandler([&] {
            if (++turns == 2) loop.Quit();
            return 0.0;
        });
        PushQuit();
        loop.Run();
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(turns, 2); // the handler chose to go on
    }
}

TEST(SdlEventLoop, AWaitWithNothingToDoEndsWithTheNextEvent) {
    TSdlEventLoop loop;
    std::vector<int> seen;
    loop.AddListener([&](const SDL_Event& e) {
        if (e.type != SDL_USEREVENT) return;
        seen.push_back(e.user.code);
        loop.Quit();
    });
    int idleCalls = 0;
    loop.SetIdleHandler([&] {
        ++idleCalls;
        // INFINITY makes Run block until an event arrives. The listener quits on event 7, so
        // exactly one idle call shows the wait did not spin.
        return INFINITY;
    });
    // The event comes from another thread after 30 ms, so Run should already be waiting when it
    // lands. SDL_PushEvent may be called from any thread.
    std::thread later([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        PushUser(7);
    });
    loop.Run();
    later.join();
    EXPECT_EQ(seen, std::vector<int>{7});
    EXPECT_EQ(idleCalls, 1);
}

} // namespace
} // namespace tw
