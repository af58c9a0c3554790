// The modder's loop, as docs/modding.md tells it: unpack the game's data with qdbtool, save one
// picture anew in an editor, repack, and play with --data. The picture shows in the game as its
// file stores it, however the editor saved it.

#include "GameProcess.h"
#include "engine/graphics/PngCodec.h"
#include "tests/platform/null/TempFolder.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <png.h>

// Without the data tools (TARNWING_BUILD_TOOLS off) there is no qdbtool to run.
#ifdef TW_E2E_QDBTOOL

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::RunGame;
using test::TGameRun;
using test::TRunSettings;

const fs::path BuiltFolder = fs::path(test::GameProgram).parent_path();

// The menu has faded in by frame 340 at 0.05 seconds a frame; its backdrop fills the screen
// around the menu's panel.
constexpr const char* kScript = "342 shot menu.png\n343 quit\n";
constexpr const char* kBackdrop = "Intro/2-MenuBackdrop.png";

// A 640 x 480 picture of one colour as 16-bit linear RGB with a gAMA chunk of 1.0, the way an
// editor may save it: 0x8080, 0x4040, 0xC0C0 are 0x80, 0x40, 0xC0 in 8 bits.
std::vector<uint8_t> DeepLinearPicture() {
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    png.width = 640;
    png.height = 480;
    png.format = PNG_FORMAT_LINEAR_RGB;
    std::vector<uint16_t> samples(640 * 480 * 3);
    for (size_t i = 0; i < samples.size(); i += 3) {
        samples[i] = 0x8080;
        samples[i + 1] = 0x4040;
        samples[i + 2] = 0xC0C0;
    }
    png_alloc_size_t size = 0;
    png_image_write_get_memory_size(png, size, 0, samples.data(), 0, nullptr);
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, samples.data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

class Modding : public ::testing::Test {
protected:
    TGameRun Tool(const std::vector<std::string>& args) {
        return RunGame(args, work.Path(), TRunSettings{TW_E2E_QDBTOOL, 120, {}});
    }

    // The menu as the game shows it with the data in `data` (none: the game's own).
    TPixelImage MenuWith(const std::string& data) {
        const std::string folder = work.File("run-" + data);
        fs::create_directories(folder);
        std::ofstream(folder + "/script.txt") << kScript;
        std::vector<std::string> args = {"--headless", "--lag", "0.05", "--script", "script.txt"};
        if (!data.empty()) args.insert(args.end(), {"--data", work.File(data)});
        const TGameRun run = RunGame(args, folder, TRunSettings{test::GameProgram, 300, {}});
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        TPixelImage menu;
        std::string whyNot;
        const std::string shot = test::ReadFile(folder + "/menu.png");
        EXPECT_TRUE(
            DecodePng(std::span(reinterpret_cast<const uint8_t*>(shot.data()), shot.size()), menu, whyNot))
            << whyNot;
        return menu;
    }

    // A mod folder whose data has the menu's backdrop replaced by the picture.
    void MakeMod(const std::string& name, const std::vector<uint8_t>& backdrop) {
        std::ofstream(work.File("art/" + std::string(kBackdrop)), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(backdrop.data()),
                   static_cast<std::streamsize>(backdrop.size()));
        fs::create_directories(work.File(name));
        const TGameRun repack = Tool({"repack", "art", name + "/GameData.qdb"});
        ASSERT_EQ(repack.ExitCode, 0) << repack.Err;
        fs::create_directory_symlink(BuiltFolder / "FX", work.File(name + "/FX"));
    }

    test::TempFolder work;
};

TEST_F(Modding, ARepackedPictureShowsAsItsFileStoresIt) {
    const TGameRun unpack = Tool({"unpack", (BuiltFolder / "GameData.qdb").string(), "art"});
    ASSERT_EQ(unpack.ExitCode, 0) << unpack.Err;
    ASSERT_TRUE(fs::exists(work.File("art/" + std::string(kBackdrop))));

    MakeMod("plain", EncodePng(TPixelImage(640, 480, 0xFF8040C0), false)); // 8-bit RGB
    MakeMod("deep", DeepLinearPicture());
    const TPixelImage original = MenuWith("");
    const TPixelImage plain = MenuWith("plain");
    const TPixelImage deep = MenuWith("deep");
    ASSERT_FALSE(original.Empty());
    ASSERT_FALSE(plain.Empty());

    // The corner shows the new backdrop, in one colour along the top row, and the 16-bit
    // picture draws exactly as its 8-bit twin.
    EXPECT_NE(plain.At(5, 5), original.At(5, 5));
    for (int32_t x = 0; x < 640; ++x)
        ASSERT_EQ(plain.At(x, 5), plain.At(5, 5)) << x;
    EXPECT_EQ(deep.At(5, 5), plain.At(5, 5));
    EXPECT_TRUE(deep.Pixels == plain.Pixels);
}

} // namespace
} // namespace tw

#endif // TW_E2E_QDBTOOL
