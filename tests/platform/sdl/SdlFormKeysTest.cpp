/*
 * Tests three translations. SdlVirtualKey turns an SDL keysym into a 16-bit virtual-key code.
 * SdlKeyDown turns a key-down event into that code plus a shift-state set. SdlKeyPresses turns
 * text input and a few control keys into the Latin-1 bytes a form types. KeyEvent and TextEvent
 * build events with every other field zeroed.
 */
#include "platform/sdl/SdlFormKeys.h"

#include <cstring>
#include <gtest/gtest.h>

namespace tw {
namespace {

// mod defaults to KMOD_NUM, so pad keys read as digits unless a case clears Num Lock.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym = 0, Uint16 mod = KMOD_NUM) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    return event;
}

SDL_Event TextEvent(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // Copying at most size-1 bytes keeps the last byte as the zero the value-initialised event
    // already holds; a longer text is cut short.
    std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
    return event;
}

TEST(SdlFormKeys, VirtualKeyCodes) {
    struct Case {
        SDL_Scancode scancode;
        SDL_Keycode sym;
        Uint16 mod;
        uint16_t expected;
    };
    // A Latin letter is taken from sym, so SDL_SCANCODE_Q with SDLK_a gives 'A'; a non-Latin sym
    // falls back to the scancode. Digits go by scancode. Num Lock off turns pad 8 into the same
    // code as Up (38) and pad 5 into 12, while pad plus does not change. Right Shift, right Ctrl
    // and pad Enter give the same codes as the generic keys. Unknown and media keys give 0.
    const Case cases[] = {
        {SDL_SCANCODE_A, SDLK_a, KMOD_NUM, 'A'},
        {SDL_SCANCODE_Q, SDLK_a, KMOD_NUM, 'A'}, // letters follow the layout (AZERTY here)
        {SDL_SCANCODE_A, 0x444, KMOD_NUM, 'A'},  // a non-Latin letter: by position
        {SDL_SCANCODE_Z, SDLK_z, KMOD_SHIFT, 'Z'},
        {SDL_SCANCODE_1, SDLK_AMPERSAND, KMOD_NUM, '1'}, // digits by position
        {SDL_SCANCODE_0, SDLK_0, KMOD_NUM, '0'},
        {SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NUM, 13},
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NUM, 27},
        {SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NUM, 37},
        {SDL_SCANCODE_UP, SDLK_UP, KMOD_NUM, 38},
        {SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_NUM, 39},
        {SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_NUM, 40},
        {SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NUM, 32},
        {SDL_SCANCODE_F1, SDLK_F1, KMOD_NUM, 112},
        {SDL_SCANCODE_F12, SDLK_F12, KMOD_NUM, 123},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM, 13},
        {SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, 104},
        {SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NONE, 38}, // Num Lock off: the pad's arrows
        {SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NONE, 12},
        {SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, KMOD_NONE, 107},
        {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, KMOD_NUM, 16},
        {SDL_SCANCODE_RCTRL, SDLK_RCTRL, KMOD_NUM, 17},
        {SDL_SCANCODE_LALT, SDLK_LALT, KMOD_NUM, 18},
        {SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, KMOD_NUM, 186},
        {SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS, KMOD_NUM, 226},
        {SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN, KMOD_NUM, 0},
        {SDL_SCANCODE_AUDIOPLAY, SDLK_AUDIOPLAY, KMOD_NUM, 0},
    };
    for (const Case& c : cases) {
        SDL_Keysym key{};
        key.scancode = c.scancode;
        key.sym = c.sym;
        key.mod = c.mod;
        // Several cases share a scancode, so the message adds the modifiers.
        EXPECT_EQ(SdlVirtualKey(key), c.expected) << SDL_GetScancodeName(c.scancode) << " mod " << c.mod;
    }
}

TEST(SdlFormKeys, KeyDownCarriesTheShiftKeysAndOnlyKnownKeys) {
    // Left Shift and right Ctrl in one mask give both ssShift and ssCtrl; which side was pressed
    // does not matter.
    const auto down =
        SdlKeyDown(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_LSHIFT | KMOD_RCTRL));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->Key, 27);
    EXPECT_EQ(down->Shift, ssShift | ssCtrl);
    // A key-up, a key whose code is 0 and a text event each give an empty optional: only the
    // key-down of a known key yields a value.
    EXPECT_FALSE(SdlKeyDown(KeyEvent(SDL_KEYUP, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)));
    EXPECT_FALSE(SdlKeyDown(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_UNKNOWN)));
    EXPECT_FALSE(SdlKeyDown(TextEvent("a")));
}

TEST(SdlFormKeys, TypedCharacters) {
    // Text is decoded from UTF-8 to Latin-1. C3 A9 becomes E9. A character above Latin-1, such as
    // the euro sign, is dropped. In the broken case, C3 before '(' lacks its continuation, 80 is a
    // stray continuation and F0 9F is cut short: all three go while '(' and 'a' stay. Enter, pad
    // Enter, Escape, Backspace and Tab give control bytes. Other key-downs and all key-ups give
    // nothing.
    const std::pair<SDL_Event, std::string> cases[] = {
        {TextEvent("mango"), "mango"},
        {TextEvent("\xC3\xA9"), "\xE9"}, // é in Latin-1
        {TextEvent("\xE2\x82\xAC"
                   "x"),
         "x"}, // the euro sign has no Latin-1 byte
        {TextEvent("\xC3(\x80"
                   "a\xF0\x9F"),
         "(a"}, // broken sequences are dropped
        {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN), "\r"},
        {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), "\r"},
        {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), "\x1b"},
        {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), "\b"},
        {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_TAB, SDLK_TAB), "\t"},
        {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a), ""}, // its text comes as text input
        {KeyEvent(SDL_KEYUP, SDL_SCANCODE_RETURN, SDLK_RETURN), ""},
    };
    for (const auto& [event, typed] : cases)
        EXPECT_EQ(SdlKeyPresses(event), typed);

    // A text buffer filled to the brim is read to its end and no further.
    SDL_Event full{};
    full.type = SDL_TEXTINPUT;
    // The buffer holds no zero byte at all, so the length can only come from the buffer's size.
    std::memset(full.text.text, 'k', sizeof(full.text.text));
    // Every byte is expected back, so a full buffer loses neither its last byte nor reads past it.
    EXPECT_EQ(SdlKeyPresses(full), std::string(sizeof(full.text.text), 'k'));
}

} // namespace
} // namespace tw
