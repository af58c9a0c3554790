// The recorded game frames the benchmark draws: each loads, finds its textures in the game's
// data by name, and is drawn to the same picture by the plain reference path, by the fast
// paths, and by the fast paths in two and in three bands.

#include "engine/graphics/VantaScreen.h"
#include "game/shell/GameFrameTextures.h"
#include "platform/FrameRecording.h"
#include "platform/raster/RasterDevice.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace tw {
namespace {

std::vector<std::filesystem::path> RecordedFrames() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(TW_TEST_FRAMES_FOLDER)) {
        if (entry.path().extension() == ".twf") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(RecordedFrames, EveryPathDrawsTheSamePicture) {
    TRasterRenderSystem system;
    TVantaScreen screen(&system);
    screen.Width = 640;
    screen.Height = 480;
    screen.FullScreen = false;
    screen.Initialize();
    auto& device = static_cast<TRasterDevice&>(*screen.Device());
    TGameTextureLibrary library(screen, TW_TEST_GAME_DATA_FILE);

    const std::vector<std::filesystem::path> files = RecordedFrames();
    EXPECT_GE(files.size(), 4u);
    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        TFrameRecording frame;
        std::string whyNot;
        ASSERT_TRUE(LoadFrameRecording(file.string(), frame, whyNot)) << whyNot;
        std::vector<IRenderTexture*> textures;
        std::vector<std::unique_ptr<IRenderTexture>> owned;
        ASSERT_TRUE(MakeRecordedTextures(frame, device, library.Source(), textures, owned, whyNot)) << whyNot;
        EXPECT_GT(std::count_if(frame.Textures.begin(), frame.Textures.end(),
                                [](const TRecordedTexture& t) { return !t.Name.empty(); }),
                  3);

        std::vector<uint32_t> reference;
        for (const auto& [plain, bands] : {std::pair{true, 1}, {false, 1}, {false, 2}, {false, 3}}) {
            device.SetPlainShading(plain);
            device.SetBands(bands);
            device.Clear({0, 0, 640, 480}, 0xFF000000);
            device.BeginScene();
            ReplayFrame(frame, device, textures);
            device.EndScene();
            if (reference.empty()) reference = device.Pixels();
            EXPECT_TRUE(device.Pixels() == reference) << "plain " << plain << ", bands " << bands;
        }
        // Something of the game was drawn, not just the black it started from.
        EXPECT_LT(std::count(reference.begin(), reference.end(), 0xFF000000u), 640 * 480 * 9 / 10);
    }
}

} // namespace
} // namespace tw
