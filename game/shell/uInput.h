#pragma once
// The game's one input object (GameInput): the keyboard and the first game pad read once per
// frame. The keyboard has the arrow keys for the four directions (the keyboard's defaults), "Z"
// to jump and transform (isButton1) and "X" to fire (isButton2); the pad steers and has the
// same two buttons (its first and second).

#include "engine/input/VantaInput.h"

#include <memory>

namespace tw {

// A new input object serving the form up the owner chain, keyboard enabled, initialised and
// with the game's keys assigned.
std::unique_ptr<TVantaInput> CreateGameInput(TOwnerLink* owner);

// The game's controls at the last read: the keyboard's states and the first pad's together, so
// whichever the player uses counts.
TInputStates GameControls(const TVantaInput& input);

// Looks for the first pad again after controllers were plugged in or out.
void FindGamePad(TVantaInput& input);

} // namespace tw
