#pragma once
// Message boxes shown by SDL, for when a display exists.

#include "platform/MessageBox.h"

namespace tw {

// Shows the box and waits for the answer; falls back to standard error if SDL cannot show it.
MessageResult ShowSdlMessageBox(const MessageBoxRequest& request);

} // namespace tw
