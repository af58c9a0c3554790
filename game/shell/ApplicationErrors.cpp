/*
 * Turns any std::exception thrown by a handler into an error message box, shown once for each
 * distinct message text.
 */
#include "game/shell/ApplicationErrors.h"

#include "platform/MessageBox.h"

#include <exception>

namespace tw {

void TApplicationErrors::Run(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        Report(error.what());
    }
}

void TApplicationErrors::Report(const std::string& message) {
    // insert returns false for a message already in the set, so a repeated fault is not shown
    // again.
    if (reported_.insert(message).second)
        ShowMessageBox({message, caption_, MessageButtons::Ok, MessageIcon::Error});
}

} // namespace tw
