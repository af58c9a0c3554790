#pragma once
// The state line of a headless run: one JSON object on one line with the frame number and what
// a test or a bug report needs to know of the game at the end of that frame: the menu, the
// scroll, the player, the level, the live sprites counted by class, the texts on the screen,
// the music, and the keys and pad buttons bound to the actions ("keys"). Objects the game has
// not made yet are null. The same state gives the same bytes: numbers are written in their
// shortest exact form.

#include "game/shell/uInterface.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace tw {

std::string StateDump(const TfrmInterface& form, int64_t frame);

// Writes the state line and a line break, and flushes, so a reader at the other end of a pipe
// sees each line as it comes.
void PrintStateLine(std::FILE* out, const TfrmInterface& form, int64_t frame);

} // namespace tw
