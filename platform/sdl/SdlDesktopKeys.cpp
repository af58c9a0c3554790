/*
 * Picks the desktop keys out of SDL key-down events by physical key, and turns their auto-repeats
 * into Held.
 */
#include "platform/sdl/SdlDesktopKeys.h"

namespace tw {

namespace {

TDesktopKey DesktopKeyOf(const SDL_Keysym& key) {
    switch (key.scancode) {
    case SDL_SCANCODE_F11:
        return TDesktopKey::ToggleFullScreen;
    case SDL_SCANCODE_F12:
        return TDesktopKey::Screenshot;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        // Enter counts only with either Alt key held; plain Enter stays the form's.
        return key.mod & KMOD_ALT ? TDesktopKey::ToggleFullScreen : TDesktopKey::None;
    default:
        return TDesktopKey::None;
    }
}

} // namespace

TDesktopKey SdlDesktopKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN) return TDesktopKey::None;
    const TDesktopKey key = DesktopKeyOf(event.key.keysym);
    // Repeats of other keys stay None and go to the form.
    if (key != TDesktopKey::None && event.key.repeat) return TDesktopKey::Held;
    return key;
}

} // namespace tw
