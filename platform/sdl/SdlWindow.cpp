/*
 * Starts SDL's video once, opens one resizable high-density window and gives each device a
 * software rasterizer that draws through a presenter bound to that window. CreateDevice runs Open,
 * then PrepareWindow, then replaces the presenter, so a window always exists before a renderer is
 * made on it. The size the window has when not full screen is kept in
 * windowedWidth_/windowedHeight_, so leaving full screen can restore it. The destructor undoes
 * setup in reverse: presenter, window, message box handler, video subsystem.
 */
#include "platform/sdl/SdlWindow.h"

#include "platform/raster/RasterDevice.h"
#include "platform/sdl/SdlMessageBox.h"
#include "platform/sdl/SdlPresenter.h"

#include <SDL.h>
#include <algorithm>
#include <string>

namespace tw {

TSdlWindow::TSdlWindow(TSdlWindowOptions options) : options_(std::move(options)) {}

TSdlWindow::~TSdlWindow() {
    // The presenter's renderer is made on this window, so it goes before the window does.
    presenter_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) {
        SetMessageBoxHandler(std::move(previousMessageBoxes_)); // no display to show boxes on any more
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool TSdlWindow::Open(std::string& whyNot) {
    // Calling again after success does nothing; a failed call leaves videoStarted_ false, so it
    // can be tried again.
    if (videoStarted_) return true;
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
    // The handler in place before is kept, so the destructor can put it back.
    previousMessageBoxes_ = SetMessageBoxHandler(ShowSdlMessageBox);
    return true;
}

bool TSdlWindow::PrepareWindow(const TDisplayMode& mode, std::string& whyNot) {
    const bool fullScreen = mode.FullScreen && !options_.Windowed;
    const int scale = std::max(options_.Scale, 1);
    // For example, a 320x200 mode with Scale 3 and no saved Width gives 960x600; a Scale of 0 or
    // less counts as 1.
    const int width = options_.Width > 0 ? options_.Width : mode.Width * scale;
    const int height = options_.Height > 0 ? options_.Height : mode.Height * scale;
    if (!window_) {
        // High density: the renderer draws into the window's real pixels, not its points.
        const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        window_ = SDL_CreateWindow(options_.Caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, flags);
        if (!window_) {
            whyNot = std::string("Could not open the game window: ") + SDL_GetError();
            return false;
        }
        // Half the picture, for example 160x100 for 320x200.
        SDL_SetWindowMinimumSize(window_, mode.Width / 2, mode.Height / 2);
        // Kept even when the window opens full screen, so that leaving full screen has a size to
        // go back to.
        windowedWidth_ = width;
        windowedHeight_ = height;
        return true;
    }
    // Only the full screen state and size change; the window is not made again.
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen) SDL_SetWindowSize(window_, width, height);
    return true;
}

bool TSdlWindow::FullScreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void TSdlWindow::WindowedSize(int32_t& width, int32_t& height) const {
    width = windowedWidth_;
    height = windowedHeight_;
    // While full screen, the saved size is returned instead of the screen-sized one SDL reports.
    if (window_ && !FullScreen()) SDL_GetWindowSize(window_, &width, &height);
}

void TSdlWindow::ToggleFullScreen() {
    if (!window_) return;
    if (FullScreen()) {
        SDL_SetWindowFullscreen(window_, 0);
        // Back at the size the player left the window at (or the size it opened with).
        if (windowedWidth_ > 0) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    } else {
        // Read before switching, as afterwards SDL reports the desktop's size.
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

std::unique_ptr<IRenderDevice> TSdlWindow::CreateDevice(const TDisplayMode& mode, std::string& whyNot) {
    if (!Open(whyNot) || !PrepareWindow(mode, whyNot)) return nullptr;
    presenter_.reset(); // one renderer per window at a time
    presenter_ = TSdlPresenter::Create(window_, mode.Width, mode.Height, mode.VSync, whyNot);
    if (!presenter_) return nullptr;
    // The device borrows presenter_, which lives until the next CreateDevice or the window's end.
    return std::make_unique<TRasterDevice>(mode.Width, mode.Height, presenter_.get());
}

void TSdlWindow::ShowCursor(bool show) {
    // Does nothing before Open has succeeded.
    if (videoStarted_) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

} // namespace tw
