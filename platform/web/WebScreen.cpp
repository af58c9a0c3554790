/*
 * Starts SDL's video once, makes the canvas window on the first device asked for, and pairs each
 * device with a new canvas presenter of the mode's size. The destructor tears these down in
 * reverse order: presenter, then window, then video.
 */
#include "platform/web/WebScreen.h"

#include "platform/raster/RasterDevice.h"
#include "platform/web/CanvasPresenter.h"

#include <SDL.h>
#include <string>

namespace tw {

TWebScreen::TWebScreen() = default;

TWebScreen::~TWebScreen() {
    presenter_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool TWebScreen::Open(std::string& whyNot) {
    // A second Open does nothing, so SDL_InitSubSystem runs once and the destructor's single
    // SDL_QuitSubSystem balances it.
    if (videoStarted_) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = std::string("Could not start the video system: ") + SDL_GetError();
        return false;
    }
    videoStarted_ = true;
    return true;
}

std::unique_ptr<IRenderDevice> TWebScreen::CreateDevice(const TDisplayMode& mode, std::string& whyNot) {
    if (!Open(whyNot)) return nullptr;
    if (!window_) {
        // The canvas keeps the picture's own size in pixels; the page's style sheet scales it.
        window_ = SDL_CreateWindow("Tarnwing", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, mode.Width,
                                   mode.Height, 0);
        if (!window_) {
            whyNot = std::string("Could not use the page's canvas: ") + SDL_GetError();
            return nullptr;
        }
    }
    // The window is kept across calls but the presenter is replaced each time; the device gets
    // only a raw pointer to the presenter, which this object owns.
    presenter_ = std::make_unique<TCanvasPresenter>(mode.Width, mode.Height);
    return std::make_unique<TRasterDevice>(mode.Width, mode.Height, presenter_.get());
}

void TWebScreen::ShowCursor(bool show) {
    if (videoStarted_) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

} // namespace tw
