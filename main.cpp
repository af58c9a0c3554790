// Tarnwing's program entry: reads the command line and hands it to the run of the place the
// program was built for (program/ProgramRun.h), a desktop's or a browser page's, which chooses
// the machine the game runs on (program/Machine.h), shows the main form and runs the one loop
// until the form closes (by the menu's "Exit" or by closing the window).
//
//   tarnwing [--windowed] [--scale N] [--data DIR] [--config-dir DIR] [--help] [--version]
//   tarnwing --headless [--lag S] [--lag-jitter S] [--seed N] [--frames N] [--script FILE]
//                       [--dump-every N] [--autoplay [--mortal] [--difficulty N] [--games N]]
//                       [--config-dir DIR]
//   either of them with [--record FILE] or [--replay FILE [--force]]
//
// In a page the options are the page's parameters (?headless=1&seed=5 is --headless --seed 5).

#include "platform/CommandLine.h"
#include "platform/ProgramPaths.h"
#include "program/ProgramRun.h"

#include <cstdio>

int main(int argc, char** argv) {
    using namespace tw;
    const TCommandLine line = ParseCommandLine(argc, argv);
    if (line.Exit) {
        std::fputs(line.Output.c_str(), line.ToError ? stderr : stdout);
        return line.ExitCode;
    }
    if (!line.Options.DataFolder.empty()) UseDataFolder(line.Options.DataFolder);
    return RunProgram(line.Options);
}
