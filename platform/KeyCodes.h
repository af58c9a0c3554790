#pragma once
// Device key codes: the number of each physical key in the keyboard's 256-byte key table
// (KeyStateTable in InputDevices.h). They are the keyboard's set-1 scan codes, with the keys
// that send an extended (E0) prefix moved to 128 + their code. Code 0 is "no key": no key
// ever sets byte 0, so a logical state assigned to it never becomes active.

#include <cstdint>

namespace tw {

// clang-format off
enum KeyCode : uint8_t {
    kcNone = 0x00,
    kcEscape = 0x01,
    kc1 = 0x02, kc2 = 0x03, kc3 = 0x04, kc4 = 0x05, kc5 = 0x06,
    kc6 = 0x07, kc7 = 0x08, kc8 = 0x09, kc9 = 0x0A, kc0 = 0x0B,
    kcMinus = 0x0C,
    kcEquals = 0x0D,
    kcBack = 0x0E,
    kcTab = 0x0F,
    kcQ = 0x10, kcW = 0x11, kcE = 0x12, kcR = 0x13, kcT = 0x14,
    kcY = 0x15, kcU = 0x16, kcI = 0x17, kcO = 0x18, kcP = 0x19,
    kcLBracket = 0x1A,
    kcRBracket = 0x1B,
    kcReturn = 0x1C,
    kcLControl = 0x1D,
    kcA = 0x1E, kcS = 0x1F, kcD = 0x20, kcF = 0x21, kcG = 0x22,
    kcH = 0x23, kcJ = 0x24, kcK = 0x25, kcL = 0x26,
    kcSemicolon = 0x27,
    kcApostrophe = 0x28,
    kcGrave = 0x29,
    kcLShift = 0x2A,
    kcBackslash = 0x2B,
    kcZ = 0x2C, kcX = 0x2D, kcC = 0x2E, kcV = 0x2F, kcB = 0x30, kcN = 0x31, kcM = 0x32,
    kcComma = 0x33,
    kcPeriod = 0x34,
    kcSlash = 0x35,
    kcRShift = 0x36,
    kcMultiply = 0x37, // on the numeric pad
    kcLAlt = 0x38,
    kcSpace = 0x39,
    kcCapsLock = 0x3A,
    kcF1 = 0x3B, kcF2 = 0x3C, kcF3 = 0x3D, kcF4 = 0x3E, kcF5 = 0x3F,
    kcF6 = 0x40, kcF7 = 0x41, kcF8 = 0x42, kcF9 = 0x43, kcF10 = 0x44,
    kcNumLock = 0x45,
    kcScrollLock = 0x46,
    kcNumpad7 = 0x47, kcNumpad8 = 0x48, kcNumpad9 = 0x49,
    kcSubtract = 0x4A, // on the numeric pad
    kcNumpad4 = 0x4B, kcNumpad5 = 0x4C, kcNumpad6 = 0x4D,
    kcAdd = 0x4E, // on the numeric pad
    kcNumpad1 = 0x4F, kcNumpad2 = 0x50, kcNumpad3 = 0x51,
    kcNumpad0 = 0x52,
    kcDecimal = 0x53, // on the numeric pad
    kcOem102 = 0x56, // the extra key of ISO keyboards, between left Shift and Z
    kcF11 = 0x57, kcF12 = 0x58,
    kcF13 = 0x64, kcF14 = 0x65, kcF15 = 0x66,
    kcKana = 0x70,
    kcAbntC1 = 0x73,
    kcConvert = 0x79,
    kcNoConvert = 0x7B,
    kcYen = 0x7D,
    kcAbntC2 = 0x7E,
    kcNumpadEquals = 0x8D,
    kcPrevTrack = 0x90,
    kcNextTrack = 0x99,
    kcNumpadEnter = 0x9C,
    kcRControl = 0x9D,
    kcMute = 0xA0,
    kcCalculator = 0xA1,
    kcPlayPause = 0xA2,
    kcMediaStop = 0xA4,
    kcVolumeDown = 0xAE,
    kcVolumeUp = 0xB0,
    kcWebHome = 0xB2,
    kcNumpadComma = 0xB3,
    kcDivide = 0xB5, // on the numeric pad
    kcSysRq = 0xB7, // Print Screen
    kcRAlt = 0xB8,
    kcPause = 0xC5,
    kcHome = 0xC7,
    kcUp = 0xC8,
    kcPageUp = 0xC9,
    kcLeft = 0xCB,
    kcRight = 0xCD,
    kcEnd = 0xCF,
    kcDown = 0xD0,
    kcPageDown = 0xD1,
    kcInsert = 0xD2,
    kcDelete = 0xD3,
    kcLWin = 0xDB,
    kcRWin = 0xDC,
    kcApps = 0xDD,
    kcPower = 0xDE,
    kcSleep = 0xDF,
    kcWebSearch = 0xE5,
    kcWebFavorites = 0xE6,
    kcWebRefresh = 0xE7,
    kcWebStop = 0xE8,
    kcWebForward = 0xE9,
    kcWebBack = 0xEA,
    kcMyComputer = 0xEB,
    kcMail = 0xEC,
    kcMediaSelect = 0xED,
};
// clang-format on

} // namespace tw
