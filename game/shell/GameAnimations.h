#pragma once
// Every animation of the game, built into the form's animation lists, and the eleven
// references to those lists through which the level and the enemies make their sprites.

#include "game/shell/GameWorld.h"
#include "game/shell/InterfaceComponents.h"

namespace tw {

// Sets the world's list references, then builds the animation table list by list. Every frame
// shows one whole image (cell 0) of the list's image list.
void SetupAnimations(TInterfaceComponents& components, TGameWorld& world);

} // namespace tw
