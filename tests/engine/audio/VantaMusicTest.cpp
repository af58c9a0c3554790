// The music component over the null backend, whose songs run on a clock the tests move.

#include "engine/audio/VantaMusic.h"

#include "platform/null/NullAudio.h"
#include "tests/platform/null/TempFolder.h"

#include <functional>
#include <gtest/gtest.h>

namespace tw {
namespace {

// The expected values fit 1000·log10(volume/100), rounded; for example, 50 gives -301, and 0 or
// less gives -10000. A pan takes the same magnitude computed for 100 − |pan| and carries the pan's
// sign, so 99 gives 2000 and ±100 or beyond gives ±10000.
TEST(VantaMusicLevels, VolumesAndPansBecomeHundredthsOfADecibel) {
    const std::pair<int, int> volumes[] = {{100, 0},   {90, -46},   {50, -301},   {10, -1000},
                                           {1, -2000}, {0, -10000}, {-5, -10000}, {99, -4}};
    for (auto [volume, attenuation] : volumes)
        EXPECT_EQ(VolumeToAttenuation(volume), attenuation) << volume;
    const std::pair<int, int> pans[] = {{0, 0},    {-100, -10000}, {-99, -2000}, {-50, -301}, {-10, -46},
                                        {50, 301}, {99, 2000},     {100, 10000}, {150, 10000}};
    for (auto [pan, balance] : pans)
        EXPECT_EQ(PanToBalance(pan), balance) << pan;
}

// Members are built in declaration order, so the music gets a live device and is destroyed before
// it. Song lengths are set on the device in milliseconds.
class VantaMusicTest : public ::testing::Test {
protected:
    // Creates an empty file for the song and gives the null device its length, 10 s unless stated.
    TSongListItem& AddSong(const std::string& file, uint32_t lengthMs = 10000) {
        TSongListItem& song = *music.Songs.Add();
        song.FileName = folder.Touch(file);
        device.SetLength(song.FileName, lengthMs);
        return song;
    }

    test::TempFolder folder;
    NullAudioDevice device;
    TVantaMusic music{device};
};

TEST_F(VantaMusicTest, InitialisingOpensEverySongWithItsVolumeAndPan) {
    TSongListItem& song = AddSong("a.ogg");
    song.Volume = 50;
    song.Pan = -50;
    TSongListItem& nameless = *music.Songs.Add();
    // Before InitialiseSongs a song is not ready, and Play does nothing.
    nameless.Play(); // not ready yet: nothing happens
    music.InitialiseSongs();

    EXPECT_TRUE(song.Opened() && song.Ready());
    // A song without a file name counts as ready but opens nothing, so the device holds only one
    // song.
    EXPECT_TRUE(nameless.Ready());
    EXPECT_FALSE(nameless.Opened());
    ASSERT_EQ(device.Songs.size(), 1u);
    // 50 and -50 both map to -301, as in the table above.
    EXPECT_EQ(device.Songs[0]->Volume, -301);
    EXPECT_EQ(device.Songs[0]->Balance, -301);

    // Out-of-range values are clamped before they are stored and sent: 150 becomes 100 (sent as
    // 0), and -300 becomes -100 (sent as -10000).
    song.SetVolume(150);
    song.SetPan(-300);
    EXPECT_EQ(song.Volume, 100);
    EXPECT_EQ(song.Pan, -100);
    EXPECT_EQ(device.Songs[0]->Volume, 0);
    EXPECT_EQ(device.Songs[0]->Balance, -10000);
    song.SetVolume(0);
    EXPECT_EQ(device.Songs[0]->Volume, -10000);
}

TEST_F(VantaMusicTest, PlayStartsFromTheBeginningAndStopGoesBackToIt) {
    TSongListItem& song = AddSong("a.ogg");
    music.InitialiseSongs();
    // Play rewinds the song, so the position set beforehand is lost.
    song.SetPosition(4);
    song.Play();
    EXPECT_TRUE(device.Songs[0]->Running);
    EXPECT_EQ(song.Position(), 0.0);
    // 2500 ms on the device's clock reads as 2.5 s, and the 10000 ms length reads as a 10 s
    // duration.
    device.Advance(2500);
    EXPECT_EQ(song.Position(), 2.5);
    EXPECT_EQ(song.Duration(), 10.0);
    song.Stop();
    EXPECT_FALSE(device.Songs[0]->Running);
    EXPECT_EQ(song.Position(), 0.0);
}

TEST_F(VantaMusicTest, TheServicePutsOnlyLoopingSongsBackAtTheirStart) {
    TSongListItem& looping = AddSong("loop.ogg");
    looping.Loop = true;
    TSongListItem& once = AddSong("once.ogg");
    music.InitialiseSongs();
    looping.Play();
    once.Play();
    // At 9990 ms the song is still short of its 10 s end, so the service leaves it alone.
    device.Advance(9990);
    music.ServiceLoops();
    EXPECT_NEAR(looping.Position(), 9.99, 1e-9); // not yet at its end
    device.Advance(10);
    music.ServiceLoops();
    // At its end a looping song is put back to 0 and kept running, which the 0.5 s reading after
    // another 500 ms confirms.
    EXPECT_EQ(looping.Position(), 0.0);
    EXPECT_TRUE(device.Songs[0]->Running);
    EXPECT_EQ(once.Position(), 10.0); // stays at its end
    device.Advance(500);
    EXPECT_EQ(looping.Position(), 0.5);
}

// The file name points nowhere, so the song never opens. Every call then does nothing and reads 0,
// and the device never gets a song.
TEST_F(VantaMusicTest, AMissingSongFileLeavesTheSongSilent) {
    TSongListItem& song = *music.Songs.Add();
    song.FileName = folder.File("missing.ogg");
    song.Loop = true;
    music.InitialiseSongs();
    EXPECT_FALSE(song.Opened());
    EXPECT_TRUE(song.Ready());
    song.Play();
    song.SetPosition(3);
    music.ServiceLoops();
    EXPECT_EQ(song.Position(), 0.0);
    EXPECT_EQ(song.Duration(), 0.0);
    song.Stop();
    EXPECT_TRUE(device.Songs.empty());
}

TEST_F(VantaMusicTest, PlatformFailuresRaiseTheirMessagesOrAreIgnoredWhereTheyMayBe) {
    TSongListItem& song = AddSong("a.ogg");
    music.InitialiseSongs();
    // Arms exactly one failure on the device and runs the action. It returns the EVantaError text
    // or "no error", clearing the failure either way.
    const auto errorOf = [&](NullAudioFailure failure, const std::function<void()>& action) -> std::string {
        device.Failing = {failure};
        std::string message = "no error";
        try {
            action();
        } catch (const EVantaError& error) {
            message = error.what();
        }
        device.Failing.clear();
        return message;
    };
    const std::string file = song.FileName;
    EXPECT_EQ(errorOf(NullAudioFailure::OpenPlayer, [&] { song.Open(file); }),
              "Failed to initialise DirectX Audio. DirectX 8 may not be installed");
    EXPECT_EQ(errorOf(NullAudioFailure::PlayerControls, [&] { song.Open(file); }),
              "Failed to initialise DirectShow. DirectX 8 may not be installed");
    // A successful open, so that the later failures hit an open song.
    song.Open(file);
    EXPECT_EQ(errorOf(NullAudioFailure::RunSong, [&] { song.Play(); }), "Error playing sound");
    EXPECT_EQ(errorOf(NullAudioFailure::StopSong, [&] { song.Stop(); }), "Error stopping sound");
    EXPECT_EQ(errorOf(NullAudioFailure::SongBalance, [&] { song.SetPan(20); }), "Error setting Pan");
    EXPECT_EQ(errorOf(NullAudioFailure::ReadPosition, [&] { song.Position(); }), "Error getting position");
    // A failure to set the volume raises nothing, yet the song still keeps the new value 20.
    EXPECT_EQ(errorOf(NullAudioFailure::SongVolume, [&] { song.SetVolume(20); }), "no error");
    EXPECT_EQ(song.Volume, 20);
    EXPECT_EQ(errorOf(NullAudioFailure::SongPosition, [&] { song.SetPosition(2); }), "no error");
    // A failed duration read is swallowed and reads as 0.
    EXPECT_EQ(errorOf(NullAudioFailure::ReadDuration, [&] { EXPECT_EQ(song.Duration(), 0.0); }), "no error");
}

} // namespace
} // namespace tw
