// Pictures as other programs write them: every PNG colour type and depth, interlaced or not,
// with tRNS and colour-space chunks, and the bitmap layouts beyond the everyday ones. A script
// writes each file from known samples together with the pixels it must decode to (checked
// against PIL's decode as well), and every file must decode to exactly those pixels.

#include "engine/graphics/Picture.h"
#include "tests/platform/null/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace tw {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

uint32_t Le32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// The corpus, written once per test program into a folder of its own.
class PictureCorpus : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new test::TempFolder;
        const auto quoted = [](const std::string& text) { return "'" + text + "'"; };
        const std::string command =
            quoted(TW_PYTHON3) + " " + quoted(TW_PICTURE_CORPUS_SCRIPT) + " " + quoted(folder_->Path());
        written_ = std::system(command.c_str()) == 0;
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }

    // Decodes every file of the extension and compares it with its .expected pixels; the
    // number of files checked.
    static int CheckEvery(const std::string& extension) {
        int checked = 0;
        for (const auto& entry : fs::directory_iterator(folder_->Path())) {
            if (entry.path().extension() != extension) continue;
            const std::string name = entry.path().filename().string();
            const std::vector<uint8_t> expected =
                ReadBytes(fs::path(entry.path()).replace_extension(".expected"));
            EXPECT_GE(expected.size(), 8u) << name;
            if (expected.size() < 8) continue;
            const int32_t width = static_cast<int32_t>(Le32(expected.data()));
            const int32_t height = static_cast<int32_t>(Le32(expected.data() + 4));
            EXPECT_EQ(expected.size(), 8 + 4 * size_t(width) * height) << name;

            TPicture picture;
            EXPECT_TRUE(TPicture::LoadFromFile(entry.path().string(), picture)) << name;
            TPixelImage image;
            std::string whyNot;
            EXPECT_TRUE(picture.Decode(image, whyNot)) << name << ": " << whyNot;
            EXPECT_EQ(image.Width, width) << name;
            EXPECT_EQ(image.Height, height) << name;
            if (image.Width != width || image.Height != height) continue;
            int wrong = 0;
            for (int32_t y = 0; y < height; ++y) {
                for (int32_t x = 0; x < width; ++x) {
                    const uint32_t want = Le32(expected.data() + 8 + 4 * (size_t(y) * width + x));
                    if (image.At(x, y) == want || ++wrong > 3) continue;
                    ADD_FAILURE() << name << " at (" << x << ", " << y << "): " << std::hex << image.At(x, y)
                                  << " for " << want;
                }
            }
            EXPECT_EQ(wrong, 0) << name << ": pixels that differ";
            ++checked;
        }
        return checked;
    }

    static inline test::TempFolder* folder_ = nullptr;
    static inline bool written_ = false;
};

TEST_F(PictureCorpus, EveryPngDecodesToTheSamplesItStores) {
    ASSERT_TRUE(written_) << "the corpus script failed (see above)";
    EXPECT_GE(CheckEvery(".png"), 37);
}

TEST_F(PictureCorpus, EveryBitmapDecodesToTheColoursItStores) {
    ASSERT_TRUE(written_) << "the corpus script failed (see above)";
    EXPECT_GE(CheckEvery(".bmp"), 12);
}

} // namespace
} // namespace tw
