#pragma once
// SDL's keyboard in the engine's terms: every SDL scancode of a standard 105-key keyboard (and
// the usual extra keys) to the device key code (KeyCodes.h) of the same physical key.

#include "platform/InputDevices.h"

#include <SDL2/SDL_scancode.h>
#include <cstdint>

namespace tw {

// kcNone for scancodes without a device key code.
uint8_t SdlScancodeToKeyCode(SDL_Scancode scancode);

// The key table for SDL's scancode states (SDL_GetKeyboardState: count bytes, non-zero while
// the key is down). Keys without a code set nothing, so byte 0 stays clear.
void FillKeyStateTable(const uint8_t* scancodeStates, int count, KeyStateTable& keys);

} // namespace tw
