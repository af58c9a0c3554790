#pragma once
// What a game pad's buttons and sticks mean to Tarnwing. SDL's game-controller layout names
// the buttons by position (A at the bottom of the four face buttons), whoever made the pad, and
// numbers them as PadButtons.h does.
//
// In a running game the pad is read as the game's controls: the left stick steers, and every
// button is passed on as it is, for the game to look up which action the player bound to it
// (the d-pad, A to jump, B to fire and Start to pause unless the player chose others).
// In the menus and the pause the pad types the menus' fixed keys whatever is bound: the d-pad
// the arrow keys, A Enter, B and Start Escape.

#include "platform/InputDevices.h"
#include "platform/PadButtons.h"

#include <SDL2/SDL_gamecontroller.h>
#include <array>
#include <cstdint>

namespace tw {

static_assert(int{SDL_CONTROLLER_BUTTON_A} == int{pbA} && int{SDL_CONTROLLER_BUTTON_START} == int{pbStart} &&
                  int{SDL_CONTROLLER_BUTTON_DPAD_RIGHT} == int{pbDpadRight} &&
                  int{SDL_CONTROLLER_BUTTON_MAX} == PadButtonCount,
              "the pad's buttons are numbered as SDL numbers them");

// Whose keys the pad's buttons are.
enum class TPadUse : uint8_t {
    Menus, // the menus and the pause: the buttons type the form's keys
    Game,  // a running game: the buttons are the game's controls
};

// The form key (virtual-key code) a pressed button types; 0 for none, and always 0 in a game.
uint16_t PadFormKey(SDL_GameControllerButton button, TPadUse use);

// A pad as read at one moment.
struct TPadReading {
    int16_t LeftX = 0; // SDL's stick axes, -32768 .. 32767, positive right and down
    int16_t LeftY = 0;
    std::array<bool, PadButtonCount> Buttons{}; // by TPadButton
};

// The pad in the joystick record the input component reads: axes 0 and 1 are the left stick,
// button slot b is button b.
inline constexpr int PadRecordAxes = 2;
inline constexpr int PadRecordButtons = PadButtonCount;
JoystickDeviceState PadRecord(const TPadReading& pad);

} // namespace tw
