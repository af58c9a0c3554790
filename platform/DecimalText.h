#pragma once
// Decimal numbers read from text the player or a script wrote (command-line seconds, script
// lags), the same way on every build.

#include <string_view>

namespace tw {

// True when text is a decimal number and nothing else (no spaces, no leading '+', no
// hexadecimal); value is then that number.
bool ParseDecimal(std::string_view text, double& value);

} // namespace tw
