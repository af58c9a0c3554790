#pragma once
// The keys that belong to the desktop rather than to the game: Alt+Enter and F11 switch between
// full screen and a window, F12 takes a screenshot. They are taken before the form sees any
// key, so they never count as the key that turns a menu page or ends a pause.

#include <SDL2/SDL_events.h>
#include <cstdint>

namespace tw {

enum class TDesktopKey : uint8_t {
    None,             // not a desktop key: the form's
    Held,             // a desktop key repeating while held: swallowed, nothing to do
    ToggleFullScreen, // Alt+Enter, F11
    Screenshot,       // F12
};

TDesktopKey SdlDesktopKey(const SDL_Event& event);

} // namespace tw
