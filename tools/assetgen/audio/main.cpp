// Synthesises the game's songs and sound effects into the FX folder given on the command
// line. Run by the build; the same sources always give the same files.
//
//   tw_audiogen OUTPUT_DIR [FILE...]    FILE limits the run to those names, e.g. FX_04.qdb

#include "tools/assetgen/audio/Catalog.h"
#include "tools/assetgen/audio/output/OggVorbis.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Songs are long and mostly quiet in the highs; this keeps them small and clean.
constexpr double kVorbisQuality = 0.4;

using tw::audiogen::AudioAssets;

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [FILE...]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path outputDir = argv[1];
    std::vector<std::size_t> todo;
    for (std::size_t i = 0; i < AudioAssets().size(); ++i) {
        const auto& name = AudioAssets()[i].FileName;
        if (argc == 2 || std::any_of(argv + 2, argv + argc, [&](const char* arg) { return name == arg; }))
            todo.push_back(i);
    }
    if (todo.empty()) {
        std::fprintf(stderr, "%s: no such audio file\n", argv[0]);
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(outputDir, error);
    if (error) {
        std::fprintf(stderr, "%s: cannot create %s: %s\n", argv[0], outputDir.c_str(),
                     error.message().c_str());
        return 1;
    }

    const auto started = std::chrono::steady_clock::now();
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex printing;
    auto worker = [&] {
        for (std::size_t n; !failed && (n = next++) < todo.size();) {
            const auto& asset = AudioAssets()[todo[n]];
            try {
                const std::vector<tw::audiogen::Mono> channels = tw::audiogen::RenderAsset(todo[n]);
                std::vector<const tw::audiogen::Mono*> views;
                for (const auto& channel : channels)
                    views.push_back(&channel);
                tw::audiogen::WriteFileAtomically(outputDir / asset.FileName,
                                                  tw::audiogen::EncodeOggVorbis(views, kVorbisQuality));
            } catch (const std::exception& e) {
                const std::lock_guard lock(printing);
                std::fprintf(stderr, "%s (%s): %s\n", std::string(asset.FileName).c_str(),
                             std::string(asset.Title).c_str(), e.what());
                failed = true;
            }
        }
    };
    // The longest jobs (the songs) come first, so two workers finish close together.
    std::vector<std::thread> workers;
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 2u);
    for (unsigned i = 0; i < threads; ++i)
        workers.emplace_back(worker);
    for (std::thread& t : workers)
        t.join();
    if (failed) return 1;

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("audio: wrote %zu files to %s in %.1f s\n", todo.size(), outputDir.c_str(), seconds);
    return 0;
}
