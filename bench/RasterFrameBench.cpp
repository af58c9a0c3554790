// Every benchmark frame (the synthetic one and the recorded game frames) drawn three ways on
// the same commands: by our device's fast paths, by its plain reference path, and by SDL2's
// software renderer. Reports frames and megapixels per second, then a table of the ratios.
// The fast and the plain path must draw the same picture, or no figures are reported.
//
//   raster_bench [--benchmark_filter=...] [--benchmark_repetitions=N] ...
//   TARNWING_FRAMES=folder TARNWING_GAME_DATA=GameData.qdb raster_bench
//   TARNWING_BENCH_PICTURES=folder raster_bench   (also writes each frame as PNG)

#include "BenchFrames.h"
#include "SdlSoftwareFrame.h"
#include "engine/graphics/PngCodec.h"
#include "platform/raster/BlendKernels.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace tw;
using namespace tw::bench;

TBenchFrames& Frames() {
    static TBenchFrames frames(FramesFolder(), GameDataFile());
    return frames;
}

void Rates(benchmark::State& state, const TBenchFrame& frame) {
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["Mpixels/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * frame.PixelsPerFrame) / 1e6, benchmark::Counter::kIsRate);
}

void DeviceFrame(benchmark::State& state, const TBenchFrame* frame, bool plain, int32_t bands) {
    TRasterDevice& device = Frames().Device();
    device.SetPlainShading(plain);
    device.SetBands(bands);
    for (auto _ : state) {
        Frames().Draw(*frame);
        benchmark::ClobberMemory();
    }
    device.SetPlainShading(false);
    device.SetBands(1);
    Rates(state, *frame);
}

void SdlFrame(benchmark::State& state, const TBenchFrame* frame) {
    TSdlSoftwareFrame sdl(frame->Recording, frame->Textures);
    if (!sdl.Ready()) {
        state.SkipWithError("SDL's software renderer is not available");
        return;
    }
    for (auto _ : state) {
        sdl.Draw();
        benchmark::ClobberMemory();
    }
    Rates(state, *frame);
}

// One row of 640 opaque texels blended in mode 0 by each kernel this processor runs.
void BlendRow(benchmark::State& state, raster::TBlendSpan kernel) {
    std::vector<uint32_t> texels(640), row(640, 0xFF204060);
    for (size_t i = 0; i < texels.size(); ++i)
        texels[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
    for (auto _ : state) {
        kernel(row.data(), texels.data(), nullptr, 0xFEFEFEFE, 640, TBlendFactor::SrcAlpha,
               TBlendFactor::InvSrcAlpha);
        benchmark::ClobberMemory();
    }
    state.counters["Mpixels/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 640 / 1e6, benchmark::Counter::kIsRate);
}

void RegisterAll() {
    for (const TBenchFrame& frame : Frames().Frames()) {
        benchmark::RegisterBenchmark((frame.Name + "/device").c_str(), DeviceFrame, &frame, false, 1)
            ->Unit(benchmark::kMicrosecond);
        // Two bands on two threads: the time that counts is the wall clock's.
        benchmark::RegisterBenchmark((frame.Name + "/device-2bands").c_str(), DeviceFrame, &frame, false, 2)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((frame.Name + "/plain").c_str(), DeviceFrame, &frame, true, 1)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((frame.Name + "/sdl2").c_str(), SdlFrame, &frame)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("blend_row/plain", BlendRow, raster::BlendSpanPlain);
    for (const raster::TVectorKernelSet& set : raster::AvailableVectorKernels()) {
        benchmark::RegisterBenchmark((std::string("blend_row/") + set.Name).c_str(), BlendRow,
                                     set.Choose(TBlendFactor::SrcAlpha, TBlendFactor::InvSrcAlpha));
    }
}

// Draws every frame with each of the device's paths; false when a picture differs. With a
// folder given, writes each picture (and SDL's) there as PNG.
bool PathsAgree(const char* pictures) {
    TRasterDevice& device = Frames().Device();
    bool agree = true;
    for (const TBenchFrame& frame : Frames().Frames()) {
        TPixelImage picture(device.Width(), device.Height());
        if (!Frames().PathsAgree(frame, picture.Pixels)) {
            std::fprintf(stderr, "%s: the fast and the plain path draw different pictures\n",
                         frame.Name.c_str());
            agree = false;
        }
        if (!pictures) continue;
        SavePng(std::string(pictures) + "/" + frame.Name + ".png", picture, false);
        TSdlSoftwareFrame sdl(frame.Recording, frame.Textures);
        if (!sdl.Ready()) continue;
        sdl.Draw();
        picture.Pixels.assign(sdl.Pixels(), sdl.Pixels() + picture.Pixels.size());
        SavePng(std::string(pictures) + "/" + frame.Name + "-sdl2.png", picture, false);
    }
    return agree;
}

// The blend factor pairs a frame uses and what stands in for each in SDL's renderer.
void PrintStandIns() {
    std::set<std::pair<int, int>> pairs;
    for (const TBenchFrame& frame : Frames().Frames()) {
        for (const TFrameCommand& c : frame.Recording.Commands) {
            if (c.Kind == TFrameCommand::TKind::Blend)
                pairs.insert({static_cast<int>(c.Source), static_cast<int>(c.Dest)});
        }
    }
    static const char* const names[] = {"Zero",      "One",         "SrcColor",  "InvSrcColor",
                                        "SrcAlpha",  "InvSrcAlpha", "DestColor", "InvDestColor",
                                        "DestAlpha", "InvDestAlpha"};
    std::printf("\nBlend factors in these frames, and what draws them in SDL2:\n");
    for (const auto& [s, d] : pairs) {
        std::printf("  %-12s %-13s -> %s\n", names[s], names[d],
                    SdlStandIn(static_cast<TBlendFactor>(s), static_cast<TBlendFactor>(d)).c_str());
    }
}

// Keeps every run's frames per second for the table printed at the end.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto found = run.counters.find("frames/s");
            if (found == run.counters.end() || run.error_occurred) continue;
            // With repetitions, only the median counts.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            if (run.run_type == Run::RT_Iteration && run.repetitions > 1) continue;
            std::string name = run.run_name.function_name;
            rates_[name] = found->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const {
        std::printf("\n%-22s %12s %12s %12s %12s %12s %10s %10s %10s\n", "frame", "device f/s", "2 bands f/s",
                    "plain f/s", "sdl2 f/s", "device Mpx/s", "vs sdl2", "vs plain", "2 bands");
        for (const TBenchFrame& frame : Frames().Frames()) {
            const double device = Rate(frame.Name + "/device");
            const double bands = Rate(frame.Name + "/device-2bands");
            const double plain = Rate(frame.Name + "/plain");
            const double sdl = Rate(frame.Name + "/sdl2");
            if (device <= 0) continue;
            std::printf("%-22s %12.0f %12.0f %12.0f %12.0f %12.0f %9.1fx %9.1fx %9.2fx\n", frame.Name.c_str(),
                        device, bands, plain, sdl, device * static_cast<double>(frame.PixelsPerFrame) / 1e6,
                        sdl > 0 ? device / sdl : 0.0, plain > 0 ? device / plain : 0.0, bands / device);
        }
    }

private:
    double Rate(const std::string& name) const {
        const auto found = rates_.find(name);
        return found == rates_.end() ? 0 : found->second;
    }
    std::map<std::string, double> rates_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!PathsAgree(std::getenv("TARNWING_BENCH_PICTURES"))) return 1;
    for (const TBenchFrame& frame : Frames().Frames()) {
        std::printf("%-22s %8zu commands %8llu pixels\n", frame.Name.c_str(), frame.Recording.Commands.size(),
                    static_cast<unsigned long long>(frame.PixelsPerFrame));
    }
    RegisterAll();
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    PrintStandIns();
    benchmark::Shutdown();
    return 0;
}
