#include "datastore/StrataformKeys.h"

#include <array>

namespace tw {

namespace {

constexpr std::array<uint8_t, 8> HeaderKeyBytes = {'M', 'o', 'r', 'v', 'e', 'n', 'i', 'c'};

// Chosen once for Tarnwing; every file the game reads is written with it. Changing a byte
// makes every existing data file unreadable ("Wrong PassCode").
constexpr std::array<uint8_t, 16> PassCodeKeyBytes = {0x5A, 0xC3, 0x00, 0x91, 0x27, 0xFF, 0xE8, 0x4D,
                                                      0x13, 0xB6, 0x7F, 0x80, 0x02, 0xD9, 0x6E, 0x3B};

std::string Apply(std::string_view text, TScrambleKey key, int direction) {
    std::string out(text);
    size_t k = 0;
    for (char& c : out) {
        const uint8_t keyByte = k < key.size() ? key[k] : 0;
        c = static_cast<char>(static_cast<uint8_t>(c) + direction * keyByte);
        k = k + 1 > key.size() ? 0 : k + 1;
    }
    return out;
}

} // namespace

TScrambleKey HeaderKey() {
    return HeaderKeyBytes;
}
TScrambleKey PassCodeKey() {
    return PassCodeKeyBytes;
}

std::string Scramble(std::string_view text, TScrambleKey key) {
    return Apply(text, key, +1);
}
std::string Unscramble(std::string_view text, TScrambleKey key) {
    return Apply(text, key, -1);
}

} // namespace tw
