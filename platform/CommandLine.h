#pragma once
// The program's command line:
//   tarnwing [--windowed] [--scale N] [--data DIR] [--config-dir DIR] [--help] [--version]
//   tarnwing --headless [--lag S] [--lag-jitter S] [--seed N] [--frames N] [--script FILE]
//                       [--dump-every N] [--autoplay [--mortal] [--difficulty N] [--games N]]
//                       [--config-dir DIR]
// and in a window or headless: [--record FILE] [--replay FILE [--force]] [--dump-every N]
// The window's choices win over the saved settings for one run. The headless choices are for
// machines: tests, replays and bug reports; such a run reads and writes settings only in the
// folder --config-dir names.

#include <cstdint>
#include <optional>
#include <string>

namespace tw {

// A run without a window, sound or clock: every frame lasts Lag seconds, the random generator
// starts from Seed, and the keys come from a script or the built-in player.
struct THeadlessOptions {
    double Lag = 0.01;      // seconds per frame
    double LagJitter = 0;   // each frame's lag differs from Lag by up to this much, drawn from Seed
    uint32_t Seed = 1;      // where the game would seed from the clock
    int64_t Frames = 0;     // stop after this many frames; 0: no limit
    std::string Script;     // the input script; empty for none
    int64_t DumpEvery = 0;  // print the state every this many frames; 0: never
    bool Autoplay = false;  // the built-in player plays
    int32_t Difficulty = 1; // the built-in player's choice in the menu, 1 to 3
    int32_t Games = 1;      // games the built-in player finishes before the run ends
    bool Mortal = false;    // the built-in player plays without the immortality code
};

struct TProgramOptions {
    bool Windowed = false;                    // a window instead of full screen
    int32_t Scale = 1;                        // the window's size in picture sizes (640 x 480)
    std::string ConfigDir;                    // the folder of settings.ini; empty: the player's own
    std::optional<THeadlessOptions> Headless; // set by --headless
    std::string DataFolder;                   // --data: GameData.qdb and FX from here; empty: the game's own
    std::string Record;                       // the run is recorded into this replay file
    std::string Replay;                       // the run plays this replay back
    bool Force = false;                       // a replay plays even on other data or another version
    int64_t DumpEvery = 0;                    // print the state every this many frames; 0: never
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
// The program's version alone ("0.1.0").
std::string ProgramVersion();

} // namespace tw
