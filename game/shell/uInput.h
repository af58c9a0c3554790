#pragma once
// The game's one input object (GameInput): the keyboard read once per frame, with the arrow
// keys for the four directions (the keyboard's defaults), "Z" to jump and transform
// (isButton1) and "X" to fire (isButton2).

#include "engine/input/VantaInput.h"

#include <memory>

namespace tw {

// A new input object serving the form up the owner chain, keyboard enabled, initialised and
// with the game's keys assigned.
std::unique_ptr<TVantaInput> CreateGameInput(TOwnerLink* owner);

} // namespace tw
