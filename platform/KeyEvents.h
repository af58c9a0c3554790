#pragma once
// The keys as the game's form sees them: a key-down event carries the Windows virtual-key code
// of the key and the shift keys held with it; a key-press event carries the character typed
// (Enter, Escape, Backspace and Tab type the characters 13, 27, 8 and 9). The menus, the pause
// and the cheat codes run on these, while the game itself reads the input component.

#include <cstdint>

namespace tw {

// Virtual-key codes. Letters and digits are their upper-case ASCII codes ('A' .. 'Z' = 65 .. 90,
// '0' .. '9' = 48 .. 57); the others are named here.
enum VirtualKey : uint16_t {
    vkBack = 8,
    vkTab = 9,
    vkClear = 12,
    vkReturn = 13,
    vkShift = 16,
    vkControl = 17,
    vkMenu = 18, // Alt
    vkPause = 19,
    vkCapital = 20, // Caps Lock
    vkEscape = 27,
    vkSpace = 32,
    vkPrior = 33, // Page Up
    vkNext = 34,  // Page Down
    vkEnd = 35,
    vkHome = 36,
    vkLeft = 37,
    vkUp = 38,
    vkRight = 39,
    vkDown = 40,
    vkSnapshot = 44, // Print Screen
    vkInsert = 45,
    vkDelete = 46,
    vkLWin = 91,
    vkRWin = 92,
    vkApps = 93,
    vkNumpad0 = 96, // vkNumpad0 + n for the numeric pad's digit n
    vkMultiply = 106,
    vkAdd = 107,
    vkSubtract = 109,
    vkDecimal = 110,
    vkDivide = 111,
    vkF1 = 112, // vkF1 + n - 1 for Fn, up to F24
    vkNumLock = 144,
    vkScroll = 145,
    vkLShift = 160,
    vkRShift = 161,
    vkLControl = 162,
    vkRControl = 163,
    vkLMenu = 164,
    vkRMenu = 165,
    vkOem1 = 186,    // ;:
    vkOemPlus = 187, // =+
    vkOemComma = 188,
    vkOemMinus = 189,
    vkOemPeriod = 190,
    vkOem2 = 191,   // /?
    vkOem3 = 192,   // `~
    vkOem4 = 219,   // [{
    vkOem5 = 220,   // \|
    vkOem6 = 221,   // ]}
    vkOem7 = 222,   // '"
    vkOem102 = 226, // the extra key of ISO keyboards
};

// The shift keys held with a key, as a set of flags.
using TShiftState = uint8_t;
inline constexpr TShiftState ssShift = 1;
inline constexpr TShiftState ssAlt = 2;
inline constexpr TShiftState ssCtrl = 4;

struct KeyDownEvent {
    uint16_t Key = 0; // virtual-key code
    TShiftState Shift = 0;
    uint8_t Code = 0;    // the key's place on the keyboard (KeyCodes.h); 0: the one Key names
    bool Repeat = false; // sent again while the key is held
};

} // namespace tw
