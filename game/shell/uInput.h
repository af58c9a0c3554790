#pragma once
// The game's one input object (GameInput): the keyboard and the first game pad read once per
// frame. The keyboard drives the game's states through its key table, which holds the keys the
// player bound (ControlBindings.h; by default the arrow keys, "Z" to jump and transform
// (isButton1), "X" to fire (isButton2) and Escape to pause); the pad's left stick steers and its
// buttons drive the states of the actions the player bound them to.

#include "engine/input/VantaInput.h"
#include "game/shell/ControlBindings.h"

#include <memory>

namespace tw {

// A new input object serving the form up the owner chain, keyboard enabled, initialised and
// with the bound keys assigned.
std::unique_ptr<TVantaInput> CreateGameInput(TOwnerLink* owner,
                                             const TControlBindings& bindings = TControlBindings::Defaults());

// Puts the bound keys into the keyboard's key table.
void AssignKeys(TVantaInput& input, const TControlBindings& bindings);

// The game's controls at the last read: the keyboard's states and the first pad's together, so
// whichever the player uses counts. The pad's buttons count through the world's bindings (the
// defaults when it has none).
TInputStates GameControls(const TVantaInput& input);
// The states a pad's read gives the game: its stick's directions, and the state of every action
// whose bound button is held.
TInputStates PadControls(TInputStates pad, const TControlBindings& bindings);

// Looks for the first pad again after controllers were plugged in or out.
void FindGamePad(TVantaInput& input);

} // namespace tw
