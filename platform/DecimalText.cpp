#include "platform/DecimalText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>

namespace tw {

// The C++ library of the WebAssembly build has no floating-point from_chars; there strtod,
// guarded against what from_chars refuses, reads the same texts.
bool ParseDecimal(std::string_view text, double& value) {
#ifdef __cpp_lib_to_chars
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
#else
    const std::string copy(text);
    if (copy.empty() || copy[0] == '+' || std::isspace(static_cast<unsigned char>(copy[0])) ||
        copy.find_first_of("xX") != std::string::npos)
        return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtod(copy.c_str(), &end);
    return errno == 0 && end == copy.c_str() + copy.size();
#endif
}

} // namespace tw
