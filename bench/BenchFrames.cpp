/*
 * Builds the benchmark frames on one 640×480 windowed software-raster screen and keeps them ready
 * for timing. The constructor loads the recordings and asks the game texture library for each
 * frame's textures. It then draws each frame once to learn how many pixels it shades. Draw replays
 * one recording between BeginScene and EndScene. PathsAgree compares the plain path, the fast path
 * and the two-band path. It then puts the device back to fast shading in one band, the state every
 * other caller expects.
 */
#include "BenchFrames.h"

#include "platform/raster/SyntheticFrame.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace tw::bench {

namespace {

// The fallback is used when the variable is unset and also when it is set to an empty string, so
// an exported empty variable never becomes an empty path.
std::string FromEnvironment(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

} // namespace

std::string FramesFolder() {
    return FromEnvironment("TARNWING_FRAMES", TW_BENCH_FRAMES_FOLDER);
}

std::string GameDataFile() {
    return FromEnvironment("TARNWING_GAME_DATA", TW_BENCH_GAME_DATA_FILE);
}

TBenchFrames::TBenchFrames(const std::string& framesFolder, const std::string& gameDataFile)
    : system_(std::make_unique<TRasterRenderSystem>()),
      screen_(std::make_unique<TVantaScreen>(system_.get())) {
    screen_->Width = 640;
    screen_->Height = 480;
    screen_->FullScreen = false;
    screen_->Initialize();
    device_ = static_cast<TRasterDevice*>(screen_->Device());
    device_->SetBands(1);

    std::vector<std::pair<std::string, TFrameRecording>> recordings;
    recordings.emplace_back("synthetic", MakeSyntheticFrame());
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With an error_code, a missing or unreadable folder ends the loop without throwing and leaves
    // files empty, which the message below reports.
    for (const auto& entry : std::filesystem::directory_iterator(framesFolder, error)) {
        if (entry.path().extension() == ".twf") files.push_back(entry.path());
    }
    // Sorting the paths fixes the order of frames, and so of the report rows, whatever order the
    // folder lists them in.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        TFrameRecording recording;
        std::string whyNot;
        if (!LoadFrameRecording(file.string(), recording, whyNot)) {
            std::fprintf(stderr, "%s\n", whyNot.c_str());
            continue;
        }
        recordings.emplace_back(file.stem().string(), std::move(recording));
    }
    // This tests the files found, not those loaded: when every .twf file fails to load, only the
    // per-file errors are printed.
    if (files.empty()) std::fprintf(stderr, "no recorded frames in %s\n", framesFolder.c_str());

    library_ = std::make_unique<TGameTextureLibrary>(*screen_, gameDataFile);
    for (auto& [name, recording] : recordings) {
        TBenchFrame frame;
        frame.Name = name;
        frame.Recording = std::move(recording);
        std::string whyNot;
        if (!MakeRecordedTextures(frame.Recording, *device_, library_->Source(), frame.Textures, owned_,
                                  whyNot)) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), whyNot.c_str());
            continue;
        }
        // The device keeps a running count of shaded pixels, so one draw's share is the
        // difference; for example, 1,000,000 before and 1,307,200 after gives 307,200, one full
        // 640×480 clear.
        const uint64_t before = device_->ShadedPixels();
        Draw(frame);
        frame.PixelsPerFrame = device_->ShadedPixels() - before;
        frames_.push_back(std::move(frame));
    }
}

TBenchFrames::~TBenchFrames() {
    library_.reset(); // the lists free their textures while the device is still there
}

void TBenchFrames::Draw(const TBenchFrame& frame) {
    device_->BeginScene();
    ReplayFrame(frame.Recording, *device_, frame.Textures);
    device_->EndScene();
}

bool TBenchFrames::PathsAgree(const TBenchFrame& frame, std::vector<uint32_t>& picture) {
    std::vector<uint32_t> drawn[3];
    for (int way = 0; way < 3; ++way) {
        // Each way starts from the same black picture, so nothing left by the previous way can
        // make the pictures agree or differ.
        device_->Clear({0, 0, device_->Width(), device_->Height()}, 0xFF000000);
        device_->SetPlainShading(way == 0);
        // Way 0 is plain shading in one band, way 1 is fast shading in one band, and way 2 is fast
        // shading in two bands.
        device_->SetBands(way == 2 ? 2 : 1);
        Draw(frame);
        drawn[way] = device_->Pixels();
    }
    device_->SetPlainShading(false);
    device_->SetBands(1);
    // The caller gets the one-band fast picture; it is copied even when the three pictures differ.
    picture = drawn[1];
    return drawn[0] == drawn[1] && drawn[0] == drawn[2];
}

} // namespace tw::bench
