/*
 * Maps key codes and pad-button numbers to the names a player sees, and back. Key names sit in one
 * list of code and name pairs, which a compile-time table of 256 entries indexes by code for the
 * forward lookup. The reverse lookups scan the lists in order and compare with SameName, so case
 * and spaces do not matter. Pad buttons are named by their position in their own array.
 */
#include "engine/input/KeyNames.h"

#include "platform/KeyCodes.h"
#include "platform/PadButtons.h"

#include <array>
#include <cctype>

namespace tw {

namespace {

// Code is a byte, so every code can index the 256-entry table below.
struct TKeyName {
    uint8_t Code;
    const char* Name;
};

// clang-format off
constexpr TKeyName kKeyNames[] = {
    {kcEscape, "Escape"},
    {kc1, "1"}, {kc2, "2"}, {kc3, "3"}, {kc4, "4"}, {kc5, "5"},
    {kc6, "6"}, {kc7, "7"}, {kc8, "8"}, {kc9, "9"}, {kc0, "0"},
    {kcMinus, "Minus"}, {kcEquals, "Equals"}, {kcBack, "Backspace"}, {kcTab, "Tab"},
    {kcQ, "Q"}, {kcW, "W"}, {kcE, "E"}, {kcR, "R"}, {kcT, "T"},
    {kcY, "Y"}, {kcU, "U"}, {kcI, "I"}, {kcO, "O"}, {kcP, "P"},
    {kcLBracket, "Left Bracket"}, {kcRBracket, "Right Bracket"}, {kcReturn, "Enter"},
    {kcLControl, "Left Ctrl"},
    {kcA, "A"}, {kcS, "S"}, {kcD, "D"}, {kcF, "F"}, {kcG, "G"},
    {kcH, "H"}, {kcJ, "J"}, {kcK, "K"}, {kcL, "L"},
    {kcSemicolon, "Semicolon"}, {kcApostrophe, "Apostrophe"}, {kcGrave, "Grave"},
    {kcLShift, "Left Shift"}, {kcBackslash, "Backslash"},
    {kcZ, "Z"}, {kcX, "X"}, {kcC, "C"}, {kcV, "V"}, {kcB, "B"}, {kcN, "N"}, {kcM, "M"},
    {kcComma, "Comma"}, {kcPeriod, "Period"}, {kcSlash, "Slash"}, {kcRShift, "Right Shift"},
    {kcMultiply, "Numpad Multiply"}, {kcLAlt, "Left Alt"}, {kcSpace, "Space"},
    {kcCapsLock, "Caps Lock"},
    {kcF1, "F1"}, {kcF2, "F2"}, {kcF3, "F3"}, {kcF4, "F4"}, {kcF5, "F5"},
    {kcF6, "F6"}, {kcF7, "F7"}, {kcF8, "F8"}, {kcF9, "F9"}, {kcF10, "F10"},
    {kcNumLock, "Num Lock"}, {kcScrollLock, "Scroll Lock"},
    {kcNumpad7, "Numpad 7"}, {kcNumpad8, "Numpad 8"}, {kcNumpad9, "Numpad 9"},
    {kcSubtract, "Numpad Minus"},
    {kcNumpad4, "Numpad 4"}, {kcNumpad5, "Numpad 5"}, {kcNumpad6, "Numpad 6"},
    {kcAdd, "Numpad Plus"},
    {kcNumpad1, "Numpad 1"}, {kcNumpad2, "Numpad 2"}, {kcNumpad3, "Numpad 3"},
    {kcNumpad0, "Numpad 0"}, {kcDecimal, "Numpad Period"},
    {kcOem102, "Less Than"},
    {kcF11, "F11"}, {kcF12, "F12"}, {kcF13, "F13"}, {kcF14, "F14"}, {kcF15, "F15"},
    {kcKana, "Kana"}, {kcAbntC1, "Abnt C1"}, {kcConvert, "Convert"}, {kcNoConvert, "No Convert"},
    {kcYen, "Yen"}, {kcAbntC2, "Abnt C2"}, {kcNumpadEquals, "Numpad Equals"},
    {kcPrevTrack, "Previous Track"}, {kcNextTrack, "Next Track"}, {kcNumpadEnter, "Numpad Enter"},
    {kcRControl, "Right Ctrl"}, {kcMute, "Mute"}, {kcCalculator, "Calculator"},
    {kcPlayPause, "Play Pause"}, {kcMediaStop, "Media Stop"}, {kcVolumeDown, "Volume Down"},
    {kcVolumeUp, "Volume Up"}, {kcWebHome, "Web Home"}, {kcNumpadComma, "Numpad Comma"},
    {kcDivide, "Numpad Divide"}, {kcSysRq, "Print Screen"}, {kcRAlt, "Right Alt"},
    {kcPause, "Pause"}, {kcHome, "Home"}, {kcUp, "Up"}, {kcPageUp, "Page Up"},
    {kcLeft, "Left"}, {kcRight, "Right"}, {kcEnd, "End"}, {kcDown, "Down"},
    {kcPageDown, "Page Down"}, {kcInsert, "Insert"}, {kcDelete, "Delete"},
    {kcLWin, "Left Super"}, {kcRWin, "Right Super"}, {kcApps, "Menu"}, {kcPower, "Power"},
    {kcSleep, "Sleep"}, {kcWebSearch, "Web Search"}, {kcWebFavorites, "Web Favorites"},
    {kcWebRefresh, "Web Refresh"}, {kcWebStop, "Web Stop"}, {kcWebForward, "Web Forward"},
    {kcWebBack, "Web Back"}, {kcMyComputer, "My Computer"}, {kcMail, "Mail"},
    {kcMediaSelect, "Media Select"},
};

constexpr const char* kPadButtonNames[PadButtonCount] = {
    "A", "B", "X", "Y", "Back", "Guide", "Start", "Left Stick", "Right Stick",
    "Left Shoulder", "Right Shoulder", "D-pad Up", "D-pad Down", "D-pad Left", "D-pad Right",
    "Misc", "Paddle 1", "Paddle 2", "Paddle 3", "Paddle 4", "Touchpad",
};
// clang-format on

constexpr std::array<const char*, 256> KeyNameTable() {
    // Value-initialised, so a code with no pair stays nullptr, and KeyName reads that as no key.
    // If a code were listed twice, the later name would win here, while KeyByName would still find
    // the earlier one.
    std::array<const char*, 256> table{};
    for (const TKeyName& key : kKeyNames)
        table[key.Code] = key.Name;
    return table;
}

// Built at compile time, so KeyName costs one bounds check and one index.
constexpr auto kKeyNameTable = KeyNameTable();

// Equal but for case and the spaces: "left  ctrl" and "LeftCtrl" both name "Left Ctrl".
bool SameName(std::string_view typed, std::string_view name) {
    // Walks both strings in step and skips spaces before each comparison. Trace "left  ctrl"
    // against "Left Ctrl": the double space and the single space are both skipped, then 'c' meets
    // 'C' and matches ignoring case. Only the space character is skipped, not tabs.
    size_t i = 0, j = 0;
    for (;;) {
        while (i < typed.size() && typed[i] == ' ')
            ++i;
        while (j < name.size() && name[j] == ' ')
            ++j;
        // Once either side runs out, the names match only if the other side has nothing left but
        // spaces. So an empty or all-space input matches no name that holds a letter.
        if (i == typed.size() || j == name.size()) return i == typed.size() && j == name.size();
        // The cast to unsigned char keeps std::tolower defined for bytes above 127.
        if (std::tolower(static_cast<unsigned char>(typed[i])) !=
            std::tolower(static_cast<unsigned char>(name[j])))
            return false;
        ++i;
        ++j;
    }
}

} // namespace

std::string_view KeyName(int32_t code) {
    // Code 0, negative codes and codes past 255 are turned away before the table is indexed.
    if (code <= 0 || code >= static_cast<int32_t>(kKeyNameTable.size()) || !kKeyNameTable[code]) return {};
    return kKeyNameTable[code];
}

int32_t KeyByName(std::string_view name) {
    // A linear scan in list order; the first matching name wins.
    for (const TKeyName& key : kKeyNames)
        if (SameName(name, key.Name)) return key.Code;
    return 0;
}

std::string_view PadButtonName(int32_t button) {
    if (button < 0 || button >= PadButtonCount) return {};
    return kPadButtonNames[button];
}

// Returns -1 rather than 0 because 0 is a real button, the first one in the array.
int32_t PadButtonByName(std::string_view name) {
    for (int32_t button = 0; button < PadButtonCount; ++button)
        if (SameName(name, kPadButtonNames[button])) return button;
    return -1;
}

} // namespace tw
