/*
 * Reads the keyboard from SDL's current key state only while the acquisition check passes;
 * otherwise that result is returned and the table is left untouched.
 */
#include "platform/sdl/SdlKeyboard.h"

#include "platform/sdl/SdlKeyMap.h"

#include <SDL2/SDL_keyboard.h>

namespace tw {

DeviceRead SdlKeyboard::Read(KeyStateTable& keys) {
    const DeviceRead check = acquisition_.Check();
    if (check != DeviceRead::Ok) return check;
    int count = 0;
    const Uint8* states = SDL_GetKeyboardState(&count);
    FillKeyStateTable(states, count, keys);
    return DeviceRead::Ok;
}

} // namespace tw
