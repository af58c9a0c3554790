#include "platform/sdl/window/SdlNativeWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <vector>

#if TW_WITH_X11 && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#define TW_ASK_X11 1
#endif

namespace tw {

#if TW_ASK_X11

namespace {

struct TX11Window {
    Display* XDisplay = nullptr;
    Window XWindow = 0;
};

std::optional<TX11Window> X11WindowOf(SDL_Window* window) {
    if (!window) return std::nullopt;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return TX11Window{info.info.x11.display, info.info.x11.window};
}

// A window manager that has gone away may leave its window's id on the root window; asking
// about that window is an X error, which must not end the game.
bool xErrorCaught = false;
int CatchXError(Display*, XErrorEvent*) {
    xErrorCaught = true;
    return 0;
}

// The values of a property that holds a list of window ids or atoms (both 32-bit items).
std::optional<std::vector<unsigned long>> ListProperty(Display* display, Window window, const char* name,
                                                       Atom type) {
    const Atom property = XInternAtom(display, name, True);
    if (property == None) return std::nullopt;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    XSync(display, False);
    xErrorCaught = false;
    int (*previous)(Display*, XErrorEvent*) = XSetErrorHandler(CatchXError);
    const int status = XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType,
                                          &format, &count, &left, &data);
    XSync(display, False);
    XSetErrorHandler(previous);
    std::optional<std::vector<unsigned long>> values;
    if (status == Success && !xErrorCaught && actualType == type && format == 32 && data) {
        const auto* items = reinterpret_cast<const unsigned long*>(data); // Xlib hands 32-bit items as longs
        values.emplace(items, items + count);
    }
    if (data) XFree(data);
    return values;
}

} // namespace

std::optional<TNativeSize> NativeWindowSize(SDL_Window* window) {
    const auto x11 = X11WindowOf(window);
    if (!x11) return std::nullopt;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x11->XDisplay, x11->XWindow, &attributes)) return std::nullopt;
    return TNativeSize{attributes.width, attributes.height};
}

// A window manager that follows the desktop conventions names its own window on the root window
// and on that window itself, and lists the window states it offers.
bool DesktopOffersFullScreen(SDL_Window* window) {
    const auto x11 = X11WindowOf(window);
    if (!x11) return true;
    Display* display = x11->XDisplay;
    const Window root = DefaultRootWindow(display);
    const auto manager = ListProperty(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (!manager || manager->empty()) return false;
    const auto itself = ListProperty(display, manager->front(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (!itself || itself->empty() || itself->front() != manager->front()) return false;
    const auto offered = ListProperty(display, root, "_NET_SUPPORTED", XA_ATOM);
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    if (!offered || fullScreen == None) return false;
    for (const unsigned long atom : *offered)
        if (atom == fullScreen) return true;
    return false;
}

#else

std::optional<TNativeSize> NativeWindowSize(SDL_Window*) {
    return std::nullopt;
}
bool DesktopOffersFullScreen(SDL_Window*) {
    return true;
}

#endif

} // namespace tw
