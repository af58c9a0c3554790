#pragma once
// The game window as the screen's graphics system: opening it starts SDL's video (and from
// then on message boxes are SDL's); each device it makes is a software rasterizer whose
// frames are shown in the window. Full screen means the desktop's own mode, the picture
// scaled to fit; `Windowed` in the options overrides full screen with a normal window.

#include "platform/MessageBox.h"
#include "platform/RenderDevice.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace tw {

class TSdlPresenter;

struct TSdlWindowOptions {
    std::string Caption = "Tarnwing";
    bool Windowed = false;
};

class TSdlWindow final : public IRenderSystem {
public:
    explicit TSdlWindow(TSdlWindowOptions options = {});
    ~TSdlWindow() override;
    TSdlWindow(const TSdlWindow&) = delete;
    TSdlWindow& operator=(const TSdlWindow&) = delete;

    bool Open(std::string& whyNot) override;
    std::unique_ptr<IRenderDevice> CreateDevice(const TDisplayMode& mode, std::string& whyNot) override;
    void ShowCursor(bool show) override;

    // The window, once a device has been made for it.
    SDL_Window* Window() const { return window_; }

private:
    bool PrepareWindow(const TDisplayMode& mode, std::string& whyNot);

    TSdlWindowOptions options_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<TSdlPresenter> presenter_;
    MessageBoxHandler previousMessageBoxes_;
};

} // namespace tw
