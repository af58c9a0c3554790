#pragma once
// Ending the program after an error it cannot go on from. The exit itself can be replaced, so
// tests can watch a fatal path run to its end without the test program stopping.

#include <functional>
#include <string>

namespace tw {

using TExitHandler = std::function<void(int exitCode)>;

// Installs the exit and returns the one it replaces; an empty handler restores std::exit.
TExitHandler SetExitHandler(TExitHandler handler);

// Runs the exit handler; if it returns, the process exits anyway.
[[noreturn]] void ExitProgram(int exitCode);

// The start-up failure sequence: the message (caption "Error", OK and Cancel), then
// "This application will now exit." with the same caption, then exit code 1.
[[noreturn]] void FailStartup(const std::string& message);

class ScopedExitHandler {
public:
    explicit ScopedExitHandler(TExitHandler handler) : previous_(SetExitHandler(std::move(handler))) {}
    ~ScopedExitHandler() { SetExitHandler(std::move(previous_)); }
    ScopedExitHandler(const ScopedExitHandler&) = delete;
    ScopedExitHandler& operator=(const ScopedExitHandler&) = delete;

private:
    TExitHandler previous_;
};

} // namespace tw
