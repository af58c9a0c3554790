#pragma once
// What a game pad's buttons and sticks mean to Tarnwing. SDL's game-controller layout names
// the buttons by position (A at the bottom of the four face buttons), whoever made the pad.
//
// In a running game the pad is the game's controls: the d-pad and the left stick steer, A is
// "Z" (jump and transform), B or X is "X" (fire; held for a charged shot). Start pauses.
// In the menus and the pause it types the menus' keys: the d-pad the arrow keys, A Enter,
// B and Start Escape.

#include "platform/InputDevices.h"

#include <SDL2/SDL_gamecontroller.h>
#include <cstdint>

namespace tw {

// Whose keys the pad's buttons are.
enum class TPadUse : uint8_t {
    Menus, // the menus and the pause: the buttons type the form's keys
    Game,  // a running game: the buttons are the game's controls, Start pauses
};

// The form key (virtual-key code) a pressed button types; 0 for none.
uint16_t PadFormKey(SDL_GameControllerButton button, TPadUse use);

// A pad as read at one moment.
struct TPadReading {
    bool DpadUp = false;
    bool DpadDown = false;
    bool DpadLeft = false;
    bool DpadRight = false;
    int16_t LeftX = 0; // SDL's stick axes, -32768 .. 32767, positive right and down
    int16_t LeftY = 0;
    bool A = false;
    bool B = false;
    bool X = false;
};

// The pad as the game's controls, in the joystick record the input component reads: axis 0
// and 1 steer (a pressed d-pad direction is a full deflection, else the left stick), button 0
// is "Z" and button 1 is "X" (the input component's first and second button states).
inline constexpr int PadRecordAxes = 2;
inline constexpr int PadRecordButtons = 2;
JoystickDeviceState PadGameControls(const TPadReading& pad);

} // namespace tw
