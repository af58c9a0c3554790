#pragma once
// Test support: runs the game's program as a person or a script would, in a folder of the
// test's choosing, and hands back what it wrote and how it ended.

#include <cstdio>
#include <fcntl.h>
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

// Runs the program with `args` in `folder`; its output goes through files there.
inline TGameRun RunGame(const std::vector<std::string>& args, const std::string& folder) {
    const std::string out = folder + "/.stdout", err = folder + "/.stderr";
    const pid_t child = fork();
    if (child == 0) {
        const int outFile = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errFile = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (outFile < 0 || errFile < 0 || chdir(folder.c_str()) != 0) _exit(126);
        dup2(outFile, STDOUT_FILENO);
        dup2(errFile, STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(GameProgram)};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(GameProgram, argv.data());
        _exit(127);
    }
    TGameRun run;
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.ExitCode = WEXITSTATUS(status);
    run.Out = ReadFile(out);
    run.Err = ReadFile(err);
    return run;
}

} // namespace tw::test
