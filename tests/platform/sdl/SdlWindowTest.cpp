/*
 * Drives TSdlWindow on SDL's dummy video driver, which needs no display, through opening, making
 * presenting devices, full-screen and windowed modes, scaled and remembered sizes, state reports
 * to a listener, letterboxed presenting and a failed start. Each test sets SDL_VIDEODRIVER before
 * anything opens the window, because SDL reads it when the video system starts. As the tests use
 * them, window options run title, windowed, scale, width, height; device options run width, height
 * and two flags.
 */
#include "platform/sdl/window/SdlWindow.h"

#include "platform/sdl/SdlPresenter.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace tw {
namespace {

// SDL's dummy video driver makes windows and renderers without a display.
TEST(SdlWindow, MakesPresentingDevicesOnTheDummyDriver) {
    // The last argument 1 overwrites any driver the environment already names.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    TSdlWindow window({"Tarnwing", false});
    std::string whyNot;
    ASSERT_TRUE(window.Open(whyNot)) << whyNot;
    auto device = window.CreateDevice({640, 480, true, true}, whyNot);
    ASSERT_NE(device, nullptr) << whyNot;
    EXPECT_EQ(device->Width(), 640);
    EXPECT_STREQ(SDL_GetWindowTitle(window.Window()), "Tarnwing");
    EXPECT_TRUE(SDL_GetWindowFlags(window.Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    device->Clear({0, 0, 640, 480}, 0xFF336699);
    device->Present();
    // The first device is released before another is asked of the same window.
    device.reset();

    // A second device for the same window, this time in a window of its own size.
    device = window.CreateDevice({800, 600, false, false}, whyNot);
    ASSERT_NE(device, nullptr) << whyNot;
    EXPECT_FALSE(SDL_GetWindowFlags(window.Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    device->Present();
}

TEST(SdlWindow, WindowedOptionOverridesFullScreen) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    TSdlWindow window({"Tarnwing", true});
    std::string whyNot;
    auto device = window.CreateDevice({640, 480, true, true}, whyNot);
    ASSERT_NE(device, nullptr) << whyNot;
    EXPECT_FALSE(SDL_GetWindowFlags(window.Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
}

TEST(SdlWindow, AScaledWindowTogglesToFullScreenAndBackToItsSize) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // Scale 2 doubles the 640 x 480 picture into a 1280 x 960 window.
    TSdlWindow window({"Tarnwing", true, 2});
    std::string whyNot;
    auto device = window.CreateDevice({640, 480, true, true}, whyNot);
    ASSERT_NE(device, nullptr) << whyNot;
    const auto size = [&] {
        int width = 0, height = 0;
        SDL_GetWindowSize(window.Window(), &width, &height);
        return std::pair(width, height);
    };
    EXPECT_EQ(size(), std::pair(1280, 960));
    EXPECT_TRUE(SDL_GetWindowFlags(window.Window()) & SDL_WINDOW_RESIZABLE);
    EXPECT_EQ(device->Width(), 640); // the picture keeps its size; only the window grows
    EXPECT_FALSE(window.FullScreen());
    window.ToggleFullScreen();
    EXPECT_TRUE(window.FullScreen());
    window.ToggleFullScreen();
    EXPECT_FALSE(window.FullScreen());
    // Leaving full screen brings back the scaled size, not the screen's.
    EXPECT_EQ(size(), std::pair(1280, 960));
}

std::pair<int, int> SizeOf(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {width, height};
}

// The size a player left the window at comes back, brought within the screen (the dummy
// driver's is 1024 x 768); the listener hears of full screen and of the player's resizing.
TEST(SdlWindow, StartsAtAGivenSizeAndTellsEveryChangeOfItsState) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    struct TCase {
        int32_t Width, Height;
        std::pair<int, int> Want;
    };
    // The first size fits as given; 5000 x 100 comes back as 1024 x 240, its width held to the
    // dummy screen's 1024.
    for (const TCase& c : {TCase{900, 700, {900, 700}}, TCase{5000, 100, {1024, 240}}}) {
        TSdlWindow window({"Tarnwing", true, 1, c.Width, c.Height});
        std::vector<TWindowState> heard;
        window.SetStateListener([&](const TWindowState& state) { heard.push_back(state); });
        std::string whyNot;
        auto device = window.CreateDevice({640, 480, true, true}, whyNot);
        ASSERT_NE(device, nullptr) << whyNot;
        EXPECT_EQ(SizeOf(window.Window()), c.Want);
        const auto [width, height] = c.Want;
        // Right after the device is made, State reports windowed at the restored size, before any
        // listener call.
        EXPECT_EQ(window.State(), (TWindowState{false, width, height}));

        // Two toggles report two states, full screen then windowed at the same size, so the
        // listener sees the round trip.
        window.ToggleFullScreen();
        window.ToggleFullScreen();
        EXPECT_EQ(SizeOf(window.Window()), c.Want);
        // The resize reaches the window only as a queued event, so the loop must pass it to
        // HandleEvent; heard must then hold exactly three states, with no repeats of the toggles.
        SDL_SetWindowSize(window.Window(), 800, 600); // as a player's drag would
        SDL_Event event;
        while (SDL_PollEvent(&event))
            window.HandleEvent(event);
        const std::vector<TWindowState> want = {
            {true, width, height}, {false, width, height}, {false, 800, 600}};
        EXPECT_EQ(heard, want) << c.Width << " x " << c.Height;
        EXPECT_TRUE(heard.empty() || heard.back() == window.State());
    }
}

// The picture is drawn where it fits in the window, whole pixels or not, the rest black.
TEST(SdlWindow, PresentsThePictureFittedToTheWindow) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    struct TCase {
        int32_t Width, Height;
        TPictureRect Want;
    };
    // 700 x 520 holds the picture at scale 1, centred at (30, 20); 800 x 700 scales it by 1.25 to
    // 800 x 600 with 50 rows above; 960 x 760 scales by 1.5 to 960 x 720 with 20 above.
    for (const TCase& c : {TCase{700, 520, {30, 20, 640, 480}}, TCase{800, 700, {0, 50, 800, 600}},
                           TCase{960, 760, {0, 20, 960, 720}}}) {
        TSdlWindow window({"Tarnwing", true, 1, c.Width, c.Height});
        std::string whyNot;
        auto device = window.CreateDevice({640, 480, false, false}, whyNot);
        ASSERT_NE(device, nullptr) << whyNot;
        device->Clear({0, 0, 640, 480}, 0xFF336699);
        device->Present();
        SDL_Renderer* renderer = SDL_GetRenderer(window.Window());
        ASSERT_NE(renderer, nullptr);
        // Reads one rendered pixel as ARGB and drops alpha, so only the colour is compared.
        const auto pixel = [&](int x, int y) {
            uint32_t argb = 0;
            const SDL_Rect one{x, y, 1, 1};
            SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
            return argb & 0xFFFFFF;
        };
        const TPictureRect& to = c.Want;
        EXPECT_EQ(pixel(to.X, to.Y), 0x336699u) << c.Width << " x " << c.Height;
        EXPECT_EQ(pixel(to.X + to.Width - 1, to.Y + to.Height - 1), 0x336699u);
        // Black bars where the picture leaves room.
        EXPECT_EQ(to.X > 0 ? pixel(to.X - 1, to.Y) : 0, 0u);
        EXPECT_EQ(to.Y > 0 ? pixel(to.X, to.Y - 1) : 0, 0u);
        EXPECT_EQ(to.X + to.Width < c.Width ? pixel(to.X + to.Width, to.Y) : 0, 0u);
        EXPECT_EQ(to.Y + to.Height < c.Height ? pixel(to.X, to.Y + to.Height) : 0, 0u);
    }
}

TEST(SdlWindow, SaysWhyTheVideoSystemCannotStart) {
    // An unknown driver name makes starting the video system fail.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    TSdlWindow window;
    std::string whyNot;
    EXPECT_FALSE(window.Open(whyNot));
    // rfind at position 0 tests that whyNot starts with the prefix; the next line requires SDL's
    // own reason after it.
    EXPECT_EQ(whyNot.rfind("Could not start the video system: ", 0), 0u) << whyNot;
    EXPECT_GT(whyNot.size(), std::string("Could not start the video system: ").size());
    // CreateDevice, which other tests call without Open, fails here too.
    EXPECT_EQ(window.CreateDevice({640, 480, false, false}, whyNot), nullptr);
}

} // namespace
} // namespace tw
