/*
 * Checks SdlDesktopKey, which sorts one SDL key event into a desktop key (full screen, screenshot,
 * or Held for a repeat of either) or into None, which leaves the key to the form.
 */
#include "platform/sdl/SdlDesktopKeys.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(SdlDesktopKeys, TakesFullScreenAndScreenshotKeysBeforeTheForm) {
    // Each field sets one part of the event. What only names the case in a failure message.
    struct Case {
        const char* What;
        Uint32 Type;
        SDL_Scancode Scancode;
        Uint16 Mod;
        Uint8 Repeat;
        TDesktopKey Expected;
    };
    // The cases pin the edges. Left or right Alt with either Enter toggles full screen, and Shift
    // does not stop F12. A repeat (Repeat 1) of a desktop key gives Held rather than firing again.
    // Plain Enter, held or not, and Ctrl+Enter stay None, and a key-up is ignored even for F11.
    const Case cases[] = {
        {"F11", SDL_KEYDOWN, SDL_SCANCODE_F11, KMOD_NONE, 0, TDesktopKey::ToggleFullScreen},
        {"Alt+Enter", SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT, 0, TDesktopKey::ToggleFullScreen},
        {"AltGr+keypad Enter", SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER, KMOD_RALT, 0,
         TDesktopKey::ToggleFullScreen},
        {"F12", SDL_KEYDOWN, SDL_SCANCODE_F12, KMOD_SHIFT, 0, TDesktopKey::Screenshot},
        {"F12 held", SDL_KEYDOWN, SDL_SCANCODE_F12, KMOD_NONE, 1, TDesktopKey::Held},
        {"Alt+Enter held", SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT, 1, TDesktopKey::Held},
        {"Enter is the menu's", SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_NONE, 0, TDesktopKey::None},
        {"Enter held is the menu's", SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_NONE, 1, TDesktopKey::None},
        {"Ctrl+Enter", SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LCTRL, 0, TDesktopKey::None},
        {"F10", SDL_KEYDOWN, SDL_SCANCODE_F10, KMOD_NONE, 0, TDesktopKey::None},
        {"F11 going up", SDL_KEYUP, SDL_SCANCODE_F11, KMOD_NONE, 0, TDesktopKey::None},
    };
    for (const Case& c : cases) {
        // Value-initialising zeroes every field a case leaves unset, so only the listed fields can
        // sway the result.
        SDL_Event event{};
        event.type = c.Type;
        event.key.keysym.scancode = c.Scancode;
        event.key.keysym.mod = c.Mod;
        event.key.repeat = c.Repeat;
        EXPECT_EQ(SdlDesktopKey(event), c.Expected) << c.What;
    }
}

} // namespace
} // namespace tw
