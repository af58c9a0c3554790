#pragma once
// The run of the place the program is built for; the build links one of them.
//
// On a desktop (program/desktop): a window, the sound output and the system's fonts for a
// person, who plays in the window (every run recorded, each game kept in the replay folder) or
// watches a replay there at its pace; or a headless run, stepped to its end at once.
//
// In a browser's page (program/web): the page's canvas as the screen, emscripten's OpenAL fed
// from the loop, the settings folder kept in the browser's storage, and the browser running the
// loop. A headless run (the page's headless parameter) plays its frames in turns of a few
// milliseconds, so that the page stays alive while it prints its state lines on the console.
// The page records no replays and plays none: it has no folder a player could open, and no file
// to read one from; --record and --replay are refused.

#include "platform/CommandLine.h"

namespace tw {

// On a desktop: runs until the form closes (the menu's "Exit", closing the window), the replay
// has played, or the headless run ends, and returns the program's exit code (2 for a replay
// that cannot be played).
// In a page: returns at once, 0 once the game runs or the exit code of a run that ended before
// its first turn; what the loop uses lives on in the turns the browser calls. The page hears of
// the end of the run (EndBrowserRun) either way.
int RunProgram(const TProgramOptions& options);

} // namespace tw
