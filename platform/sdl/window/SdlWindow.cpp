#include "platform/sdl/window/SdlWindow.h"

#include "platform/raster/RasterDevice.h"
#include "platform/sdl/SdlMessageBox.h"
#include "platform/sdl/window/SdlNativeWindow.h"
#include "platform/sdl/SdlPresenter.h"
#include "platform/sdl/window/SdlVideoDriver.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tw {

namespace {

// How long a window manager gets to make the window full screen before the game takes it as
// refused. Openbox on a virtual display takes a few milliseconds; one that animates the change
// takes longer.
constexpr Uint32 FullScreenPatienceMs = 1000;

// Half the picture is the smallest window that still shows it legibly.
constexpr int MinimumShare = 2;

SDL_Rect ScreenOf(SDL_Window* window) {
    SDL_Rect bounds{0, 0, 0, 0};
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    if (SDL_GetDisplayBounds(display, &bounds) != 0) bounds = {0, 0, 0, 0};
    return bounds;
}

} // namespace

TSdlWindow::TSdlWindow(TSdlWindowOptions options) : options_(std::move(options)) {}

TSdlWindow::~TSdlWindow() {
    presenter_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) {
        SetMessageBoxHandler(std::move(previousMessageBoxes_)); // no display to show boxes on any more
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool TSdlWindow::Open(std::string& whyNot) {
    if (videoStarted_) return true;
    const TVideoDriverChoice drivers = ChooseVideoDrivers(ThisDesktopSession());
    if (!drivers.WhyNot.empty()) {
        whyNot = "Could not start the video system: " + drivers.WhyNot;
        return false;
    }
    if (!drivers.Drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.Drivers.c_str());
#ifdef TW_APP_ID
    // A Wayland desktop finds the game's launcher, and so its icon and name, by this id.
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", TW_APP_ID, 0);
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = std::string("Could not start the video system: ") + SDL_GetError();
        return false;
    }
    // SDL falls back to drivers that draw nowhere when there is no display; only someone who
    // asked for one of those by name gets it.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        whyNot = "Could not start the video system: no display was found";
        return false;
    }
    videoStarted_ = true;
    previousMessageBoxes_ = SetMessageBoxHandler(ShowSdlMessageBox);
    return true;
}

bool TSdlWindow::CreateWindow(const TDisplayMode& mode, bool fullScreen, std::string& whyNot) {
    const int scale = std::max(options_.Scale, 1);
    const bool sized = options_.Width > 0 || options_.Height > 0;
    int width = options_.Width > 0 ? options_.Width : mode.Width * scale;
    int height = options_.Height > 0 ? options_.Height : mode.Height * scale;
    const int minimumWidth = mode.Width / MinimumShare, minimumHeight = mode.Height / MinimumShare;
    // A size from elsewhere (the player's last window, on another screen perhaps) is brought
    // within the screen the window opens on.
    SDL_Rect screen{0, 0, 0, 0};
    if (sized && SDL_GetDisplayBounds(0, &screen) == 0 && screen.w > 0 && screen.h > 0) {
        width = std::clamp(width, minimumWidth, std::max(screen.w, minimumWidth));
        height = std::clamp(height, minimumHeight, std::max(screen.h, minimumHeight));
    }
    // High density: the renderer draws into the window's real pixels, not its points. The window
    // shows once it is as it should be, so that a desktop never shows it otherwise.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                         (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(options_.Caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width, height, flags);
    if (!window_) {
        whyNot = std::string("Could not open the game window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, minimumWidth, minimumHeight);
    windowX_ = windowY_ = SDL_WINDOWPOS_CENTERED;
    windowWidth_ = width;
    windowHeight_ = height;
    shown_ = fullScreen ? TShown::FullScreen : TShown::Window;
    return true;
}

void TSdlWindow::ShowWindow() {
    desktopOffersFullScreen_ = DesktopOffersFullScreen(window_);
    if (shown_ == TShown::FullScreen && !desktopOffersFullScreen_) ShowScreenSizedWindow();
    SDL_ShowWindow(window_);
    // Placed once more when shown, as a desktop may place a new window its own way.
    if (shown_ == TShown::ScreenSizedWindow || (shown_ == TShown::FullScreen && !FullScreenGranted()))
        ShowScreenSizedWindow();
    BelieveNativeSize();
    told_ = State();
}

bool TSdlWindow::FullScreen() const {
    return window_ && shown_ != TShown::Window;
}

void TSdlWindow::WindowedSize(int32_t& width, int32_t& height) const {
    width = windowWidth_;
    height = windowHeight_;
    if (window_ && !FullScreen()) SDL_GetWindowSize(window_, &width, &height);
}

TWindowState TSdlWindow::State() const {
    TWindowState state{FullScreen(), 0, 0};
    WindowedSize(state.Width, state.Height);
    return state;
}

void TSdlWindow::ToggleFullScreen() {
    if (!window_) return;
    if (FullScreen()) {
        LeaveFullScreen();
    } else {
        EnterFullScreen();
    }
    TellState();
}

void TSdlWindow::EnterFullScreen() {
    SDL_GetWindowPosition(window_, &windowX_, &windowY_);
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    shown_ = TShown::FullScreen;
    desktopOffersFullScreen_ = DesktopOffersFullScreen(window_); // a window manager may have come or gone
    if (!desktopOffersFullScreen_ || SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0 ||
        !FullScreenGranted())
        ShowScreenSizedWindow();
    BelieveNativeSize();
}

void TSdlWindow::LeaveFullScreen() {
    if (shown_ == TShown::FullScreen) SDL_SetWindowFullscreen(window_, 0);
    if (shown_ == TShown::ScreenSizedWindow) SDL_SetWindowBordered(window_, SDL_TRUE);
    shown_ = TShown::Window;
    // Back at the place and size the player left the window at (or the size it opened with).
    SDL_SetWindowSize(window_, windowWidth_, windowHeight_);
    SDL_SetWindowPosition(window_, windowX_, windowY_);
    BelieveNativeSize();
}

// Granted once the window really is as large as SDL takes it to be. SDL waits a moment for the
// window manager itself; a slow one gets a little longer.
bool TSdlWindow::FullScreenGranted() const {
    const Uint32 start = SDL_GetTicks();
    for (;;) {
        const auto native = NativeWindowSize(window_);
        if (!native) return true; // the desktop's answer is SDL's
        int width = 0, height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        if (*native == TNativeSize{width, height}) return true;
        if (SDL_GetTicks() - start >= FullScreenPatienceMs) return false;
        SDL_Delay(10);
    }
}

// Full screen without the desktop's help: a window without borders over the whole screen. On a
// desktop that will not have that either, the window stays as the desktop makes it.
void TSdlWindow::ShowScreenSizedWindow() {
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) SDL_SetWindowFullscreen(window_, 0);
    shown_ = TShown::ScreenSizedWindow;
    const SDL_Rect screen = ScreenOf(window_);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    if (screen.w > 0 && screen.h > 0) {
        SDL_SetWindowSize(window_, screen.w, screen.h);
        SDL_SetWindowPosition(window_, screen.x, screen.y);
    }
    SDL_RaiseWindow(window_);
    if (!toldNoFullScreen_) {
        toldNoFullScreen_ = true;
        std::fprintf(stderr,
                     "%s: the desktop does not make the window full screen; the game shows in a "
                     "window as large as the screen instead.\n",
                     options_.Caption.c_str());
    }
}

// SDL may still hold the size it asked for when the desktop gave another (with no window manager
// to answer, no answer comes): it is told the real one, which keeps the picture inside the
// window.
void TSdlWindow::BelieveNativeSize() {
    if (!window_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN)) return;
    const auto native = NativeWindowSize(window_);
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (native && *native != TNativeSize{width, height})
        SDL_SetWindowSize(window_, native->Width, native->Height);
}

void TSdlWindow::RememberWindowSize() {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if (shown_ != TShown::Window || (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))) return;
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
}

void TSdlWindow::TellState() {
    const TWindowState now = State();
    if (now == told_) return;
    told_ = now;
    if (onState_) onState_(now);
}

void TSdlWindow::HandleEvent(const SDL_Event& event) {
    if (!window_) return;
    if (event.type == SDL_DISPLAYEVENT) {
        // A screen came, went or turned: a screen-sized window follows the screen's new size.
        if (shown_ == TShown::ScreenSizedWindow) ShowScreenSizedWindow();
        BelieveNativeSize();
        return;
    }
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(window_)) return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        // The desktop may also have ended full screen on its own (a window manager's key).
        if (shown_ == TShown::FullScreen && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN))
            shown_ = TShown::Window;
        // Where a window manager answers, SDL hears its answers; a size asked for now could
        // fight a player's drag.
        if (!desktopOffersFullScreen_) BelieveNativeSize();
        RememberWindowSize();
        TellState();
        break;
    default:
        break;
    }
}

std::unique_ptr<IRenderDevice> TSdlWindow::CreateDevice(const TDisplayMode& mode, std::string& whyNot) {
    const bool fullScreen = mode.FullScreen && !options_.Windowed;
    if (!Open(whyNot) || (!window_ && !CreateWindow(mode, fullScreen, whyNot))) return nullptr;
    presenter_.reset(); // one renderer per window at a time
    // SDL may make the window anew for a renderer: it is placed and shown after.
    presenter_ = TSdlPresenter::Create(window_, mode.Width, mode.Height, mode.VSync, whyNot);
    if (!presenter_) return nullptr;
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN) {
        ShowWindow();
    } else if (fullScreen != FullScreen()) {
        ToggleFullScreen();
    }
    return std::make_unique<TRasterDevice>(mode.Width, mode.Height, presenter_.get());
}

void TSdlWindow::ShowCursor(bool show) {
    if (videoStarted_) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

} // namespace tw
