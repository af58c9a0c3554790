#pragma once
// The game window as the screen's graphics system: opening it starts SDL's video (and from
// then on message boxes are SDL's); each device it makes is a software rasterizer whose
// frames are shown in the window. Full screen means the desktop's own mode, the picture
// fitted to it; `Windowed` in the options overrides full screen with a normal window, made
// `Scale` times the picture's size (or `Width` x `Height`). The window can be resized and
// switched between full screen and a window at any time.
//
// SDL's word on the window's size is checked against the windowing system's own wherever they
// can differ: a desktop that does not make the window full screen (an X server without a window
// manager, or one that refuses) gets a borderless window as large as the screen instead, or
// failing that the window as it is, and the player is told once on standard error.

#include "platform/MessageBox.h"
#include "platform/RenderDevice.h"
#include "platform/WindowState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace tw {

class TSdlPresenter;

struct TSdlWindowOptions {
    std::string Caption = "Tarnwing";
    bool Windowed = false;
    int32_t Scale = 1; // the window's size in picture sizes; 1 or more
    // The window's size when not full screen (a saved size), in the desktop's units, instead of
    // Scale times the picture; 0 for none. A size smaller than half the picture or larger than
    // the screen is brought within.
    int32_t Width = 0;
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

    // How the window stands now, and a listener told each time that changes (full screen on or
    // off, the window resized by the player).
    TWindowState State() const;
    void SetStateListener(std::function<void(const TWindowState&)> listener) {
        onState_ = std::move(listener);
    }

    // Every SDL event passes here: window and display events may change the window's size or
    // the desktop's say on full screen.
    void HandleEvent(const SDL_Event& event);

    // The window, once a device has been made for it.
    SDL_Window* Window() const { return window_; }

private:
    enum class TShown { Window, FullScreen, ScreenSizedWindow };

    bool CreateWindow(const TDisplayMode& mode, bool fullScreen, std::string& whyNot);
    void ShowWindow();
    void EnterFullScreen();
    void LeaveFullScreen();
    bool FullScreenGranted() const;
    void ShowScreenSizedWindow();
    void BelieveNativeSize();
    void RememberWindowSize();
    void TellState();

    TSdlWindowOptions options_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    TShown shown_ = TShown::Window;
    int windowX_ = 0; // the window's place and size before it last went full screen
    int windowY_ = 0;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    bool desktopOffersFullScreen_ = true; // as last asked
    bool toldNoFullScreen_ = false;
    TWindowState told_; // the state the listener last heard
    std::function<void(const TWindowState&)> onState_;
    std::unique_ptr<TSdlPresenter> presenter_;
    MessageBoxHandler previousMessageBoxes_;
};

} // namespace tw
