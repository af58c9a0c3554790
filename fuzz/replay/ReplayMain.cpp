// The main of a fuzz target built without libFuzzer: runs the target once on every file of the
// folders (searched through) and files given, in name order, and fails on the first input that
// stops it. The sanitizer build replays the committed corpora and findings with it; by hand,
// `build-asan/fuzz/fuzz_NAME FILE...` replays an input libFuzzer left behind.
//
// Each input is handed over as libFuzzer hands it: in a buffer of exactly its size, so a read
// one byte past the end is an AddressSanitizer report. Whatever stops the run (a sanitizer
// report, a trap from a target's check, an abort, a leak, an input that runs too long) ends with
// the line "replay: failed on PATH".

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);
// A target's custom mutator calls libFuzzer's own; only fuzzing calls the mutator.
extern "C" __attribute__((weak)) size_t LLVMFuzzerMutate(uint8_t*, size_t size, size_t) {
    return size;
}

// Present only when the program is built with a sanitizer.
extern "C" __attribute__((weak)) void __sanitizer_set_death_callback(void (*callback)());
extern "C" __attribute__((weak)) void __sanitizer_print_stack_trace();
extern "C" __attribute__((weak)) int __lsan_do_recoverable_leak_check();

// The limit fuzz/run.sh gives libFuzzer, so that what fuzzing reports, the replay reports: no
// single allocation above 2 GB. A target's failed check (a trap) is reported with its stack, and
// an undefined-behaviour report ends in an abort, which is named below. Options from the
// environment come after these and win.
extern "C" const char* __asan_default_options() {
    return "max_allocation_size_mb=2048:handle_sigill=1";
}
extern "C" const char* __ubsan_default_options() {
    return "abort_on_error=1";
}

namespace {

namespace fs = std::filesystem;

// Longer than libFuzzer's 10 s, as the replay runs beside the rest of the test suite.
constexpr unsigned InputSeconds = 60;

// The input being run, as a ready line for the signal handlers, which may not allocate.
char FailedLine[4096] = "replay: failed before the first input\n";

void SayFailed() {
    static volatile sig_atomic_t said = 0;
    if (said) return;
    said = 1;
    const ssize_t written = write(STDERR_FILENO, FailedLine, std::strlen(FailedLine));
    (void)written;
}

void Fatal(int signal) {
    SayFailed();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void TooLong(int) {
    char message[80];
    const int length = std::snprintf(message, sizeof message,
                                     "replay: an input may take %u s, this one takes longer\n", InputSeconds);
    const ssize_t written = write(STDERR_FILENO, message, static_cast<size_t>(length));
    (void)written;
    if (__sanitizer_print_stack_trace) __sanitizer_print_stack_trace();
    SayFailed();
    _exit(1);
}

void WatchForFailures() {
    // An uncaught exception, a failed assertion or an undefined-behaviour report end in abort().
    std::signal(SIGABRT, Fatal);
    if (__sanitizer_set_death_callback) {
        // AddressSanitizer catches faults and traps itself, reports them with their stack and
        // calls this before the process ends.
        __sanitizer_set_death_callback(SayFailed);
    } else {
        for (int signal : {SIGILL, SIGFPE, SIGSEGV, SIGBUS})
            std::signal(signal, Fatal);
    }
    std::signal(SIGALRM, TooLong);
}

void Running(const fs::path& input) {
    std::snprintf(FailedLine, sizeof FailedLine, "replay: failed on %s\n", input.c_str());
}

// Every file under the paths, each folder's in name order. False, with the reason printed, when
// a path does not exist or a file cannot be read.
bool CollectInputs(const std::vector<fs::path>& paths, std::vector<fs::path>& inputs) {
    for (const fs::path& path : paths) {
        std::error_code error;
        if (fs::is_regular_file(path, error)) {
            inputs.push_back(path);
            continue;
        }
        if (!fs::is_directory(path, error)) {
            std::fprintf(stderr, "replay: %s is neither a file nor a folder\n", path.c_str());
            return false;
        }
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(path, error))
            if (entry.is_regular_file()) found.push_back(entry.path());
        if (error) {
            std::fprintf(stderr, "replay: cannot list %s: %s\n", path.c_str(), error.message().c_str());
            return false;
        }
        std::sort(found.begin(), found.end());
        inputs.insert(inputs.end(), found.begin(), found.end());
    }
    return true;
}

bool ReadInput(const fs::path& path, std::vector<char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: %s FOLDER_OR_FILE...\n"
                     "Runs this fuzz target once on every file given or found in the folders.\n",
                     argv[0]);
        return 2;
    }
    std::vector<fs::path> paths(argv + 1, argv + argc);
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    WatchForFailures();

    std::vector<fs::path> inputs;
    if (!CollectInputs(paths, inputs)) return 1;
    if (inputs.empty()) {
        std::fprintf(stderr, "replay: no inputs: every fuzz target needs its seed corpus\n");
        return 1;
    }

    std::vector<char> bytes;
    for (const fs::path& input : inputs) {
        if (!ReadInput(input, bytes)) {
            std::fprintf(stderr, "replay: cannot read %s\n", input.c_str());
            return 1;
        }
        Running(input);
        // A copy of exactly the input's size (new[] of 0 bytes is still a valid pointer).
        const std::unique_ptr<uint8_t[]> data(new uint8_t[bytes.size()]);
        std::copy(bytes.begin(), bytes.end(), data.get());
        alarm(InputSeconds);
        LLVMFuzzerTestOneInput(data.get(), bytes.size());
        alarm(0);
        if (__lsan_do_recoverable_leak_check && __lsan_do_recoverable_leak_check()) {
            SayFailed(); // the leak report above names what was lost
            _exit(1);
        }
    }
    std::snprintf(FailedLine, sizeof FailedLine, "replay: failed after its last input\n");
    std::printf("replay: %zu inputs passed\n", inputs.size());
    return 0;
}
