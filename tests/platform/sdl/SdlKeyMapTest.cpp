/*
 * Checks SdlScancodeToKeyCode and FillKeyStateTable, which turn SDL scancodes and SDL's key-state
 * array into the one-byte key codes of a KeyStateTable. The 105 keys of an ISO keyboard must each
 * get a distinct nonzero code. The keys the game uses get fixed codes. Scancodes without a key,
 * including SDL_NUM_SCANCODES one past the last, give 0. The scancode map is also cross-checked
 * against SdlVirtualKey followed by VirtualKeyToKeyCode, so both routes to a key code agree.
 */
#include "platform/sdl/SdlKeyMap.h"

#include "engine/input/VantaInput.h"
#include "platform/sdl/SdlFormKeys.h"

#include <gtest/gtest.h>
#include <set>

namespace tw {
namespace {

// The keys of a standard 105-key (ISO) keyboard, as SDL reports them on Linux (the ISO # key
// left of Enter arrives as the backslash scancode).
// clang-format off
const SDL_Scancode Iso105Keys[] = {
    SDL_SCANCODE_ESCAPE, SDL_SCANCODE_F1, SDL_SCANCODE_F2, SDL_SCANCODE_F3, SDL_SCANCODE_F4,
    SDL_SCANCODE_F5, SDL_SCANCODE_F6, SDL_SCANCODE_F7, SDL_SCANCODE_F8, SDL_SCANCODE_F9,
    SDL_SCANCODE_F10, SDL_SCANCODE_F11, SDL_SCANCODE_F12, SDL_SCANCODE_PRINTSCREEN,
    SDL_SCANCODE_SCROLLLOCK, SDL_SCANCODE_PAUSE,
    SDL_SCANCODE_GRAVE, SDL_SCANCODE_1, SDL_SCANCODE_2, SDL_SCANCODE_3, SDL_SCANCODE_4,
    SDL_SCANCODE_5, SDL_SCANCODE_6, SDL_SCANCODE_7, SDL_SCANCODE_8, SDL_SCANCODE_9, SDL_SCANCODE_0,
    SDL_SCANCODE_MINUS, SDL_SCANCODE_EQUALS, SDL_SCANCODE_BACKSPACE,
    SDL_SCANCODE_TAB, SDL_SCANCODE_Q, SDL_SCANCODE_W, SDL_SCANCODE_E, SDL_SCANCODE_R,
    SDL_SCANCODE_T, SDL_SCANCODE_Y, SDL_SCANCODE_U, SDL_SCANCODE_I, SDL_SCANCODE_O, SDL_SCANCODE_P,
    SDL_SCANCODE_LEFTBRACKET, SDL_SCANCODE_RIGHTBRACKET, SDL_SCANCODE_RETURN,
    SDL_SCANCODE_CAPSLOCK, SDL_SCANCODE_A, SDL_SCANCODE_S, SDL_SCANCODE_D, SDL_SCANCODE_F,
    SDL_SCANCODE_G, SDL_SCANCODE_H, SDL_SCANCODE_J, SDL_SCANCODE_K, SDL_SCANCODE_L,
    SDL_SCANCODE_SEMICOLON, SDL_SCANCODE_APOSTROPHE, SDL_SCANCODE_BACKSLASH,
    SDL_SCANCODE_LSHIFT, SDL_SCANCODE_NONUSBACKSLASH, SDL_SCANCODE_Z, SDL_SCANCODE_X,
    SDL_SCANCODE_C, SDL_SCANCODE_V, SDL_SCANCODE_B, SDL_SCANCODE_N, SDL_SCANCODE_M,
    SDL_SCANCODE_COMMA, SDL_SCANCODE_PERIOD, SDL_SCANCODE_SLASH, SDL_SCANCODE_RSHIFT,
    SDL_SCANCODE_LCTRL, SDL_SCANCODE_LGUI, SDL_SCANCODE_LALT, SDL_SCANCODE_SPACE,
    SDL_SCANCODE_RALT, SDL_SCANCODE_RGUI, SDL_SCANCODE_APPLICATION, SDL_SCANCODE_RCTRL,
    SDL_SCANCODE_INSERT, SDL_SCANCODE_HOME, SDL_SCANCODE_PAGEUP, SDL_SCANCODE_DELETE,
    SDL_SCANCODE_END, SDL_SCANCODE_PAGEDOWN,
    SDL_SCANCODE_UP, SDL_SCANCODE_LEFT, SDL_SCANCODE_DOWN, SDL_SCANCODE_RIGHT,
    SDL_SCANCODE_NUMLOCKCLEAR, SDL_SCANCODE_KP_DIVIDE, SDL_SCANCODE_KP_MULTIPLY,
    SDL_SCANCODE_KP_MINUS, SDL_SCANCODE_KP_7, SDL_SCANCODE_KP_8, SDL_SCANCODE_KP_9,
    SDL_SCANCODE_KP_PLUS, SDL_SCANCODE_KP_4, SDL_SCANCODE_KP_5, SDL_SCANCODE_KP_6,
    SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_2, SDL_SCANCODE_KP_3, SDL_SCANCODE_KP_ENTER,
    SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_PERIOD,
};
// clang-format on

TEST(SdlKeyMap, EveryKeyOfA105KeyKeyboardHasItsOwnCode) {
    // A missing or doubled entry in the list would quietly weaken the uniqueness check below.
    ASSERT_EQ(std::size(Iso105Keys), 105u);
    std::set<uint8_t> codes;
    for (SDL_Scancode scancode : Iso105Keys) {
        const uint8_t code = SdlScancodeToKeyCode(scancode);
        EXPECT_NE(code, kcNone) << SDL_GetScancodeName(scancode);
        // set::insert returns false in second when the code is already taken, so the failure names
        // the second key that shares it.
        EXPECT_TRUE(codes.insert(code).second) << SDL_GetScancodeName(scancode) << " shares its code";
    }

    // clang-format off
    const std::pair<SDL_Scancode, uint8_t> keysTheGameUses[] = {
        {SDL_SCANCODE_UP, 200}, {SDL_SCANCODE_DOWN, 208}, {SDL_SCANCODE_LEFT, 203},
        {SDL_SCANCODE_RIGHT, 205}, {SDL_SCANCODE_Z, 44}, {SDL_SCANCODE_X, 45},
        {SDL_SCANCODE_SPACE, 57}, {SDL_SCANCODE_LCTRL, 29}, {SDL_SCANCODE_RETURN, 28},
        {SDL_SCANCODE_ESCAPE, 1}, {SDL_SCANCODE_LALT, 56},
        {SDL_SCANCODE_UNKNOWN, 0}, {SDL_SCANCODE_F24, 0}, {SDL_NUM_SCANCODES, 0},
    };
    // clang-format on
    for (const auto& [scancode, code] : keysTheGameUses)
        EXPECT_EQ(SdlScancodeToKeyCode(scancode), code) << "scancode " << scancode;
}

TEST(SdlKeyMap, KeyTableSetsExactlyTheKeysDownAndNeverByteZero) {
    // Every entry of SDL's array is set to 1 (down). Every ISO key then reads InputDownBit, while
    // kcNone stays 0, so scancodes without a code never land in byte zero.
    std::vector<uint8_t> states(SDL_NUM_SCANCODES, 1);
    KeyStateTable keys;
    FillKeyStateTable(states.data(), static_cast<int>(states.size()), keys);
    EXPECT_EQ(keys[kcNone], 0);
    for (SDL_Scancode scancode : Iso105Keys)
        EXPECT_EQ(keys[SdlScancodeToKeyCode(scancode)], InputDownBit);

    // X alone down gives exactly one InputDownBit. The keys set by the first fill are cleared, so
    // each fill rewrites the whole table.
    states.assign(SDL_NUM_SCANCODES, 0);
    states[SDL_SCANCODE_X] = 1;
    FillKeyStateTable(states.data(), static_cast<int>(states.size()), keys);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), InputDownBit), 1);
    EXPECT_EQ(keys[kcX], InputDownBit);

    // A shorter state array is read only as far as it goes.
    FillKeyStateTable(states.data(), SDL_SCANCODE_X, keys);
    // The count equals X's index, so X's entry lies just outside the array and reads as up.
    EXPECT_EQ(keys[kcX], 0);
    // A null array with count 0 is accepted with nothing to read.
    FillKeyStateTable(nullptr, 0, keys);
}

// A key's virtual-key code, translated to a device key code, names the key the scancode map
// gives, except where the translation is deliberately otherwise: the punctuation keys, and
// the right-hand Shift, Ctrl, Alt and pad Enter, which have only the generic virtual key.
TEST(SdlKeyMap, AgreesWithTheFormKeysAndTheVirtualKeyTranslation) {
    // The loop skips these by scancode; the punctuation keys are skipped by virtual-key range
    // below.
    const std::set<int> generic = {SDL_SCANCODE_RSHIFT, SDL_SCANCODE_RCTRL, SDL_SCANCODE_RALT,
                                   SDL_SCANCODE_KP_ENTER};
    int compared = 0;
    // Every scancode SDL defines is tried, with Num Lock on so pad keys take their digit virtual
    // keys.
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        SDL_Keysym key{};
        key.scancode = static_cast<SDL_Scancode>(scancode);
        key.mod = KMOD_NUM;
        // Takes the indirect route: scancode to virtual key, then virtual key to key code, to be
        // compared with the direct map.
        const uint16_t virtualKey = SdlVirtualKey(key);
        const int32_t translated = VirtualKeyToKeyCode(virtualKey);
        // 186, the code the semicolon gives in the form-key table, falls in the first range.
        const bool punctuation =
            (virtualKey >= 186 && virtualKey <= 192) || (virtualKey >= 219 && virtualKey <= 222);
        // Keys the translation does not name (0) are skipped, so only keys both routes name are
        // compared.
        if (translated == 0 || punctuation || generic.contains(scancode)) continue;
        EXPECT_EQ(SdlScancodeToKeyCode(key.scancode), translated)
            << SDL_GetScancodeName(key.scancode) << " (virtual key " << virtualKey << ")";
        ++compared;
    }
    // The floor fails the test if nearly every key were skipped, for example if the translation
    // returned 0 for everything.
    EXPECT_GT(compared, 80); // letters, digits, function, cursor, pad and modifier keys
}

} // namespace
} // namespace tw
