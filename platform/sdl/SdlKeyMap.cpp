/*
 * Maps SDL scancodes to the engine's device key codes through one list that pairs each physical
 * key with its code, laid out by keyboard block. At compile time the pairs are spread into an
 * array indexed by scancode, so a lookup is one bounds check and one index. SdlScancodeToKeyCode
 * converts a single scancode. FillKeyStateTable converts SDL's whole keyboard state into the
 * engine's key table at once, using the same array.
 */
#include "platform/sdl/SdlKeyMap.h"

#include <algorithm>
#include <array>

namespace tw {

namespace {

// One pairing in the key list. Some codes are shared: Backslash and the ISO hash key, Print Screen
// and SysRq, Mute and Audio Mute all map pairwise to one code.
struct ScancodeKey {
    SDL_Scancode Scancode;
    KeyCode Code;
};

// clang-format off
constexpr ScancodeKey ScancodeKeys[] = {
    // Main block, row by row
    {SDL_SCANCODE_ESCAPE, kcEscape},
    {SDL_SCANCODE_F1, kcF1}, {SDL_SCANCODE_F2, kcF2}, {SDL_SCANCODE_F3, kcF3},
    {SDL_SCANCODE_F4, kcF4}, {SDL_SCANCODE_F5, kcF5}, {SDL_SCANCODE_F6, kcF6},
    {SDL_SCANCODE_F7, kcF7}, {SDL_SCANCODE_F8, kcF8}, {SDL_SCANCODE_F9, kcF9},
    {SDL_SCANCODE_F10, kcF10}, {SDL_SCANCODE_F11, kcF11}, {SDL_SCANCODE_F12, kcF12},
    {SDL_SCANCODE_GRAVE, kcGrave},
    {SDL_SCANCODE_1, kc1}, {SDL_SCANCODE_2, kc2}, {SDL_SCANCODE_3, kc3}, {SDL_SCANCODE_4, kc4},
    {SDL_SCANCODE_5, kc5}, {SDL_SCANCODE_6, kc6}, {SDL_SCANCODE_7, kc7}, {SDL_SCANCODE_8, kc8},
    {SDL_SCANCODE_9, kc9}, {SDL_SCANCODE_0, kc0},
    {SDL_SCANCODE_MINUS, kcMinus}, {SDL_SCANCODE_EQUALS, kcEquals},
    {SDL_SCANCODE_BACKSPACE, kcBack},
    {SDL_SCANCODE_TAB, kcTab},
    {SDL_SCANCODE_Q, kcQ}, {SDL_SCANCODE_W, kcW}, {SDL_SCANCODE_E, kcE}, {SDL_SCANCODE_R, kcR},
    {SDL_SCANCODE_T, kcT}, {SDL_SCANCODE_Y, kcY}, {SDL_SCANCODE_U, kcU}, {SDL_SCANCODE_I, kcI},
    {SDL_SCANCODE_O, kcO}, {SDL_SCANCODE_P, kcP},
    {SDL_SCANCODE_LEFTBRACKET, kcLBracket}, {SDL_SCANCODE_RIGHTBRACKET, kcRBracket},
    {SDL_SCANCODE_BACKSLASH, kcBackslash},
    {SDL_SCANCODE_NONUSHASH, kcBackslash}, // the ISO key left of Enter sits where \ sits
    {SDL_SCANCODE_CAPSLOCK, kcCapsLock},
    {SDL_SCANCODE_A, kcA}, {SDL_SCANCODE_S, kcS}, {SDL_SCANCODE_D, kcD}, {SDL_SCANCODE_F, kcF},
    {SDL_SCANCODE_G, kcG}, {SDL_SCANCODE_H, kcH}, {SDL_SCANCODE_J, kcJ}, {SDL_SCANCODE_K, kcK},
    {SDL_SCANCODE_L, kcL},
    {SDL_SCANCODE_SEMICOLON, kcSemicolon}, {SDL_SCANCODE_APOSTROPHE, kcApostrophe},
    {SDL_SCANCODE_RETURN, kcReturn},
    {SDL_SCANCODE_LSHIFT, kcLShift},
    {SDL_SCANCODE_NONUSBACKSLASH, kcOem102},
    {SDL_SCANCODE_Z, kcZ}, {SDL_SCANCODE_X, kcX}, {SDL_SCANCODE_C, kcC}, {SDL_SCANCODE_V, kcV},
    {SDL_SCANCODE_B, kcB}, {SDL_SCANCODE_N, kcN}, {SDL_SCANCODE_M, kcM},
    {SDL_SCANCODE_COMMA, kcComma}, {SDL_SCANCODE_PERIOD, kcPeriod},
    {SDL_SCANCODE_SLASH, kcSlash},
    {SDL_SCANCODE_RSHIFT, kcRShift},
    {SDL_SCANCODE_LCTRL, kcLControl}, {SDL_SCANCODE_LGUI, kcLWin}, {SDL_SCANCODE_LALT, kcLAlt},
    {SDL_SCANCODE_SPACE, kcSpace},
    {SDL_SCANCODE_RALT, kcRAlt}, {SDL_SCANCODE_RGUI, kcRWin},
    {SDL_SCANCODE_APPLICATION, kcApps}, {SDL_SCANCODE_RCTRL, kcRControl},

    // Editing and cursor block
    {SDL_SCANCODE_PRINTSCREEN, kcSysRq}, {SDL_SCANCODE_SCROLLLOCK, kcScrollLock},
    {SDL_SCANCODE_PAUSE, kcPause},
    {SDL_SCANCODE_INSERT, kcInsert}, {SDL_SCANCODE_HOME, kcHome},
    {SDL_SCANCODE_PAGEUP, kcPageUp}, {SDL_SCANCODE_DELETE, kcDelete},
    {SDL_SCANCODE_END, kcEnd}, {SDL_SCANCODE_PAGEDOWN, kcPageDown},
    {SDL_SCANCODE_UP, kcUp}, {SDL_SCANCODE_LEFT, kcLeft}, {SDL_SCANCODE_DOWN, kcDown},
    {SDL_SCANCODE_RIGHT, kcRight},

    // Numeric pad
    {SDL_SCANCODE_NUMLOCKCLEAR, kcNumLock}, {SDL_SCANCODE_KP_DIVIDE, kcDivide},
    {SDL_SCANCODE_KP_MULTIPLY, kcMultiply}, {SDL_SCANCODE_KP_MINUS, kcSubtract},
    {SDL_SCANCODE_KP_7, kcNumpad7}, {SDL_SCANCODE_KP_8, kcNumpad8}, {SDL_SCANCODE_KP_9, kcNumpad9},
    {SDL_SCANCODE_KP_PLUS, kcAdd},
    {SDL_SCANCODE_KP_4, kcNumpad4}, {SDL_SCANCODE_KP_5, kcNumpad5}, {SDL_SCANCODE_KP_6, kcNumpad6},
    {SDL_SCANCODE_KP_1, kcNumpad1}, {SDL_SCANCODE_KP_2, kcNumpad2}, {SDL_SCANCODE_KP_3, kcNumpad3},
    {SDL_SCANCODE_KP_ENTER, kcNumpadEnter},
    {SDL_SCANCODE_KP_0, kcNumpad0}, {SDL_SCANCODE_KP_PERIOD, kcDecimal},

    // Beyond the 105 keys: longer function rows, national keys, media and browser keys
    {SDL_SCANCODE_F13, kcF13}, {SDL_SCANCODE_F14, kcF14}, {SDL_SCANCODE_F15, kcF15},
    {SDL_SCANCODE_KP_EQUALS, kcNumpadEquals}, {SDL_SCANCODE_KP_COMMA, kcNumpadComma},
    {SDL_SCANCODE_SYSREQ, kcSysRq},
    {SDL_SCANCODE_INTERNATIONAL1, kcAbntC1}, {SDL_SCANCODE_INTERNATIONAL2, kcKana},
    {SDL_SCANCODE_INTERNATIONAL3, kcYen}, {SDL_SCANCODE_INTERNATIONAL4, kcConvert},
    {SDL_SCANCODE_INTERNATIONAL5, kcNoConvert},
    {SDL_SCANCODE_POWER, kcPower}, {SDL_SCANCODE_SLEEP, kcSleep},
    {SDL_SCANCODE_MUTE, kcMute}, {SDL_SCANCODE_AUDIOMUTE, kcMute},
    {SDL_SCANCODE_VOLUMEUP, kcVolumeUp}, {SDL_SCANCODE_VOLUMEDOWN, kcVolumeDown},
    {SDL_SCANCODE_AUDIONEXT, kcNextTrack}, {SDL_SCANCODE_AUDIOPREV, kcPrevTrack},
    {SDL_SCANCODE_AUDIOSTOP, kcMediaStop}, {SDL_SCANCODE_AUDIOPLAY, kcPlayPause},
    {SDL_SCANCODE_MEDIASELECT, kcMediaSelect}, {SDL_SCANCODE_MAIL, kcMail},
    {SDL_SCANCODE_CALCULATOR, kcCalculator}, {SDL_SCANCODE_COMPUTER, kcMyComputer},
    {SDL_SCANCODE_AC_SEARCH, kcWebSearch}, {SDL_SCANCODE_AC_HOME, kcWebHome},
    {SDL_SCANCODE_AC_BACK, kcWebBack}, {SDL_SCANCODE_AC_FORWARD, kcWebForward},
    {SDL_SCANCODE_AC_STOP, kcWebStop}, {SDL_SCANCODE_AC_REFRESH, kcWebRefresh},
    {SDL_SCANCODE_AC_BOOKMARKS, kcWebFavorites},
};
// clang-format on

constexpr std::array<uint8_t, SDL_NUM_SCANCODES> ScancodeTable = [] {
    // Scancodes that are not listed stay 0 from the value-initialisation. Each code is stored in a
    // byte, so every code listed must fit in 0 to 255. If a scancode were listed twice, the later
    // pair would win.
    std::array<uint8_t, SDL_NUM_SCANCODES> table{};
    for (const ScancodeKey& key : ScancodeKeys)
        table[key.Scancode] = key.Code;
    return table;
}();

} // namespace

// A scancode past the table's end gives kcNone instead of a read outside the array.
uint8_t SdlScancodeToKeyCode(SDL_Scancode scancode) {
    const auto index = static_cast<size_t>(scancode);
    return index < ScancodeTable.size() ? ScancodeTable[index] : uint8_t{kcNone};
}

void FillKeyStateTable(const uint8_t* scancodeStates, int count, KeyStateTable& keys) {
    // Clearing first means a null state array leaves every key up. It also means a key is down
    // only for this call's state and is never left over from the last call.
    keys.fill(0);
    if (!scancodeStates) return;
    // SDL's count and the table's size may differ; scanning only the shorter range keeps both
    // arrays in bounds.
    const int scancodes = std::min(count, static_cast<int>(ScancodeTable.size()));
    for (int scancode = 0; scancode < scancodes; ++scancode) {
        const uint8_t code = ScancodeTable[scancode];
        // A key shared by several scancodes is down while any of them is: holding Backslash while
        // releasing the ISO hash key still leaves kcBackslash down.
        if (scancodeStates[scancode] && code != kcNone) keys[code] = InputDownBit;
    }
}

} // namespace tw
