#pragma once
// The two scrambling keys of Strataform files and the running additive scramble.
//
// A text is scrambled byte by byte with a key index that starts at 0 for every text: the key
// byte is Key[k] while k < m and 0 when k = m, so the cycle is the m key bytes followed by one
// zero byte (every (m+1)-th byte is stored unchanged).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tw {

using TScrambleKey = std::span<const uint8_t>;

// "Morvenic": scrambles the database and table magics.
TScrambleKey HeaderKey();

// The data store's own 16-byte key: scrambles the verification text, field names and String
// values of every table. Files made with another key are refused.
TScrambleKey PassCodeKey();

std::string Scramble(std::string_view text, TScrambleKey key);
std::string Unscramble(std::string_view text, TScrambleKey key);

} // namespace tw
