#pragma once
// How the game's window stands, as a player would want it kept from one run to the next.

#include <cstdint>

namespace tw {

struct TWindowState {
    bool FullScreen = false; // full screen, or as near to it as the desktop allows
    // The window's size when it is not full screen, in the desktop's units (points on a
    // high-density Wayland desktop, pixels elsewhere).
    int32_t Width = 0;
    int32_t Height = 0;

    bool operator==(const TWindowState&) const = default;
};

} // namespace tw
