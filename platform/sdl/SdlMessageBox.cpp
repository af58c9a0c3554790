/*
 * Shows a message request as an SDL message box with OK, or with OK and Cancel, and returns the
 * button chosen. When SDL cannot show the box, the request goes to standard error instead.
 */
#include "platform/sdl/SdlMessageBox.h"

#include <SDL.h>

namespace tw {

MessageResult ShowSdlMessageBox(const MessageBoxRequest& request) {
    const SDL_MessageBoxButtonData ok = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "OK"};
    const SDL_MessageBoxButtonData cancel = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"};
    const SDL_MessageBoxButtonData buttons[] = {ok, cancel};
    Uint32 flags = 0;
    switch (request.Icon) {
    case MessageIcon::Error:
        flags = SDL_MESSAGEBOX_ERROR;
        break;
    case MessageIcon::Warning:
        flags = SDL_MESSAGEBOX_WARNING;
        break;
    case MessageIcon::Information:
    case MessageIcon::None:
        flags = SDL_MESSAGEBOX_INFORMATION;
        break;
    }
    SDL_MessageBoxData box = {};
    box.flags = flags;
    box.title = request.Caption.c_str();
    box.message = request.Text.c_str();
    // With one button only OK is shown, since it comes first in the array; Return presses OK and
    // Escape presses Cancel.
    box.numbuttons = request.Buttons == MessageButtons::OkCancel ? 2 : 1;
    box.buttons = buttons;
    int answer = -1;
    if (SDL_ShowMessageBox(&box, &answer) != 0) return MessageToStandardError(request);
    // Only button id 0, which is Cancel's, reads as Cancel; OK and any other answer read as Ok.
    return answer == 0 ? MessageResult::Cancel : MessageResult::Ok;
}

} // namespace tw
