/*
 * Keeps one process-wide handler, first the standard-error writer, that ShowMessageBox calls;
 * SetMessageBoxHandler swaps it and refills an empty one with that default.
 */
#include "platform/MessageBox.h"

#include <cstdio>

namespace tw {

namespace {
MessageBoxHandler& ActiveHandler() {
    static MessageBoxHandler handler = MessageToStandardError;
    return handler;
}
} // namespace

MessageResult MessageToStandardError(const MessageBoxRequest& request) {
    std::fprintf(stderr, "%s: %s\n", request.Caption.c_str(), request.Text.c_str());
    std::fflush(stderr);
    return MessageResult::Ok;
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    // The moved-from slot is refilled on the next line, before any call can reach it.
    MessageBoxHandler previous = std::move(ActiveHandler());
    ActiveHandler() = handler ? std::move(handler) : MessageBoxHandler(MessageToStandardError);
    return previous;
}

MessageResult ShowMessageBox(const MessageBoxRequest& request) {
    return ActiveHandler()(request);
}

} // namespace tw
