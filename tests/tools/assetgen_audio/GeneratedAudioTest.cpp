// Decodes every generated song and sound effect the way the game's audio layer does (with
// libsndfile, whatever the file's extension) and checks it is fit to play.

#include "tools/assetgen/audio/synth/Levels.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <string>
#include <vector>

namespace tw::audiogen {
namespace {

struct Decoded {
    int Rate = 0;
    std::vector<Mono> Channels;
    double Seconds() const { return Channels.empty() ? 0.0 : static_cast<double>(Channels[0].size()) / Rate; }
};

Decoded Load(const std::string& name) {
    const std::string path = std::string(TW_FX_DIR) + "/" + name;
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        ADD_FAILURE() << path << ": " << sf_strerror(nullptr);
        return {};
    }
    std::vector<float> interleaved(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t read = sf_readf_float(file, interleaved.data(), info.frames);
    sf_close(file);
    EXPECT_EQ(read, info.frames) << path;
    Decoded decoded{info.samplerate, std::vector<Mono>(static_cast<std::size_t>(info.channels))};
    for (std::size_t i = 0; i < interleaved.size(); ++i)
        decoded.Channels[i % decoded.Channels.size()].push_back(interleaved[i]);
    return decoded;
}

float Db(float level) {
    return GainToDb(level);
}

struct Expected {
    const char* File;
    const char* What;
    int Channels;
    double MinSeconds, MaxSeconds;
};

// Songs: "Intro" plays on from second 55 after a game, so it needs well over a minute.
// Effects: short; the transformation matches its animation of about one second.
const Expected kFiles[] = {
    {"FX_01.qdb", "Intro", 2, 90.0, 120.0},        {"FX_02.qdb", "Land", 2, 60.0, 120.0},
    {"FX_03.qdb", "Flying", 2, 60.0, 120.0},       {"FX_04.qdb", "normal shot", 1, 0.05, 0.3},
    {"FX_05.qdb", "water splash", 1, 0.2, 1.2},    {"FX_06.qdb", "charged shot", 1, 0.3, 1.5},
    {"FX_07.qdb", "shield hit", 1, 0.1, 1.0},      {"FX_08.qdb", "ship destroyed", 1, 0.5, 3.0},
    {"FX_09.qdb", "small explosion", 1, 0.2, 1.0}, {"FX_10.qdb", "big explosion", 1, 0.4, 2.0},
    {"FX_11.qdb", "transformation", 1, 0.8, 1.5},  {"FX_12.qdb", "fuel pickup", 1, 0.15, 1.0},
};

void PrintTo(const Expected& expected, std::ostream* out) {
    *out << expected.File;
}

class GeneratedAudio : public testing::TestWithParam<Expected> {};

TEST_P(GeneratedAudio, DecodesToASoundOfTheRightShapeAndLevel) {
    const Expected& expected = GetParam();
    const Decoded sound = Load(expected.File);
    ASSERT_EQ(sound.Channels.size(), static_cast<std::size_t>(expected.Channels));
    EXPECT_EQ(sound.Rate, kSampleRate);
    EXPECT_GE(sound.Seconds(), expected.MinSeconds);
    EXPECT_LE(sound.Seconds(), expected.MaxSeconds);
    for (const Mono& channel : sound.Channels) {
        // Clear of full scale: nothing clips, even after the player turns it into 16 bits.
        EXPECT_LT(Peak(channel), 0.98f);
        // Loud enough to be heard over the music and not so loud it drowns everything else:
        // the loudest 50 ms of every file lie within a few dB of each other.
        EXPECT_GT(Db(LoudestRms(channel, 0.05)), -20.0f);
        EXPECT_LT(Db(LoudestRms(channel, 0.05)), -6.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFile, GeneratedAudio, testing::ValuesIn(kFiles),
                         [](const testing::TestParamInfo<Expected>& info) {
                             std::string name = info.param.What;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(GeneratedEffects, StartAndEndAtSilenceSoTheyDoNotClick) {
    for (const Expected& expected : kFiles) {
        if (expected.Channels != 1) continue;
        const Mono sound = Load(expected.File).Channels.at(0);
        ASSERT_GT(sound.size(), 100u);
        EXPECT_LT(std::fabs(sound.front()), 0.01f) << expected.What;
        EXPECT_LT(std::fabs(sound.back()), 0.01f) << expected.What;
        EXPECT_LT(Peak(std::span(sound).last(20)), 0.02f) << expected.What;
    }
}

TEST(GeneratedSongs, EndJoinsStartWithoutAGapOrAClick) {
    const std::size_t window = kSampleRate / 4;
    for (const Expected& expected : kFiles) {
        if (expected.Channels != 2) continue;
        for (const Mono& channel : Load(expected.File).Channels) {
            ASSERT_GT(channel.size(), 2 * window);
            const std::span<const float> head = std::span(channel).first(window);
            const std::span<const float> tail = std::span(channel).last(window);
            // Still playing at both ends: no silence, no fade out or in at the loop.
            EXPECT_GT(Db(Rms(head)), -35.0f) << expected.What;
            EXPECT_GT(Db(Rms(tail)), -35.0f) << expected.What;
            EXPECT_LT(std::fabs(Db(Rms(head)) - Db(Rms(tail))), 10.0f) << expected.What;
            // The step from the last sample to the first is no bigger than the steps the
            // music itself takes within 10 ms on either side of the join.
            const std::size_t near = kSampleRate / 100;
            float largestStep = 0.0f;
            for (std::size_t i = 1; i < near; ++i)
                largestStep = std::max({largestStep, std::fabs(head[i] - head[i - 1]),
                                        std::fabs(tail[window - i] - tail[window - i - 1])});
            EXPECT_LE(std::fabs(channel.front() - channel.back()), largestStep) << expected.What;
        }
    }
}

} // namespace
} // namespace tw::audiogen
