/*
 * Turns the program's arguments into a TCommandLine, which holds either the options for a run or a
 * text to print with an exit code. ParseCommandLine matches flags without values by name. Every
 * option that takes a value sits in one table that gives its name, a description of the value it
 * expects and a function that stores it; such an option is found by its exact name or as
 * "name=value". Only after every argument is read does it check how the options combine
 * (headless-only, autoplay-only and the replay rules), and it refuses with exit code 2 on the
 * first conflict.
 */
#include "platform/CommandLine.h"

#include "platform/DecimalText.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#ifndef TW_VERSION
// Used when the build defines no version, so that VersionText then prints "tarnwing unknown".
#define TW_VERSION "unknown"
#endif

namespace tw {

namespace {

// Every command-line mistake ends with code 2 on standard error, the code the help text gives for
// a mistake; the message names the program and points to --help.
TCommandLine Mistake(const std::string& what) {
    TCommandLine line;
    line.Exit = true;
    line.ExitCode = 2;
    line.ToError = true;
    line.Output = "tarnwing: " + what + "\nTry 'tarnwing --help' for more information.\n";
    return line;
}

// Accepts only text that from_chars reads completely, with low and high both allowed. "12abc"
// stops before 'a' and fails the end check. A leading '+' or space does not parse. "4294967296"
// for a uint32_t is out of range. value is left untouched on any failure.
template <class Number> bool ParseWhole(std::string_view text, Number& value, Number low, Number high) {
    Number parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || parsed < low || parsed > high)
        return false;
    value = parsed;
    return true;
}

// Seconds must satisfy 0 < s <= 1. The isfinite test is needed because a NaN fails both
// comparisons and would otherwise get through.
bool ParseSeconds(std::string_view text, double& value) {
    double parsed = 0;
    if (!ParseDecimal(text, parsed) || !std::isfinite(parsed) || parsed <= 0 || parsed > 1) return false;
    value = parsed;
    return true;
}

// An option that takes a value: its name, what the value must be (for the message), and the
// parser that stores it.
struct TValueOption {
    // Compared with the whole argument, or with the part before '=' for an inline value.
    std::string_view Name;
    // Goes into both the "needs" message (no value given) and the "takes" message (value refused).
    std::string Expected;
    // Parses the text, writes it into the options and returns false when the value is refused.
    std::function<bool(std::string_view, TProgramOptions&)> Store;
    // When true, using the option without --headless is a mistake.
    bool HeadlessOnly = true;
};

// Creates the headless settings on first use. Any headless option therefore engages Headless even
// without --headless, which is why ParseCommandLine tracks headlessAsked separately.
THeadlessOptions& HeadlessOf(TProgramOptions& options) {
    if (!options.Headless) options.Headless.emplace();
    return *options.Headless;
}

// Built once, on the first call. Matching needs the exact name or the name followed by '=', so
// "--lag-jitter=0.2" does not match "--lag": the character after "--lag" is '-', not '='.
const std::vector<TValueOption>& ValueOptions() {
    static const std::vector<TValueOption> options = {
        {"--scale", "a whole number from 1 to " + std::to_string(MaxScale),
         [](std::string_view v, TProgramOptions& o) {
             // Setting a size also turns on Windowed, so "--headless --scale 2" is later refused
             // as a window option.
             o.Windowed = true; // a size is a window's
             return ParseWhole<int32_t>(v, o.Scale, 1, MaxScale);
         },
         false},
        {"--lag", "seconds above 0 and at most 1",
         [](std::string_view v, TProgramOptions& o) { return ParseSeconds(v, HeadlessOf(o).Lag); }},
        {"--seed", "a whole number from 0 to 4294967295",
         [](std::string_view v, TProgramOptions& o) {
             return ParseWhole<uint32_t>(v, HeadlessOf(o).Seed, 0, UINT32_MAX);
         }},
        {"--frames", "a whole number above 0",
         [](std::string_view v, TProgramOptions& o) {
             return ParseWhole<int64_t>(v, HeadlessOf(o).Frames, 1, INT64_MAX);
         }},
        {"--dump-every", "a whole number above 0",
         [](std::string_view v, TProgramOptions& o) {
             return ParseWhole<int64_t>(v, o.DumpEvery, 1, INT64_MAX);
         },
         false},
        {"--lag-jitter", "seconds above 0 and at most 1",
         [](std::string_view v, TProgramOptions& o) { return ParseSeconds(v, HeadlessOf(o).LagJitter); }},
        {"--record", "a file name",
         [](std::string_view v, TProgramOptions& o) {
             o.Record = std::string(v);
             return !v.empty();
         },
         false},
        {"--replay", "a file name",
         [](std::string_view v, TProgramOptions& o) {
             o.Replay = std::string(v);
             return !v.empty();
         },
         false},
        {"--difficulty", "1, 2 or 3",
         [](std::string_view v, TProgramOptions& o) {
             return ParseWhole<int32_t>(v, HeadlessOf(o).Difficulty, 1, 3);
         }},
        {"--games", "a whole number above 0",
         [](std::string_view v, TProgramOptions& o) {
             return ParseWhole<int32_t>(v, HeadlessOf(o).Games, 1, INT32_MAX);
         }},
        {"--config-dir", "a folder",
         [](std::string_view v, TProgramOptions& o) {
             o.ConfigDir = std::string(v);
             return !v.empty();
         },
         false},
        {"--script", "a file name",
         [](std::string_view v, TProgramOptions& o) {
             HeadlessOf(o).Script = std::string(v);
             return !v.empty();
         }},
        {"--data", "a folder",
         [](std::string_view v, TProgramOptions& o) {
             o.DataFolder = std::string(v);
             std::error_code error;
             // The folder must already be a directory. The error_code overload turns a failing
             // check into false instead of an exception.
             return !v.empty() && std::filesystem::is_directory(o.DataFolder, error);
         },
         false},
    };
    return options;
}

// "--seed=7" sets hasInline and gives inlineValue "7"; a bare "--seed" clears hasInline, and the
// caller takes the next argument. "--seed=" gives an empty inline value, which every store in the
// table refuses.
const TValueOption* FindValueOption(std::string_view arg, std::string_view& inlineValue, bool& hasInline) {
    for (const TValueOption& option : ValueOptions()) {
        if (arg == option.Name) {
            hasInline = false;
            return &option;
        }
        if (arg.size() > option.Name.size() && arg.starts_with(option.Name) &&
            arg[option.Name.size()] == '=') {
            hasInline = true;
            inlineValue = arg.substr(option.Name.size() + 1);
            return &option;
        }
    }
    return nullptr;
}

} // namespace

// The --scale line is built from MaxScale, so the range shown matches what ParseWhole accepts.
std::string HelpText() {
    return "Usage: tarnwing [OPTION]...\n"
           "Tarnwing, a horizontally scrolling shoot-'em-up. Ridu flies and walks from the Earth\n"
           "to the Moon.\n"
           "\n"
           "  --windowed   play in a window instead of full screen\n"
           "  --scale N    play in a window N times 640 x 480 pixels (N from 1 to " +
           std::to_string(MaxScale) +
           ")\n"
           "  --data DIR   play with the GameData.qdb and FX folder in DIR, such as a mod\n"
           "               repacked with qdbtool (see docs/modding.md)\n"
           "  --help       show this help and exit\n"
           "  --version    show the version and exit\n"
           "\n"
           "Keys: the arrow keys steer, Z jumps and transforms, X fires (hold it for a charged\n"
           "shot), Escape pauses. A game pad works too: the d-pad or left stick steers, A jumps,\n"
           "B fires, Start pauses. Options, Set keys binds other keys and pad buttons; the menus\n"
           "keep Up, Down, Enter and Escape whatever is bound. Alt+Enter or F11 switches between\n"
           "full screen and a window; F12 saves a screenshot into your pictures folder.\n"
           "\n"
           "Settings: the volumes, the keys and pad buttons, full screen and the window's size are\n"
           "kept in $XDG_CONFIG_HOME/tarnwing/settings.ini (~/.config/tarnwing/settings.ini when\n"
           "XDG_CONFIG_HOME is not set), written when a setting changes. Delete the file to go back\n"
           "to the defaults; a damaged one is kept beside it as settings.ini.bad.\n"
           "  --config-dir DIR  keep the settings in DIR/settings.ini instead, windowed or headless\n"
           "\n"
           "Running without a person (for tests, replays and bug reports):\n"
           "  --headless       no window and no sound; every frame lasts the same time and the\n"
           "                   game never waits, so a run replays exactly\n"
           "  --lag S          seconds per frame (default 0.01)\n"
           "  --seed N         start of the random numbers (default 1)\n"
           "  --frames N       stop after N frames\n"
           "  --script FILE    keys and actions by frame, one per line: FRAME VERB ARGS, with\n"
           "                   the verbs down KEY, up KEY, press KEY, type TEXT, lag S,\n"
           "                   shot FILE.png, dump and quit; KEY is Left, Right, Up, Down, Enter,\n"
           "                   Escape, Z, X, Space or a virtual-key number; # starts a comment\n"
           "  --dump-every N   print the game's state as a JSON line every N frames\n"
           "  --autoplay       the built-in player plays whole games\n"
           "  --difficulty N   the built-in player's difficulty, 1 to 3 (default 1)\n"
           "  --games N        games the built-in player finishes (default 1)\n"
           "  --lag-jitter S   each frame's lag differs from --lag by up to S seconds, drawn from\n"
           "                   the seed; the script verb 'lag S' sets --lag from that frame on\n"
           "  --mortal         the built-in player plays without cheats; a lost game goes back to\n"
           "                   the menu and it starts the next; --games counts games won or lost\n"
           "A headless run reads and writes no settings unless --config-dir is given, and then\n"
           "uses DIR/settings.ini as a window would.\n"
           "A headless run ends with code 0, with 1 when the game reported an error, and with 2\n"
           "for a mistake on the command line or in the script.\n"
           "\n"
           "Replays (in a window or with --headless):\n"
           "  --record FILE    record the run from start to exit into FILE\n"
           "  --replay FILE    play a recorded run back: in a window at its own pace (Escape ends\n"
           "                   it), headless as fast as it goes (with --dump-every and a script's\n"
           "                   shot, dump and quit lines); ends with 1 and \"replay diverges at\n"
           "                   frame N\" when the game goes another way, with 2 when the file is\n"
           "                   damaged or was recorded with other data or another version;\n"
           "                   it plays with the settings it was recorded with and reads and\n"
           "                   writes no settings file\n"
           "  --force          play a replay recorded with other data or another version anyway\n"
           "  --dump-every N   works in a window too (state lines on standard output)\n"
           "The window records every game by itself into $XDG_STATE_HOME/tarnwing/replays\n"
           "(~/.local/state/tarnwing/replays when unset) and keeps the newest 50; each file holds\n"
           "the run from the program's start, and its playback shows the game from its start.\n";
}

std::string ProgramVersion() {
    return TW_VERSION;
}

std::string VersionText() {
    return "tarnwing " + ProgramVersion() + "\n";
}

// Reads the arguments left to right and stops at the first mistake. The checks that combine
// options run after the loop, so argument order does not matter: "--seed 3 --headless" is
// accepted.
TCommandLine ParseCommandLine(int argc, const char* const* argv) {
    TCommandLine line;
    TProgramOptions& options = line.Options;
    // True only for --headless itself; options.Headless can also be engaged by the options that
    // call HeadlessOf.
    bool headlessAsked = false;
    std::string headlessOnly; // the first option that needs --headless
    std::string autoplayOnly; // the first option that needs --autoplay
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Returns at once, so later arguments are never looked at, but an unknown option before it
        // has already ended the parse with a mistake.
        if (arg == "--help" || arg == "-h") {
            line.Exit = true;
            line.Output = HelpText();
            return line;
        }
        if (arg == "--version") {
            line.Exit = true;
            line.Output = VersionText();
            return line;
        }
        if (arg == "--windowed") {
            options.Windowed = true;
            continue;
        }
        if (arg == "--headless") {
            headlessAsked = true;
            HeadlessOf(options);
            continue;
        }
        if (arg == "--force") {
            options.Force = true;
            continue;
        }
        if (arg == "--autoplay") {
            HeadlessOf(options).Autoplay = true;
            // Only the first option that needs --headless is kept, so the message names that one.
            if (headlessOnly.empty()) headlessOnly = arg;
            continue;
        }
        if (arg == "--mortal") {
            HeadlessOf(options).Mortal = true;
            if (headlessOnly.empty()) headlessOnly = arg;
            // --mortal needs both --headless and --autoplay.
            if (autoplayOnly.empty()) autoplayOnly = arg;
            continue;
        }
        std::string_view value;
        bool hasInline = false;
        const TValueOption* option = FindValueOption(arg, value, hasInline);
        if (!option) return Mistake("unknown option '" + std::string(arg) + "'");
        const std::string name(option->Name);
        if (!hasInline) {
            // A value option given as the last argument has nothing to read.
            if (i + 1 >= argc) return Mistake(name + " needs " + option->Expected);
            value = argv[++i];
        }
        if (!option->Store(value, options))
            return Mistake(name + " takes " + option->Expected + ", not '" + std::string(value) + "'");
        // Recorded only after a successful store, so a bad value is reported as a bad value first.
        if (option->HeadlessOnly && headlessOnly.empty()) headlessOnly = name;
        // These two tune the built-in player, so they need --autoplay.
        if ((name == "--difficulty" || name == "--games") && autoplayOnly.empty()) autoplayOnly = name;
    }
    if (!headlessAsked && !headlessOnly.empty()) return Mistake(headlessOnly + " needs --headless");
    if (headlessAsked && (options.Windowed || options.Scale != 1))
        return Mistake("--headless has no window; leave out --windowed and --scale");
    // The dereference holds because autoplayOnly is set only by --mortal, --difficulty and
    // --games, and each of these engages Headless through HeadlessOf.
    if (!autoplayOnly.empty() && !options.Headless->Autoplay)
        return Mistake(autoplayOnly + " needs --autoplay");
    const bool replay = !options.Replay.empty();
    if (options.Force && !replay) return Mistake("--force needs --replay");
    if (replay && !options.Record.empty()) return Mistake("--replay plays a recording; leave out --record");
    if (replay && options.Headless) {
        const THeadlessOptions& run = *options.Headless;
        if (run.Autoplay) return Mistake("--replay gives the keys; leave out --autoplay");
        // Compares with a default-constructed THeadlessOptions (Lag 0.01, Seed 1), so any lag or
        // seed that differs from those, or any nonzero jitter, is refused.
        if (run.Lag != THeadlessOptions{}.Lag || run.LagJitter != 0 || run.Seed != THeadlessOptions{}.Seed)
            return Mistake("--replay brings its own lags and seed; leave out --lag, --lag-jitter and --seed");
    }
    THeadlessOptions* headless = options.Headless ? &*options.Headless : nullptr;
    // Copied after the loop because --dump-every is stored in the general options whichever flag
    // comes first, and a headless run reads it from its own settings.
    if (headless) headless->DumpEvery = options.DumpEvery;
    // A headless run must know when to end: a frame limit, a script, the built-in player's games,
    // or the end of a replay.
    if (headless && !replay && !headless->Autoplay && headless->Frames == 0 && headless->Script.empty())
        return Mistake("--headless needs --frames, --script, --autoplay or --replay to know when to end");
    return line;
}

} // namespace tw
