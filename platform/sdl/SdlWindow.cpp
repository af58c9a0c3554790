#include "platform/sdl/SdlWindow.h"

#include "platform/raster/RasterDevice.h"
#include "platform/sdl/SdlMessageBox.h"
#include "platform/sdl/SdlPresenter.h"

#include <SDL.h>
#include <string>

namespace tw {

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

bool TSdlWindow::PrepareWindow(const TDisplayMode& mode, std::string& whyNot) {
    const bool fullScreen = mode.FullScreen && !options_.Windowed;
    if (!window_) {
        const Uint32 flags = SDL_WINDOW_RESIZABLE | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        window_ = SDL_CreateWindow(options_.Caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   mode.Width, mode.Height, flags);
        if (!window_) {
            whyNot = std::string("Could not open the game window: ") + SDL_GetError();
            return false;
        }
        return true;
    }
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen) SDL_SetWindowSize(window_, mode.Width, mode.Height);
    return true;
}

std::unique_ptr<IRenderDevice> TSdlWindow::CreateDevice(const TDisplayMode& mode, std::string& whyNot) {
    if (!Open(whyNot) || !PrepareWindow(mode, whyNot)) return nullptr;
    presenter_.reset(); // one renderer per window at a time
    presenter_ = TSdlPresenter::Create(window_, mode.Width, mode.Height, mode.VSync, whyNot);
    if (!presenter_) return nullptr;
    return std::make_unique<TRasterDevice>(mode.Width, mode.Height, presenter_.get());
}

void TSdlWindow::ShowCursor(bool show) {
    if (videoStarted_) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

} // namespace tw
