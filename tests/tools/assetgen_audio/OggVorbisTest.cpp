// The encoder's output must decode to what went in, and be the same bytes on every run so an
// unchanged sound never shows up as a changed file.

#include "tools/assetgen/audio/output/OggVorbis.h"

#include "tools/assetgen/audio/output/OggPages.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sndfile.h>

namespace tw::audiogen {
namespace {

Mono Tone(std::size_t frames, double hz) {
    Mono tone(frames);
    for (std::size_t i = 0; i < frames; ++i)
        tone[i] = 0.5f * static_cast<float>(std::sin(6.2831853 * hz * i / kSampleRate));
    return tone;
}

TEST(OggVorbis, SameSoundGivesSameBytesAndDecodesBack) {
    const Mono left = Tone(30000, 440.0), right = Tone(30000, 660.0);
    const auto first = EncodeOggVorbis({&left, &right}, 0.4);
    const auto second = EncodeOggVorbis({&left, &right}, 0.4);
    EXPECT_EQ(first, second);

    const std::filesystem::path path = std::filesystem::temp_directory_path() / "tw_oggvorbis_test.ogg";
    WriteFileAtomically(path, first);
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    std::vector<float> decoded(static_cast<std::size_t>(info.frames * 2));
    // Every page's checksum was rewritten: a wrong one would make the decoder drop pages.
    EXPECT_EQ(sf_readf_float(file, decoded.data(), info.frames), 30000);
    sf_close(file);
    std::filesystem::remove(path);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.samplerate, kSampleRate);
    EXPECT_NEAR(decoded[2 * 10000], left[10000], 0.05f);
    EXPECT_NEAR(decoded[2 * 10000 + 1], right[10000], 0.05f);
}

TEST(OggVorbis, RejectsWhatItCannotEncodeOrWrite) {
    const Mono a(100), b(50);
    EXPECT_THROW(EncodeOggVorbis({}, 0.4), std::runtime_error);
    EXPECT_THROW(EncodeOggVorbis({&a, &b}, 0.4), std::runtime_error);
    EXPECT_THROW(WriteFileAtomically("/nonexistent-folder/x.ogg", {1, 2, 3}), std::runtime_error);
}

TEST(OggPages, ChecksumAndBrokenPages) {
    const std::uint8_t text[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(OggChecksum(text), 0x89A1897Fu); // the standard check value of this CRC-32
    std::vector<std::uint8_t> notOgg = {'R', 'I', 'F', 'F'};
    EXPECT_THROW(SetOggSerial(notOgg, 1), std::runtime_error);
    const Mono tone = Tone(5000, 440.0);
    auto cut = EncodeOggVorbis({&tone}, 0.4);
    cut.resize(cut.size() - 10);
    EXPECT_THROW(SetOggSerial(cut, 1), std::runtime_error);
}

} // namespace
} // namespace tw::audiogen
