#pragma once
// SDL's events for the form, on a desktop and in a browser alike: keys, typed characters,
// window messages and the pads' buttons reach it through TFormEvents (so that a recording sees
// each of them, in order), and leaving the window pauses a running game as Escape would (in a
// browser hiding it too, as a browser does with a page in another tab). What belongs to the place the game
// runs in (the desktop's full-screen and screenshot keys, its window's size) is the caller's,
// looked at before an event comes here.

#include "game/replay/FormEvents.h"
#include "platform/sdl/SdlPadEvents.h"

#include <SDL2/SDL_events.h>

namespace tw {

class TSdlFormEvents {
public:
    enum class TWhenHidden : bool { Runs, Pauses };

    // Opens the pads that are plugged in.
    explicit TSdlFormEvents(TFormEvents& events, TWhenHidden hidden = TWhenHidden::Runs)
        : events_(events), hidden_(hidden) {}

    void Handle(const SDL_Event& event);

private:
    TFormEvents& events_;
    TWhenHidden hidden_;
    TSdlPadEvents pads_;
};

} // namespace tw
