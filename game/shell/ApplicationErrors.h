#pragma once
// The program's last line against a fault: a handler that fails (a sound file that cannot be
// loaded, a picture a sprite asks for and the data lacks) ends only its own step. The player
// is told of each fault once, in a message box with the program's title, and the game runs on
// with its next event or frame.

#include <functional>
#include <set>
#include <string>

namespace tw {

class TApplicationErrors {
public:
    explicit TApplicationErrors(std::string caption) : caption_(std::move(caption)) {}

    // Runs the handler; a failure it raises is reported (once per distinct message) and
    // goes no further.
    void Run(const std::function<void()>& handler);
    // Tells the player of a fault that was dealt with elsewhere, once per distinct message.
    void Report(const std::string& message);

private:
    std::string caption_;
    std::set<std::string> reported_;
};

} // namespace tw
