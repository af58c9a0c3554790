#pragma once
// Test support: runs the game's program as a person or a script would, in a folder of the
// test's choosing, and hands back what it wrote and how it ended.

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tw::test {

// The program under test, as the build made it.
inline const char* const GameProgram = TW_E2E_GAME;

struct TGameRun {
    int ExitCode = -1; // -1: it did not end by itself
    int Signal = 0;    // what ended it otherwise (SIGALRM: it ran out of time)
    std::string Out;
    std::string Err;

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(Out);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes the bytes into the file, making its folder when it is missing.
inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// How a run is started besides its arguments.
struct TRunSettings {
    std::string Program = GameProgram; // another copy of it, beside other data
    unsigned TimeoutSeconds = 0;       // the run is stopped (SIGALRM) after this long; 0: never
    std::vector<std::string> Unset;    // environment variables the program does not get
};

// Runs the program with `args` in `folder`; its output goes through files there.
inline TGameRun RunGame(const std::vector<std::string>& args, const std::string& folder,
                        const TRunSettings& settings = {}) {
    const std::string out = folder + "/.stdout", err = folder + "/.stderr";
    const pid_t child = fork();
    if (child == 0) {
        const int outFile = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errFile = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (outFile < 0 || errFile < 0 || chdir(folder.c_str()) != 0) _exit(126);
        dup2(outFile, STDOUT_FILENO);
        dup2(errFile, STDERR_FILENO);
        for (const std::string& name : settings.Unset)
            unsetenv(name.c_str());
        std::vector<char*> argv{const_cast<char*>(settings.Program.c_str())};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        alarm(settings.TimeoutSeconds); // a pending alarm outlives exec
        execv(settings.Program.c_str(), argv.data());
        _exit(127);
    }
    TGameRun run;
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child) {
        if (WIFEXITED(status)) run.ExitCode = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) run.Signal = WTERMSIG(status);
    }
    run.Out = ReadFile(out);
    run.Err = ReadFile(err);
    return run;
}

} // namespace tw::test
