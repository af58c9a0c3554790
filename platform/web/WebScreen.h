#pragma once
// The page's canvas as the screen's graphics system. Opening it starts SDL's video, whose
// browser port makes the canvas SDL's one window and turns the page's key, focus and
// visibility events into SDL events; each device it makes is a software rasterizer whose frames
// are put on the canvas (TCanvasPresenter). Full screen and screenshots are the page's: the
// browser allows full screen only inside a key or click handler of the page itself.

#include "platform/RenderDevice.h"

#include <memory>

struct SDL_Window;

namespace tw {

class TCanvasPresenter;

class TWebScreen final : public IRenderSystem {
public:
    TWebScreen();
    ~TWebScreen() override;
    TWebScreen(const TWebScreen&) = delete;
    TWebScreen& operator=(const TWebScreen&) = delete;

    bool Open(std::string& whyNot) override;
    std::unique_ptr<IRenderDevice> CreateDevice(const TDisplayMode& mode, std::string& whyNot) override;
    void ShowCursor(bool show) override;

private:
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<TCanvasPresenter> presenter_;
};

} // namespace tw
