#pragma once
// What the windowing system itself says about the game's window, where SDL may go by what it
// asked for rather than by what happened. On X11 full screen is the window manager's to grant:
// without one (a kiosk, a bare X server) or with one that refuses, SDL still takes the window
// to be as large as the screen. Elsewhere (Wayland, where the game sizes its own buffers) SDL's
// word is the truth and these have nothing to add.

#include <cstdint>
#include <optional>

struct SDL_Window;

namespace tw {

struct TNativeSize {
    int32_t Width = 0;
    int32_t Height = 0;

    bool operator==(const TNativeSize&) const = default;
};

// The window's size as the X server has it, in the units of SDL_GetWindowSize; nothing where
// SDL's own size is the truth.
std::optional<TNativeSize> NativeWindowSize(SDL_Window* window);

// False when the desktop is known not to make windows full screen: an X display without a
// window manager, or whose window manager does not offer full screen.
bool DesktopOffersFullScreen(SDL_Window* window);

} // namespace tw
