#include "platform/CommandLine.h"

#include <charconv>
#include <string_view>

#ifndef TW_VERSION
#define TW_VERSION "unknown"
#endif

namespace tw {

namespace {

TCommandLine Mistake(const std::string& what) {
    TCommandLine line;
    line.Exit = true;
    line.ExitCode = 2;
    line.ToError = true;
    line.Output = "tarnwing: " + what + "\nTry 'tarnwing --help' for more information.\n";
    return line;
}

bool ParseScale(std::string_view text, int32_t& scale) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    return error == std::errc() && end == text.data() + text.size() && scale >= 1 && scale <= MaxScale;
}

} // namespace

std::string HelpText() {
    return "Usage: tarnwing [OPTION]...\n"
           "Tarnwing, a horizontally scrolling shoot-'em-up. Ridu flies and walks from the Earth\n"
           "to the Moon.\n"
           "\n"
           "  --windowed   play in a window instead of full screen\n"
           "  --scale N    play in a window N times 640 x 480 pixels (N from 1 to " +
           std::to_string(MaxScale) +
           ")\n"
           "  --help       show this help and exit\n"
           "  --version    show the version and exit\n"
           "\n"
           "Keys: the arrow keys steer, Z jumps and transforms, X fires (hold it for a charged\n"
           "shot), Escape pauses. A game pad works too: the d-pad or left stick steers, A jumps,\n"
           "B or X fires, Start pauses. Alt+Enter or F11 switches between full screen and a\n"
           "window; F12 saves a screenshot into your pictures folder.\n";
}

std::string VersionText() {
    return std::string("tarnwing ") + TW_VERSION + "\n";
}

TCommandLine ParseCommandLine(int argc, const char* const* argv) {
    TCommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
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
            line.Options.Windowed = true;
        } else if (arg == "--scale" || arg.starts_with("--scale=")) {
            std::string_view value;
            if (arg == "--scale") {
                if (i + 1 >= argc) return Mistake("--scale needs a number");
                value = argv[++i];
            } else {
                value = arg.substr(8);
            }
            if (!ParseScale(value, line.Options.Scale))
                return Mistake("--scale takes a whole number from 1 to " + std::to_string(MaxScale) +
                               ", not '" + std::string(value) + "'");
            line.Options.Windowed = true; // a size is a window's
        } else {
            return Mistake("unknown option '" + std::string(arg) + "'");
        }
    }
    return line;
}

} // namespace tw
