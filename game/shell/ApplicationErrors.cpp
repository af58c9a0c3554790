#include "game/shell/ApplicationErrors.h"

#include "platform/MessageBox.h"

#include <exception>

namespace tw {

void TApplicationErrors::Run(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        if (reported_.insert(error.what()).second)
            ShowMessageBox({error.what(), caption_, MessageButtons::Ok, MessageIcon::Error});
    }
}

} // namespace tw
