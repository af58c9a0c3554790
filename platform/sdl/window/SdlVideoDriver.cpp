#include "platform/sdl/window/SdlVideoDriver.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#if TW_WITH_WAYLAND
#include <wayland-client.h>
#endif

namespace tw {

namespace {

bool NamesWayland(const std::string& drivers) {
    size_t start = 0;
    while (start <= drivers.size()) {
        const size_t end = std::min(drivers.find(',', start), drivers.size());
        if (drivers.compare(start, end - start, "wayland") == 0) return true;
        start = end + 1;
    }
    return false;
}

const char* NoSeat = "the Wayland desktop offers no seat (no keyboard, pointer or touch screen) to play with";

#if TW_WITH_WAYLAND

void NoteGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    if (std::strcmp(interface, wl_seat_interface.name) == 0) *static_cast<bool*>(data) = true;
}
void ForgetGlobal(void*, wl_registry*, uint32_t) {}
const wl_registry_listener GlobalListener = {NoteGlobal, ForgetGlobal};

// Connects to the session's compositor and reads the list of what it offers. Without a runtime
// folder there is no compositor to find (and the Wayland library would complain of it).
std::optional<bool> CompositorHasSeat() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if ((!runtime || !*runtime) && !(name && name[0] == '/')) return std::nullopt;
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return std::nullopt;
    bool seat = false;
    wl_registry* registry = wl_display_get_registry(display);
    std::optional<bool> answer;
    if (registry) {
        wl_registry_add_listener(registry, &GlobalListener, &seat);
        if (wl_display_roundtrip(display) >= 0) answer = seat;
        wl_registry_destroy(registry);
    }
    wl_display_disconnect(display);
    return answer;
}

#else

std::optional<bool> CompositorHasSeat() {
    return std::nullopt;
}

#endif

} // namespace

TVideoDriverChoice ChooseVideoDrivers(const TDesktopSession& session) {
    if (session.ForcedDrivers) {
        // The player's choice (SDL reads it itself), unless it leads to a compositor SDL cannot
        // run on.
        if (NamesWayland(*session.ForcedDrivers) && session.WaylandSeat == false) return {"", NoSeat};
        return {};
    }
    // With no X display SDL tries Wayland on its own, seat or not.
    const bool waylandTried = session.WaylandSession || !session.X11Display;
    if (!waylandTried || !session.WaylandSeat.has_value()) return {};
    if (*session.WaylandSeat) return {session.WaylandSession ? "wayland,x11" : "", ""};
    if (session.X11Display) return {"x11", ""};
    return {"", NoSeat};
}

TDesktopSession ThisDesktopSession() {
    TDesktopSession session;
    const char* forced = std::getenv("SDL_VIDEODRIVER");
    if (forced && *forced) session.ForcedDrivers = forced;
    const char* waylandDisplay = std::getenv("WAYLAND_DISPLAY");
    const char* sessionType = std::getenv("XDG_SESSION_TYPE");
    session.WaylandSession =
        (waylandDisplay && *waylandDisplay) || (sessionType && std::strcmp(sessionType, "wayland") == 0);
    const char* x11Display = std::getenv("DISPLAY");
    session.X11Display = x11Display && *x11Display;
    const bool waylandTried = session.ForcedDrivers ? NamesWayland(*session.ForcedDrivers)
                                                    : session.WaylandSession || !session.X11Display;
    if (waylandTried) session.WaylandSeat = CompositorHasSeat();
    return session;
}

} // namespace tw
