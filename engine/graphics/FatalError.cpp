/*
 * Keeps one process-wide exit handler in a function-local static, created on first use, which
 * SetExitHandler swaps and ExitProgram calls before std::exit; FailStartup shows its two boxes in
 * order, then ends through ExitProgram.
 */
#include "engine/graphics/FatalError.h"

#include "platform/MessageBox.h"

#include <cstdlib>

namespace tw {

namespace {
TExitHandler& ActiveExit() {
    static TExitHandler handler;
    return handler;
}
} // namespace

TExitHandler SetExitHandler(TExitHandler handler) {
    TExitHandler previous = std::move(ActiveExit());
    ActiveExit() = std::move(handler);
    return previous;
}

void ExitProgram(int exitCode) {
    if (ActiveExit()) ActiveExit()(exitCode);
    std::exit(exitCode);
}

void FailStartup(const std::string& message) {
    ShowMessageBox({message, "Error", MessageButtons::OkCancel, MessageIcon::Error});
    ShowMessageBox({"This application will now exit.", "Error", MessageButtons::Ok, MessageIcon::Error});
    ExitProgram(1);
}

} // namespace tw
