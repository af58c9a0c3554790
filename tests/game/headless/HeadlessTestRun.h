#pragma once
// A headless run inside the test: the program's headless machine (the rasterizer without a
// window, silent audio, the fixed clock starting at the seed, the key table), the build's data,
// and the run's state lines caught in a string. The form stays for a look after the run.

#include "game/headless/HeadlessRun.h"
#include "game/shell/uInterface.h"
#include "platform/raster/RasterDevice.h"
#include "tests/game/support/BuildData.h"
#include "tests/game/support/TestMachine.h"
#include "tests/platform/null/TempFolder.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tw::test {

// A headless run whose state lines are caught in `output`; returns its exit code.
inline int RunHeadlessInto(TfrmInterface& form, THeadlessMachine& machine, const THeadlessOptions& options,
                           std::string& output) {
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    const int code = RunHeadless(form, machine, options, out);
    std::fclose(out);
    output.assign(buffer, size);
    std::free(buffer);
    return code;
}

// The state lines of a run's output, one by one.
inline std::vector<std::string> LinesOf(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct THeadlessTestRun : TBuildFolder, TTestMachine<TRasterRenderSystem> {
    std::string DataFile = GameDataFile;
    std::unique_ptr<TfrmInterface> Form;
    std::string Output; // the state lines

    int Run(const THeadlessOptions& options) {
        Clock = ManualClock(HeadlessClockFrequency, HeadlessClockStart(options));
        Form = std::make_unique<TfrmInterface>(Backends(true, DataFile));
        THeadlessMachine machine{Clock, Keyboard.Keys, [this](uint32_t ms) { Audio.Advance(ms); }};
        return RunHeadlessInto(*Form, machine, options, Output);
    }

    std::vector<std::string> Lines() const { return LinesOf(Output); }
};

// A script file in a folder of its own.
struct TScriptFile {
    explicit TScriptFile(const std::string& text) { std::ofstream(Path) << text; }
    TempFolder Folder;
    std::string Path = Folder.File("play.txt");
};

// The value of a top-level number or boolean field of a state line, as written.
inline std::string Field(const std::string& line, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    const size_t at = line.find(key);
    if (at == std::string::npos) return "(missing)";
    const size_t start = at + key.size();
    return line.substr(start, line.find_first_of(",}", start) - start);
}

} // namespace tw::test
