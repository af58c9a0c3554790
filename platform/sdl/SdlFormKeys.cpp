/*
 * Turns SDL key events into the form's input. A key-down becomes a Windows virtual-key code with a
 * shift state, looked up by letter symbol or by scancode in tables built at compile time. Text
 * input and a few control keys become Latin-1 characters. SdlVirtualKey feeds SdlKeyDown, and
 * SdlKeyPresses passes typed text through Utf8ToLatin1.
 */
#include "platform/sdl/SdlFormKeys.h"

#include "platform/sdl/SdlKeyMap.h"

#include <array>

namespace tw {

namespace {

// One entry of a scancode-to-virtual-key list; TableOf spreads such lists into arrays indexed by
// scancode.
struct ScancodeVirtualKey {
    SDL_Scancode Scancode;
    uint16_t Key;
};

// The virtual-key code of a letter or digit is its character code: 'A' gives 65, '1' gives 49.
constexpr uint16_t Letter(char c) {
    return static_cast<uint16_t>(c);
}

// Keys by position. Windows reports a Shift, Ctrl or Alt key by its generic code.
// clang-format off
constexpr ScancodeVirtualKey ScancodeVirtualKeys[] = {
    {SDL_SCANCODE_A, Letter('A')}, {SDL_SCANCODE_B, Letter('B')}, {SDL_SCANCODE_C, Letter('C')},
    {SDL_SCANCODE_D, Letter('D')}, {SDL_SCANCODE_E, Letter('E')}, {SDL_SCANCODE_F, Letter('F')},
    {SDL_SCANCODE_G, Letter('G')}, {SDL_SCANCODE_H, Letter('H')}, {SDL_SCANCODE_I, Letter('I')},
    {SDL_SCANCODE_J, Letter('J')}, {SDL_SCANCODE_K, Letter('K')}, {SDL_SCANCODE_L, Letter('L')},
    {SDL_SCANCODE_M, Letter('M')}, {SDL_SCANCODE_N, Letter('N')}, {SDL_SCANCODE_O, Letter('O')},
    {SDL_SCANCODE_P, Letter('P')}, {SDL_SCANCODE_Q, Letter('Q')}, {SDL_SCANCODE_R, Letter('R')},
    {SDL_SCANCODE_S, Letter('S')}, {SDL_SCANCODE_T, Letter('T')}, {SDL_SCANCODE_U, Letter('U')},
    {SDL_SCANCODE_V, Letter('V')}, {SDL_SCANCODE_W, Letter('W')}, {SDL_SCANCODE_X, Letter('X')},
    {SDL_SCANCODE_Y, Letter('Y')}, {SDL_SCANCODE_Z, Letter('Z')},
    {SDL_SCANCODE_1, Letter('1')}, {SDL_SCANCODE_2, Letter('2')}, {SDL_SCANCODE_3, Letter('3')},
    {SDL_SCANCODE_4, Letter('4')}, {SDL_SCANCODE_5, Letter('5')}, {SDL_SCANCODE_6, Letter('6')},
    {SDL_SCANCODE_7, Letter('7')}, {SDL_SCANCODE_8, Letter('8')}, {SDL_SCANCODE_9, Letter('9')},
    {SDL_SCANCODE_0, Letter('0')},
    {SDL_SCANCODE_RETURN, vkReturn}, {SDL_SCANCODE_ESCAPE, vkEscape},
    {SDL_SCANCODE_BACKSPACE, vkBack}, {SDL_SCANCODE_TAB, vkTab}, {SDL_SCANCODE_SPACE, vkSpace},
    {SDL_SCANCODE_MINUS, vkOemMinus}, {SDL_SCANCODE_EQUALS, vkOemPlus},
    {SDL_SCANCODE_LEFTBRACKET, vkOem4}, {SDL_SCANCODE_RIGHTBRACKET, vkOem6},
    {SDL_SCANCODE_BACKSLASH, vkOem5}, {SDL_SCANCODE_NONUSHASH, vkOem5},
    {SDL_SCANCODE_SEMICOLON, vkOem1}, {SDL_SCANCODE_APOSTROPHE, vkOem7},
    {SDL_SCANCODE_GRAVE, vkOem3}, {SDL_SCANCODE_COMMA, vkOemComma},
    {SDL_SCANCODE_PERIOD, vkOemPeriod}, {SDL_SCANCODE_SLASH, vkOem2},
    {SDL_SCANCODE_NONUSBACKSLASH, vkOem102},
    {SDL_SCANCODE_CAPSLOCK, vkCapital},
    {SDL_SCANCODE_F1, vkF1}, {SDL_SCANCODE_F2, vkF1 + 1}, {SDL_SCANCODE_F3, vkF1 + 2},
    {SDL_SCANCODE_F4, vkF1 + 3}, {SDL_SCANCODE_F5, vkF1 + 4}, {SDL_SCANCODE_F6, vkF1 + 5},
    {SDL_SCANCODE_F7, vkF1 + 6}, {SDL_SCANCODE_F8, vkF1 + 7}, {SDL_SCANCODE_F9, vkF1 + 8},
    {SDL_SCANCODE_F10, vkF1 + 9}, {SDL_SCANCODE_F11, vkF1 + 10}, {SDL_SCANCODE_F12, vkF1 + 11},
    {SDL_SCANCODE_F13, vkF1 + 12}, {SDL_SCANCODE_F14, vkF1 + 13}, {SDL_SCANCODE_F15, vkF1 + 14},
    {SDL_SCANCODE_F16, vkF1 + 15}, {SDL_SCANCODE_F17, vkF1 + 16}, {SDL_SCANCODE_F18, vkF1 + 17},
    {SDL_SCANCODE_F19, vkF1 + 18}, {SDL_SCANCODE_F20, vkF1 + 19}, {SDL_SCANCODE_F21, vkF1 + 20},
    {SDL_SCANCODE_F22, vkF1 + 21}, {SDL_SCANCODE_F23, vkF1 + 22}, {SDL_SCANCODE_F24, vkF1 + 23},
    {SDL_SCANCODE_PRINTSCREEN, vkSnapshot}, {SDL_SCANCODE_SCROLLLOCK, vkScroll},
    {SDL_SCANCODE_PAUSE, vkPause},
    {SDL_SCANCODE_INSERT, vkInsert}, {SDL_SCANCODE_DELETE, vkDelete},
    {SDL_SCANCODE_HOME, vkHome}, {SDL_SCANCODE_END, vkEnd},
    {SDL_SCANCODE_PAGEUP, vkPrior}, {SDL_SCANCODE_PAGEDOWN, vkNext},
    {SDL_SCANCODE_LEFT, vkLeft}, {SDL_SCANCODE_UP, vkUp},
    {SDL_SCANCODE_RIGHT, vkRight}, {SDL_SCANCODE_DOWN, vkDown},
    {SDL_SCANCODE_NUMLOCKCLEAR, vkNumLock},
    {SDL_SCANCODE_KP_DIVIDE, vkDivide}, {SDL_SCANCODE_KP_MULTIPLY, vkMultiply},
    {SDL_SCANCODE_KP_MINUS, vkSubtract}, {SDL_SCANCODE_KP_PLUS, vkAdd},
    {SDL_SCANCODE_KP_ENTER, vkReturn}, {SDL_SCANCODE_KP_PERIOD, vkDecimal},
    {SDL_SCANCODE_KP_0, vkNumpad0}, {SDL_SCANCODE_KP_1, vkNumpad0 + 1},
    {SDL_SCANCODE_KP_2, vkNumpad0 + 2}, {SDL_SCANCODE_KP_3, vkNumpad0 + 3},
    {SDL_SCANCODE_KP_4, vkNumpad0 + 4}, {SDL_SCANCODE_KP_5, vkNumpad0 + 5},
    {SDL_SCANCODE_KP_6, vkNumpad0 + 6}, {SDL_SCANCODE_KP_7, vkNumpad0 + 7},
    {SDL_SCANCODE_KP_8, vkNumpad0 + 8}, {SDL_SCANCODE_KP_9, vkNumpad0 + 9},
    {SDL_SCANCODE_LSHIFT, vkShift}, {SDL_SCANCODE_RSHIFT, vkShift},
    {SDL_SCANCODE_LCTRL, vkControl}, {SDL_SCANCODE_RCTRL, vkControl},
    {SDL_SCANCODE_LALT, vkMenu}, {SDL_SCANCODE_RALT, vkMenu},
    {SDL_SCANCODE_LGUI, vkLWin}, {SDL_SCANCODE_RGUI, vkRWin},
    {SDL_SCANCODE_APPLICATION, vkApps},
};
// clang-format on

// The numeric pad with Num Lock off: the keys printed under the digits.
// clang-format off
constexpr ScancodeVirtualKey NumpadCursorKeys[] = {
    {SDL_SCANCODE_KP_0, vkInsert}, {SDL_SCANCODE_KP_1, vkEnd}, {SDL_SCANCODE_KP_2, vkDown},
    {SDL_SCANCODE_KP_3, vkNext}, {SDL_SCANCODE_KP_4, vkLeft}, {SDL_SCANCODE_KP_5, vkClear},
    {SDL_SCANCODE_KP_6, vkRight}, {SDL_SCANCODE_KP_7, vkHome}, {SDL_SCANCODE_KP_8, vkUp},
    {SDL_SCANCODE_KP_9, vkPrior}, {SDL_SCANCODE_KP_PERIOD, vkDelete},
};
// clang-format on

template <size_t N>
constexpr std::array<uint16_t, SDL_NUM_SCANCODES> TableOf(const ScancodeVirtualKey (&pairs)[N]) {
    // Scancodes not listed stay 0, which callers read as no key; a scancode listed twice keeps its
    // last entry.
    std::array<uint16_t, SDL_NUM_SCANCODES> table{};
    for (const ScancodeVirtualKey& pair : pairs)
        table[pair.Scancode] = pair.Key;
    return table;
}

// Each array is built at compile time and holds SDL_NUM_SCANCODES entries, one per possible
// scancode.
constexpr auto VirtualKeyTable = TableOf(ScancodeVirtualKeys);
// Nonzero only for the numeric-pad keys that have a second meaning with Num Lock off.
constexpr auto NumpadCursorTable = TableOf(NumpadCursorKeys);

// The characters typed by keys that SDL sends no text for.
char ControlCharacter(SDL_Scancode scancode) {
    // Only these four keys type a control character here; every other scancode gives 0, meaning
    // nothing typed.
    switch (scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return '\r';
    case SDL_SCANCODE_ESCAPE:
        return '\x1b';
    case SDL_SCANCODE_BACKSPACE:
        return '\b';
    case SDL_SCANCODE_TAB:
        return '\t';
    default:
        return 0;
    }
}

} // namespace

uint16_t SdlVirtualKey(const SDL_Keysym& key) {
    // Letters go by keycode, so a layout that moves a letter still gives that letter: the key
    // producing 'q' gives 'Q' (81) wherever it sits.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<uint16_t>(key.sym - SDLK_a + 'A');
    const auto scancode = static_cast<size_t>(key.scancode);
    // Guards the table lookups against a scancode outside the arrays; such keys give 0.
    if (scancode >= VirtualKeyTable.size()) return 0;
    // With Num Lock off, keypad 8 gives vkUp instead of vkNumpad0 + 8. Keys with no cursor
    // meaning, such as keypad plus, fall through to the main table.
    if (!(key.mod & KMOD_NUM) && NumpadCursorTable[scancode]) return NumpadCursorTable[scancode];
    return VirtualKeyTable[scancode];
}

std::optional<KeyDownEvent> SdlKeyDown(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN) return std::nullopt;
    const uint16_t key = SdlVirtualKey(event.key.keysym);
    // Keys without a virtual-key code produce no event at all, rather than one with code 0.
    if (key == 0) return std::nullopt;
    const Uint16 mod = event.key.keysym.mod;
    // Left and right modifiers collapse: either Shift sets ssShift, and the same holds for Alt and
    // Ctrl.
    TShiftState shift = 0;
    if (mod & KMOD_SHIFT) shift |= ssShift;
    if (mod & KMOD_ALT) shift |= ssAlt;
    if (mod & KMOD_CTRL) shift |= ssCtrl;
    return KeyDownEvent{key, shift, SdlScancodeToKeyCode(event.key.keysym.scancode), event.key.repeat != 0};
}

std::string SdlKeyPresses(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) {
        // The text is zero-terminated within its fixed buffer; never read past the buffer.
        const char* text = event.text.text;
        size_t length = 0;
        while (length < sizeof(event.text.text) && text[length])
            ++length;
        // Text outside Latin-1 is dropped here, so an event that types only such characters yields
        // an empty string.
        return Utf8ToLatin1(std::string_view(text, length));
    }
    if (event.type == SDL_KEYDOWN) {
        // Enter, Escape, Backspace and Tab type on key-down, repeats included; other keys type
        // only through SDL_TEXTINPUT.
        if (const char c = ControlCharacter(event.key.keysym.scancode)) return std::string(1, c);
    }
    return {};
}

std::string Utf8ToLatin1(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Bytes below 0x80 are ASCII and mean the same in Latin-1.
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        // Length of the sequence from its lead byte; stray continuation bytes are skipped alone.
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // valid counts the lead byte plus the continuation bytes after it, stopping at the first
        // byte that is not one or at the end of the text.
        size_t valid = 1;
        while (valid < length && i + valid < text.size() &&
               (static_cast<unsigned char>(text[i + valid]) & 0xC0) == 0x80)
            ++valid;
        // Only a complete two-byte sequence can be Latin-1: for C3 A9, code is (0x03 << 6) | 0x29
        // = 0xE9, pushed as one byte.
        if (length == 2 && valid == 2) {
            const unsigned code = (lead & 0x1Fu) << 6 | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            // Overlong forms such as C1 81 decode below 0x80 and are dropped; C4 80 gives 0x100,
            // which is beyond Latin-1.
            if (code >= 0x80 && code <= 0xFF) out.push_back(static_cast<char>(code));
        }
        // Skipping only the valid bytes means a truncated sequence, such as E2 followed by 'a',
        // drops E2 alone and keeps 'a'.
        i += valid; // three- and four-byte characters lie beyond Latin-1
    }
    return out;
}

} // namespace tw
