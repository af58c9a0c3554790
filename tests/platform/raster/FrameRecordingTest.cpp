/*
 * Checks frame recordings taken from a raster device in three ways. A recorded frame must survive
 * encoding, decoding and replay on a fresh device with identical pixels. Damaged files must be
 * refused with a reason and an emptied result. A synthetic frame must draw the same picture on
 * every drawing path. The Pack and Unpack helpers rebuild the file layout (an eight-byte tag, a
 * four-byte body size, then a zlib-compressed body) so that single body bytes can be changed and
 * repacked.
 */
#include "platform/FrameRecording.h"

#include "Corner.h"
#include "platform/raster/RasterDevice.h"
#include "platform/raster/SyntheticFrame.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <zlib.h>

namespace tw {
namespace {

// Texels depend only on the seed, with every fifth one zero. The same seed on another device
// therefore gives an identical texture for the replay to find by name.
std::unique_ptr<IRenderTexture> Texture(TRasterDevice& device, uint32_t seed) {
    TPixelImage image(6, 3);
    for (size_t i = 0; i < image.Pixels.size(); ++i)
        image.Pixels[i] = i % 5 == 0 ? 0 : seed * 2654435761u + static_cast<uint32_t>(i) * 40503u;
    std::string whyNot;
    return device.CreateTexture(image, std::nullopt, whyNot);
}

// Draws a little of everything: clears, a pixel, blend changes, two textures and a five-corner fan.
void DrawScene(TRasterDevice& device, IRenderTexture* named, IRenderTexture* whole) {
    device.Clear({0, 0, 32, 32}, 0xFF102030);
    device.Clear({5, 7, 6, 8}, 0xFFFFFFFF);
    device.SetTexture(named);
    const TVertex quad[4] = {Corner(1.5f, 1.5f, 0xC0FFFFFF, 0, 0), Corner(20.5f, 1.5f, 0xC0FFFFFF, 1, 0),
                             Corner(20.5f, 12.5f, 0xC0FFFFFF, 1, 1), Corner(1.5f, 12.5f, 0xC0FFFFFF, 0, 1)};
    device.DrawFan(quad, 4);
    // Additive blending from here on, so the fan adds onto the quad beneath it.
    device.SetBlendFactors(TBlendFactor::One, TBlendFactor::One);
    device.SetTexture(whole);
    const TVertex fan[5] = {Corner(16, 16, 0xFF808080, 0.5f, 0.5f), Corner(4, 30, 0xFF00FF00, 0, 1),
                            Corner(28, 30, 0xFFFF0000, 1, 1), Corner(30, 10, 0xFF0000FF, 1, 0),
                            Corner(10, 4, 0xFFFFFFFF, 0, 0)};
    device.DrawFan(fan, 5);
    device.SetTexture(named); // seen before: the same index
    device.DrawFan(quad, 4);
}

// A frame recorded from the device, written, read back and replayed on another device draws the
// same picture; the texture with a name is found by it, the other travels whole.
TEST(FrameRecording, ReplaysTheRecordedFrameExactly) {
    TRasterDevice original(32, 32);
    auto named = Texture(original, 1);
    auto whole = Texture(original, 2);
    original.SetBlendFactors(TBlendFactor::SrcAlpha, TBlendFactor::InvSrcAlpha);
    // The namer gives the first texture the name "Ridu:4" and the other an empty name, which makes
    // the recording carry the other's texels.
    original.StartRecording([&](const IRenderTexture& t) { return &t == named.get() ? "Ridu:4" : ""; });
    DrawScene(original, named.get(), whole.get());
    TFrameRecording recorded;
    ASSERT_TRUE(original.TakeRecording(recorded));
    TFrameRecording none;
    EXPECT_FALSE(original.TakeRecording(none)); // recording stopped
    ASSERT_EQ(recorded.Textures.size(), 2u);
    EXPECT_EQ(recorded.Textures[0].Name, "Ridu:4");
    EXPECT_TRUE(recorded.Textures[0].Texels.empty());
    // The 6×3 image is padded to 8×4, so the unnamed texture carries 32 texels while the named one
    // carries none.
    EXPECT_EQ(recorded.Textures[1].Texels.size(), 8u * 4u);

    TFrameRecording loaded;
    std::string whyNot;
    ASSERT_TRUE(DecodeFrameRecording(EncodeFrameRecording(recorded), loaded, whyNot)) << whyNot;
    EXPECT_TRUE(loaded == recorded);

    TRasterDevice replay(32, 32);
    auto found = Texture(replay, 1);
    std::vector<IRenderTexture*> textures;
    std::vector<std::unique_ptr<IRenderTexture>> owned;
    auto source = [&](const std::string& name) { return name == "Ridu:4" ? found.get() : nullptr; };
    // Names are resolved through this lookup. The unnamed texture is rebuilt from its texels into
    // owned, and textures lists the results for ReplayFrame.
    ASSERT_TRUE(MakeRecordedTextures(loaded, replay, source, textures, owned, whyNot)) << whyNot;
    ReplayFrame(loaded, replay, textures);
    EXPECT_EQ(replay.Pixels(), original.Pixels());

    // A name the game's data does not have is said.
    EXPECT_FALSE(MakeRecordedTextures(loaded, replay, {}, textures, owned, whyNot));
    // The refusal reason must name the texture that could not be found.
    EXPECT_NE(whyNot.find("Ridu:4"), std::string::npos);
}

// Reads the body size from bytes 8 to 11 and inflates everything from byte 12, copying the header
// in native byte order.
std::vector<uint8_t> Unpack(const std::vector<uint8_t>& file) {
    uint32_t size = 0;
    std::memcpy(&size, file.data() + 8, 4);
    std::vector<uint8_t> body(size);
    uLongf length = size;
    uncompress(body.data(), &length, file.data() + 12, static_cast<uLong>(file.size() - 12));
    return body;
}

// Works as the inverse of Unpack: writes the tag and size, compresses the body after them, then
// trims the file to the compressed length.
std::vector<uint8_t> Pack(const std::vector<uint8_t>& body) {
    std::vector<uint8_t> file(12 + compressBound(static_cast<uLong>(body.size())));
    std::memcpy(file.data(), "TWFRAME1", 8);
    const auto size = static_cast<uint32_t>(body.size());
    std::memcpy(file.data() + 8, &size, 4);
    uLongf packed = static_cast<uLongf>(file.size() - 12);
    compress(file.data() + 12, &packed, body.data(), static_cast<uLong>(body.size()));
    file.resize(12 + packed);
    return file;
}

// Damaged recordings are refused with a reason and leave an empty recording.
TEST(FrameRecording, RefusesDamagedFiles) {
    TFrameRecording frame;
    frame.Width = 4;
    frame.Height = 4;
    frame.AddTexture(-1); // the body: size (8), 0 textures (4), 2 commands (4), then the commands
    frame.AddBlend(TBlendFactor::One, TBlendFactor::Zero);
    const std::vector<uint8_t> good = EncodeFrameRecording(frame);
    const std::vector<uint8_t> body = Unpack(good);
    // The body is 16 header bytes, a five-byte texture command and a three-byte blend command.
    ASSERT_EQ(body.size(), 16u + 5u + 3u);
    constexpr size_t FirstCommand = 16;

    struct TCase {
        const char* What;
        std::vector<uint8_t> File;
    };
    // Copies the body, sets one byte and repacks it, so only the decoder's checks on the body
    // contents can reject the result.
    auto changed = [&](size_t at, uint8_t value) {
        std::vector<uint8_t> b = body;
        b[at] = value;
        return Pack(b);
    };
    std::vector<uint8_t> longer = body;
    longer.push_back(0);
    std::vector<uint8_t> wrongMagic = good;
    wrongMagic[0] = 'X';
    std::vector<uint8_t> badStream = good;
    badStream.back() ^= 0xFF;
    // Byte 0 falls in the width and byte 15 in the command count. FirstCommand + 1 is the texture
    // index, where 0 is out of range with no textures. FirstCommand + 6 falls in the blend
    // command, which starts at byte 21.
    const TCase cases[] = {
        {"an empty file", {}},
        {"another kind of file", wrongMagic},
        {"a damaged zlib stream", badStream},
        {"a cut-off body", Pack(std::vector<uint8_t>(body.begin(), body.end() - 1))},
        {"bytes after the last command", Pack(longer)},
        {"a zero width", changed(0, 0)},
        {"an unknown command", changed(FirstCommand, 9)},
        {"a texture the recording lacks", changed(FirstCommand + 1, 0)},
        {"an unknown blend factor", changed(FirstCommand + 6, 10)},
        {"a huge command count", changed(15, 0x7F)},
    };
    for (const TCase& c : cases) {
        // The output starts as a filled copy, so the check below shows that a refusal clears it
        // rather than leaving its earlier contents.
        TFrameRecording out = frame;
        std::string whyNot;
        EXPECT_FALSE(DecodeFrameRecording(c.File, out, whyNot)) << c.What;
        EXPECT_FALSE(whyNot.empty()) << c.What;
        EXPECT_TRUE(out.Commands.empty() && out.Textures.empty()) << c.What;
    }
    TFrameRecording out;
    std::string whyNot;
    EXPECT_TRUE(DecodeFrameRecording(good, out, whyNot)) << whyNot;
    // A path that cannot be opened is refused too.
    EXPECT_FALSE(LoadFrameRecording("/nonexistent/frame.twf", out, whyNot));
}

// The synthetic frame drawn by the plain reference path, by the fast paths, and by the fast
// paths in two and in three bands, twice over so that the second frame blends onto the first,
// gives one picture.
TEST(SyntheticFrame, EveryPathDrawsTheSamePicture) {
    const TFrameRecording frame = MakeSyntheticFrame();
    struct TWay {
        bool Plain;
        int32_t Bands;
    };
    std::vector<std::vector<uint32_t>> pictures;
    // The plain path in one band comes first, and every later picture is compared to it.
    for (const TWay way : {TWay{true, 1}, TWay{false, 1}, TWay{false, 2}, TWay{false, 3}}) {
        TRasterDevice device(frame.Width, frame.Height);
        device.SetPlainShading(way.Plain);
        device.SetBands(way.Bands);
        std::vector<IRenderTexture*> textures;
        std::vector<std::unique_ptr<IRenderTexture>> owned;
        std::string whyNot;
        // With no name lookup, every texture must come from the recording's own texels.
        ASSERT_TRUE(MakeRecordedTextures(frame, device, {}, textures, owned, whyNot)) << whyNot;
        // The frame is drawn twice so the second pass blends onto what the first left, which tests
        // how each path reads back the frame.
        for (int i = 0; i < 2; ++i) {
            device.BeginScene();
            ReplayFrame(frame, device, textures);
            device.EndScene();
        }
        pictures.push_back(device.Pixels());
        EXPECT_TRUE(pictures.back() == pictures.front()) << "plain " << way.Plain << ", bands " << way.Bands;
    }
    // Equal pictures would also match if every path drew nothing, so at least 1000 pixels must
    // hold this one colour.
    EXPECT_GT(std::count(pictures[0].begin(), pictures[0].end(), 0xFF00BCFFu), 1000); // some sky shows
}

} // namespace
} // namespace tw
