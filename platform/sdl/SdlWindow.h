#pragma once
// The game window as the screen's graphics system: opening it starts SDL's video (and from
// then on message boxes are SDL's); each device it makes is a software rasterizer whose
// frames are shown in the window. Full screen means the desktop's own mode, the picture
// scaled to fit; `Windowed` in the options overrides full screen with a normal window, made
// `Scale` times the picture's size. The window can be resized and switched between full screen
// and a window at any time; the picture keeps its aspect (black bars fill the rest) and fills
// the window's real pixels on high-density displays.

#include "platform/MessageBox.h"
#include "platform/RenderDevice.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace tw {

class TSdlPresenter;

struct TSdlWindowOptions {
    std::string Caption = "Tarnwing";
    bool Windowed = false;
    int32_t Scale = 1; // the window's size in picture sizes; 1 or more
    int32_t Width = 0; // the window's size in pixels when it is one (a saved size); 0: by Scale
    int32_t Height = 0;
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

    // Full screen becomes a window at its last size, and a window full screen.
    void ToggleFullScreen();
    bool FullScreen() const;

    // The options the window opens with (the player's saved size and mode); they count until
    // the window is first made.
    void SetStartOptions(TSdlWindowOptions options) { options_ = std::move(options); }
    const TSdlWindowOptions& StartOptions() const { return options_; }
    // The window's size when it is not full screen: its size now, or the one it goes back to.
    void WindowedSize(int32_t& width, int32_t& height) const;

    // The window, once a device has been made for it.
    SDL_Window* Window() const { return window_; }

private:
    bool PrepareWindow(const TDisplayMode& mode, std::string& whyNot);

    TSdlWindowOptions options_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    int windowedWidth_ = 0; // the window's size before it last went full screen
    int windowedHeight_ = 0;
    std::unique_ptr<TSdlPresenter> presenter_;
    MessageBoxHandler previousMessageBoxes_;
};

} // namespace tw
