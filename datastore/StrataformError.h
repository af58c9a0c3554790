#pragma once
// The failure the data-store helpers raise. TStrataform and TStrataformTable catch it (like
// any other failure) and report it; the writer and the FileData codec let it reach the caller.

#include <stdexcept>
#include <string>

namespace tw {

class EStrataformError : public std::runtime_error {
public:
    explicit EStrataformError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace tw
