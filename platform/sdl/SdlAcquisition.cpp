/*
 * Tracks whether an SDL input device may be read: Acquire sets the flags, Lose and Unacquire clear
 * them, and Check turns them into a read result.
 */
#include "platform/sdl/SdlAcquisition.h"

#include <SDL2/SDL.h>

namespace tw {

bool SdlWindowInFront() {
    return SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetKeyboardFocus() != nullptr;
}

bool SdlAcquisition::Acquire() {
    if (foregroundOnly_ && !SdlWindowInFront()) {
        Lose(); // taken as soon as the window comes back
        return false;
    }
    acquired_ = true;
    lost_ = false;
    return true;
}

void SdlAcquisition::Unacquire() {
    acquired_ = false;
    lost_ = false;
}

void SdlAcquisition::Lose() {
    acquired_ = false;
    lost_ = true;
}

DeviceRead SdlAcquisition::Check() {
    if (acquired_ && foregroundOnly_ && !SdlWindowInFront()) Lose();
    if (acquired_) return DeviceRead::Ok;
    // Unacquire clears lost_, so a released device reads Failed, not InputLost.
    return lost_ ? DeviceRead::InputLost : DeviceRead::Failed;
}

} // namespace tw
