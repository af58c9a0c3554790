// Frames per second of every benchmark frame (the synthetic one and the recorded game frames)
// through the device's fast path and its plain reference path, timed with the wall clock in
// short windows; the median window counts. Then each blend kernel alone on one row of 640
// texels, as raster_bench's blend_row. It needs neither Google Benchmark nor SDL, so the
// same program runs natively and in the WebAssembly build under node, and the two can be set
// side by side (bench/wasm-vs-native.sh). Like raster_bench, it checks first that every path
// draws the same picture, and reports no figures otherwise.
//
//   raster_frame_timing [--windows N] [--seconds S] [--fast-only] [--frame NAME]

#include "BenchFrames.h"
#include "platform/raster/BlendKernels.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace tw;
using namespace tw::bench;

struct TOptions {
    int Windows = 5;
    double Seconds = 0.1;
    bool FastOnly = false;
    std::string Frame; // only this frame, when given
};

bool ReadOptions(int argc, char** argv, TOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--windows") == 0 && hasValue) {
            options.Windows = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--seconds") == 0 && hasValue) {
            options.Seconds = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--frame") == 0 && hasValue) {
            options.Frame = argv[++i];
        } else if (std::strcmp(argv[i], "--fast-only") == 0) {
            options.FastOnly = true;
        } else {
            return false;
        }
    }
    return options.Windows > 0 && options.Seconds > 0;
}

// The median over `windows` of the frames per second drawn in a window of `seconds`.
double FramesPerSecond(TBenchFrames& frames, const TBenchFrame& frame, const TOptions& options) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> rates;
    frames.Draw(frame); // once untimed: caches and the device's buffers warm
    for (int w = 0; w < options.Windows; ++w) {
        const Clock::time_point start = Clock::now();
        double elapsed = 0;
        int drawn = 0;
        do {
            frames.Draw(frame);
            ++drawn;
            elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        } while (elapsed < options.Seconds);
        rates.push_back(drawn / elapsed);
    }
    std::sort(rates.begin(), rates.end());
    return rates[rates.size() / 2];
}

// Megapixels per second of one kernel blending a row of 640 opaque texels (SrcAlpha, InvSrcAlpha).
double BlendRowRate(raster::TBlendSpan kernel, const TOptions& options) {
    using Clock = std::chrono::steady_clock;
    std::vector<uint32_t> texels(640), row(640, 0xFF204060);
    for (size_t i = 0; i < texels.size(); ++i)
        texels[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
    std::vector<double> rates;
    for (int w = 0; w < options.Windows; ++w) {
        const Clock::time_point start = Clock::now();
        double elapsed = 0;
        int rows = 0;
        do {
            for (int i = 0; i < 100; ++i, ++rows)
                kernel(row.data(), texels.data(), nullptr, 0xFEFEFEFE, 640, TBlendFactor::SrcAlpha,
                       TBlendFactor::InvSrcAlpha);
            elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        } while (elapsed < options.Seconds);
        rates.push_back(rows * 640.0 / elapsed / 1e6);
    }
    std::sort(rates.begin(), rates.end());
    // The row is read back so that no compiler can leave the blending out.
    return row[0] == 1 ? 0 : rates[rates.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    TOptions options;
    if (!ReadOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: raster_frame_timing [--windows N] [--seconds S] [--fast-only] [--frame NAME]\n");
        return 2;
    }
    TBenchFrames frames(FramesFolder(), GameDataFile());
    if (frames.Frames().empty()) return 1;
    bool agree = true;
    std::vector<uint32_t> picture;
    for (const TBenchFrame& frame : frames.Frames()) {
        if (frames.PathsAgree(frame, picture)) continue;
        std::fprintf(stderr, "%s: the fast and the plain path draw different pictures\n", frame.Name.c_str());
        agree = false;
    }
    if (!agree) return 1;

    const std::vector<raster::TVectorKernelSet> kernels = raster::AvailableVectorKernels();
    std::printf("# blend kernels: %s; frames/s, median of %d windows of %g s (wall clock)\n",
                kernels.empty() ? "plain" : kernels.front().Name, options.Windows, options.Seconds);
    std::printf("%-14s %10s %10s %10s\n", "frame", "fast", "plain", "fast Mpx/s");
    TRasterDevice& device = frames.Device();
    for (const TBenchFrame& frame : frames.Frames()) {
        if (!options.Frame.empty() && frame.Name != options.Frame) continue;
        device.SetPlainShading(false);
        const double fast = FramesPerSecond(frames, frame, options);
        double plain = 0;
        if (!options.FastOnly) {
            device.SetPlainShading(true);
            plain = FramesPerSecond(frames, frame, options);
            device.SetPlainShading(false);
        }
        std::printf("%-14s %10.1f %10.1f %10.1f\n", frame.Name.c_str(), fast, plain,
                    fast * static_cast<double>(frame.PixelsPerFrame) / 1e6);
        std::fflush(stdout);
    }
    std::printf("%-14s %10s\n", "blend_row", "Mpx/s");
    std::printf("%-14s %10.0f\n", "plain", BlendRowRate(raster::BlendSpanPlain, options));
    for (const raster::TVectorKernelSet& set : kernels) {
        std::printf("%-14s %10.0f\n", set.Name,
                    BlendRowRate(set.Choose(TBlendFactor::SrcAlpha, TBlendFactor::InvSrcAlpha), options));
    }
    return 0;
}
