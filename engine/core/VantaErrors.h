#pragma once
// Exceptions raised by the engine components. Each carries the message text the player or the
// programmer sees; callers that must not fail catch EVantaError.

#include <stdexcept>
#include <string>

namespace tw {

class EVantaError : public std::runtime_error {
public:
    explicit EVantaError(const std::string& message) : std::runtime_error(message) {}
};

// A collection asked for an item outside 0 .. Count-1.
class EListError : public EVantaError {
public:
    explicit EListError(int index)
        : EVantaError("List index out of bounds (" + std::to_string(index) + ")"), Index(index) {}
    int Index;
};

} // namespace tw
