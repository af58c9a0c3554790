#pragma once
// Modal messages to the player. Where a display exists the SDL backend shows a real message
// box; otherwise (and in tests) the text goes to standard error so nothing ever blocks.
// The active handler is owned by this unit; a backend or a test replaces it and puts the
// previous one back when it is done (see ScopedMessageBoxHandler).

#include <functional>
#include <string>

namespace tw {

enum class MessageButtons { Ok, OkCancel };
enum class MessageIcon { None, Error, Warning, Information };
enum class MessageResult { Ok, Cancel };

struct MessageBoxRequest {
    std::string Text;
    std::string Caption;
    MessageButtons Buttons = MessageButtons::Ok;
    MessageIcon Icon = MessageIcon::None;
};

using MessageBoxHandler = std::function<MessageResult(const MessageBoxRequest&)>;

MessageResult ShowMessageBox(const MessageBoxRequest& request);

// Writes "Caption: Text" to standard error and answers Ok.
MessageResult MessageToStandardError(const MessageBoxRequest& request);

// Installs a handler and returns the one it replaces. An empty handler restores the
// standard-error default.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

class ScopedMessageBoxHandler {
public:
    explicit ScopedMessageBoxHandler(MessageBoxHandler handler)
        : previous_(SetMessageBoxHandler(std::move(handler))) {}
    ~ScopedMessageBoxHandler() { SetMessageBoxHandler(std::move(previous_)); }
    ScopedMessageBoxHandler(const ScopedMessageBoxHandler&) = delete;
    ScopedMessageBoxHandler& operator=(const ScopedMessageBoxHandler&) = delete;

private:
    MessageBoxHandler previous_;
};

} // namespace tw
