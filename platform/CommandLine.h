#pragma once
// The program's command line:
//   tarnwing [--windowed] [--scale N] [--help] [--version]
// The game keeps no settings, so these are all the choices a player has before it starts.

#include <cstdint>
#include <string>

namespace tw {

struct TProgramOptions {
    bool Windowed = false; // a window instead of full screen
    int32_t Scale = 1;     // the window's size in picture sizes (640 x 480)
};

struct TCommandLine {
    TProgramOptions Options;
    // Set for --help, --version and mistakes: print Output (on stderr when ToError) and end with
    // ExitCode instead of running the game.
    bool Exit = false;
    int ExitCode = 0;
    bool ToError = false;
    std::string Output;
};

inline constexpr int32_t MaxScale = 8;

TCommandLine ParseCommandLine(int argc, const char* const* argv);

// The text of --help and of --version.
std::string HelpText();
std::string VersionText();

} // namespace tw
