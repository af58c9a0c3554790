#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <utility>

namespace tw {
namespace {

// SDL's dummy video driver makes windows and renderers without a display.
TEST(SdlWindow, MakesPresentingDevicesOnTheDummyDriver) {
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
    EXPECT_EQ(size(), std::pair(1280, 960));
}

TEST(SdlWindow, SaysWhyTheVideoSystemCannotStart) {
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    TSdlWindow window;
    std::string whyNot;
    EXPECT_FALSE(window.Open(whyNot));
    EXPECT_EQ(whyNot.rfind("Could not start the video system: ", 0), 0u) << whyNot;
    EXPECT_GT(whyNot.size(), std::string("Could not start the video system: ").size());
    EXPECT_EQ(window.CreateDevice({640, 480, false, false}, whyNot), nullptr);
}

} // namespace
} // namespace tw
