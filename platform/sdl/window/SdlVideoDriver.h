#pragma once
// Which of SDL's video drivers the game asks for. On a Wayland desktop the game talks to the
// compositor itself (SDL's Wayland driver, X11 through XWayland behind it); elsewhere SDL
// chooses, which means X11. SDL_VIDEODRIVER, when set, decides, as with any SDL program.
// SDL 2.26 crashes on a Wayland compositor that offers no seat (no keyboard, pointer or touch),
// so such a compositor is passed over, or the video system is not started at all.

#include <optional>
#include <string>

namespace tw {

// What the game knows of the desktop before it starts SDL's video.
struct TDesktopSession {
    std::optional<std::string> ForcedDrivers; // SDL_VIDEODRIVER
    bool WaylandSession = false;              // WAYLAND_DISPLAY or XDG_SESSION_TYPE say so
    bool X11Display = false;                  // DISPLAY is set
    // Whether the Wayland compositor offers a seat; nothing when none could be reached.
    std::optional<bool> WaylandSeat;
};

struct TVideoDriverChoice {
    std::string Drivers; // SDL's video driver hint; empty: SDL's own choice or SDL_VIDEODRIVER's
    std::string WhyNot;  // set when the video system must not be started
};

TVideoDriverChoice ChooseVideoDrivers(const TDesktopSession& session);

// The session of this process: its environment, and the compositor asked whether it has a seat
// (only when the choice depends on it).
TDesktopSession ThisDesktopSession();

} // namespace tw
