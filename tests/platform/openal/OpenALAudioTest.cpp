// The OpenAL backend checked on what it actually mixes, through OpenAL Soft's loopback device.

#include "platform/openal/OpenALAudio.h"

#include "tests/platform/openal/ToneFiles.h"

#include <fstream>
#include <gtest/gtest.h>

namespace tw {
namespace {

using test::kLeft;
using test::kRight;
using test::Peak;
using test::RenderSeconds;
using test::Tone;
using test::ToneLevel;

// Every tone file defaults to amplitude 0.5, so a tone played at full gain should measure this
// level in the mix, and each expected level below is this value times a gain ratio.
constexpr double kLevel = 0.5; // amplitude of every test tone

class OpenALAudioTest : public ::testing::Test {
protected:
    // The loopback device renders the mix into memory only when asked, so each test moves time
    // forward by calling RenderSeconds. The ASSERT ends the test when OpenAL Soft has no loopback
    // device to offer.
    void SetUp() override {
        device = OpenALLoopbackAudio::Open(48000);
        ASSERT_NE(device, nullptr) << "OpenAL Soft offers no loopback device";
    }

    std::string ToneFile(const std::string& name, Tone tone) {
        return test::WriteTone(folder.File(name), tone);
    }

    // Loads, uploads and sets the repeat count with EXPECT rather than ASSERT, so a failure is
    // reported and the test carries on. The default of 0 repeats means one play.
    std::unique_ptr<AudioSound> Sound(const std::string& name, Tone tone, uint32_t repeats = 0) {
        auto sound = device->LoadSound(ToneFile(name, tone));
        EXPECT_NE(sound, nullptr);
        EXPECT_TRUE(sound->Download());
        EXPECT_TRUE(sound->SetRepeats(repeats));
        return sound;
    }

    // The channel count is how many plays the path can sound at once; it is 16 unless a test needs
    // to fill every channel.
    std::unique_ptr<AudioPath> Path(AudioPathKind kind, int channels = 16) {
        auto opened = device->CreatePath(kind, channels);
        EXPECT_EQ(opened.Failure, AudioOpenFailure::None);
        return std::move(opened.Object);
    }

    test::TempFolder folder;
    std::unique_ptr<OpenALLoopbackAudio> device;
};

TEST_F(OpenALAudioTest, ReadsSoundFilesByTheirContentAndRejectsTheRest) {
    // The game's effects are Ogg Vorbis files with a data-file extension.
    ToneFile("vorbis.qdb", {.Hertz = {440}, .Format = SF_FORMAT_OGG | SF_FORMAT_VORBIS});
    // This two-channel WAV uses the same data-file extension, so it too can only be recognised by
    // its content.
    ToneFile("wave.qdb", {.Hertz = {440, 660}});
    // Readable text under an audio extension and a zero-byte file must both be refused on content,
    // not on name.
    std::ofstream(folder.File("text.ogg")) << "not a sound at all";
    std::ofstream(folder.File("empty.wav"));

    EXPECT_NE(device->LoadSound(folder.File("vorbis.qdb")), nullptr);
    EXPECT_NE(device->LoadSound(folder.File("wave.qdb")), nullptr);
    EXPECT_EQ(device->LoadSound(folder.File("text.ogg")), nullptr);
    EXPECT_EQ(device->LoadSound(folder.File("empty.wav")), nullptr);
    EXPECT_EQ(device->LoadSound(folder.File("missing.wav")), nullptr);
    // OpenSong gives the same Unreadable failure for a missing file as for a file that is not
    // audio.
    EXPECT_EQ(device->OpenSong(folder.File("missing.wav")).Failure, AudioOpenFailure::Unreadable);
    EXPECT_EQ(device->OpenSong(folder.File("text.ogg")).Failure, AudioOpenFailure::Unreadable);
}

TEST_F(OpenALAudioTest, PathVolumeSetsTheLevelOfWhatPlaysOnIt) {
    auto sound = Sound("a.wav", {.Hertz = {1000}, .Seconds = 5});
    auto path = Path(AudioPathKind::Stereo);
    ASSERT_TRUE(path->Play(*sound));
    // Volumes are in hundredths of a decibel. For -600, AmplitudeOf gives 10^(-0.3) ≈ 0.501, so
    // the expected level is 0.5 × 0.501 ≈ 0.251 on each side.
    for (int volume : {0, -600, -1000, -5000}) {
        SCOPED_TRACE(volume);
        ASSERT_TRUE(path->SetVolume(volume)); // reaches the play already running
        RenderSeconds(*device, 0.05);         // let the gain settle
        // 0.1 s at 48000 Hz is 4800 frames, exactly 100 periods of the 1000 Hz tone, which
        // ToneLevel needs to measure cleanly.
        const auto block = RenderSeconds(*device, 0.1);
        EXPECT_NEAR(ToneLevel(block, kLeft, 1000), kLevel * test::AmplitudeOf(volume), 0.002);
        EXPECT_NEAR(ToneLevel(block, kRight, 1000), kLevel * test::AmplitudeOf(volume), 0.002);
    }
    // kAudioSilence must give an exact zero, not just a tiny level, so the peak is compared for
    // equality.
    ASSERT_TRUE(path->SetVolume(kAudioSilence));
    RenderSeconds(*device, 0.05);
    const auto silent = RenderSeconds(*device, 0.1);
    EXPECT_EQ(Peak(silent, kLeft), 0.0);
    EXPECT_EQ(Peak(silent, kRight), 0.0);
    // Positive gains and any value below kAudioSilence are refused.
    EXPECT_FALSE(path->SetVolume(1));
    EXPECT_FALSE(path->SetVolume(kAudioSilence - 1));
}

TEST_F(OpenALAudioTest, PlaysOnOnePathMixUpToItsChannels) {
    auto low = Sound("low.wav", {.Hertz = {500}, .Seconds = 2});
    auto high = Sound("high.wav", {.Hertz = {1500}, .Seconds = 2});
    // A mono path with only two channels, so the third play below finds no free channel.
    auto path = Path(AudioPathKind::Mono, 2);
    ASSERT_TRUE(path->Play(*low));
    RenderSeconds(*device, 0.1);
    ASSERT_TRUE(path->Play(*high));
    auto both = RenderSeconds(*device, 0.1);
    EXPECT_NEAR(ToneLevel(both, kLeft, 500), kLevel, 0.002);
    EXPECT_NEAR(ToneLevel(both, kLeft, 1500), kLevel, 0.002);
    EXPECT_TRUE(low->IsPlaying());

    // With both channels busy a third play takes the oldest one's place.
    ASSERT_TRUE(path->Play(*high));
    const auto replaced = RenderSeconds(*device, 0.1);
    EXPECT_LT(ToneLevel(replaced, kLeft, 500), 0.001);
    EXPECT_FALSE(low->IsPlaying());
    // The replaced low tone falls under 0.001. The two plays of the high tone started 0.1 s apart,
    // which is 150 whole periods, so they add to nearly twice 0.5 and pass 0.75.
    EXPECT_GT(ToneLevel(replaced, kLeft, 1500), kLevel * 1.5); // two plays of it, nearly in phase

    // Stopping the sound silences both of its plays at once.
    ASSERT_TRUE(high->Stop());
    EXPECT_FALSE(high->IsPlaying());
    EXPECT_EQ(Peak(RenderSeconds(*device, 0.05), kLeft), 0.0);
}

TEST_F(OpenALAudioTest, FrequencyPitchesEachSoundAgainstItsOwnRate) {
    // The file is written at 24000 Hz, half the device rate, yet it must still measure 400 Hz when
    // played at its own rate.
    auto sound = Sound("a.wav", {.Hertz = {400}, .Seconds = 5, .SampleRate = 24000});
    auto path = Path(AudioPathKind::Stereo);
    ASSERT_TRUE(path->Play(*sound));
    const auto own = RenderSeconds(*device, 0.1);
    EXPECT_NEAR(ToneLevel(own, kLeft, 400), kLevel, 0.01);

    ASSERT_TRUE(path->SetFrequency(48000)); // twice the sound's rate: an octave up
    RenderSeconds(*device, 0.05);
    const auto octave = RenderSeconds(*device, 0.1);
    EXPECT_NEAR(ToneLevel(octave, kLeft, 800), kLevel, 0.01);
    // No trace of the original pitch may remain.
    EXPECT_LT(ToneLevel(octave, kLeft, 400), 0.01);

    // A frequency of zero returns the sound to its own rate, 400 Hz again. The values 50 and
    // 300000 are refused.
    ASSERT_TRUE(path->SetFrequency(0));
    RenderSeconds(*device, 0.05);
    EXPECT_NEAR(ToneLevel(RenderSeconds(*device, 0.1), kLeft, 400), kLevel, 0.01);
    EXPECT_FALSE(path->SetFrequency(50));
    EXPECT_FALSE(path->SetFrequency(300000));
}

TEST_F(OpenALAudioTest, RepeatsPlayTheSoundAgainThenEnd) {
    // A 0.1 s tone with two repeats plays three times, 0.3 s in all: it is still playing after
    // 0.28 s and has finished by 0.32 s.
    auto sound = Sound("short.wav", {.Hertz = {1000}, .Seconds = 0.1}, 2);
    auto path = Path(AudioPathKind::Stereo);
    ASSERT_TRUE(path->Play(*sound));
    EXPECT_NEAR(ToneLevel(RenderSeconds(*device, 0.28), kLeft, 1000), kLevel, 0.01);
    EXPECT_TRUE(sound->IsPlaying());
    RenderSeconds(*device, 0.04);
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(Peak(RenderSeconds(*device, 0.1), kLeft), 0.0);

    // With kRepeatForever the sound runs far past its own 0.1 s until Stop.
    ASSERT_TRUE(sound->SetRepeats(kRepeatForever));
    ASSERT_TRUE(path->Play(*sound));
    EXPECT_NEAR(ToneLevel(RenderSeconds(*device, 2.0), kLeft, 1000), kLevel, 0.01);
    EXPECT_TRUE(sound->IsPlaying());
    ASSERT_TRUE(sound->Stop());
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(Peak(RenderSeconds(*device, 0.05), kLeft), 0.0);
}

TEST_F(OpenALAudioTest, PositionalPathPlacesTheSoundAroundTheListener) {
    auto sound = Sound("a.wav", {.Hertz = {1000}, .Seconds = 10});
    auto path = Path(AudioPathKind::Positional);
    // The position is set before Play. With the listener at the origin, x = 10 puts the source on
    // the right, and the left side must stay under a tenth of the right.
    ASSERT_TRUE(path->SetPosition({10, 0, 0}));
    ASSERT_TRUE(path->Play(*sound));
    RenderSeconds(*device, 0.05);
    auto right = RenderSeconds(*device, 0.1);
    EXPECT_GT(ToneLevel(right, kRight, 1000), 0.01);
    EXPECT_LT(ToneLevel(right, kLeft, 1000), ToneLevel(right, kRight, 1000) / 10);

    // In front of the listener the level falls with the inverse of the distance.
    ASSERT_TRUE(path->SetPosition({0, 0, 1}));
    RenderSeconds(*device, 0.05);
    // This is the level at distance 1, straight ahead.
    const double near = ToneLevel(RenderSeconds(*device, 0.1), kLeft, 1000);
    ASSERT_TRUE(path->SetPosition({0, 0, 2}));
    RenderSeconds(*device, 0.05);
    const auto far = RenderSeconds(*device, 0.1);
    // Doubling the distance to 2 halves the level, and a source dead ahead sounds equally on both
    // sides.
    EXPECT_NEAR(ToneLevel(far, kLeft, 1000), near / 2, 0.002);
    EXPECT_NEAR(ToneLevel(far, kLeft, 1000), ToneLevel(far, kRight, 1000), 0.001);

    // The listener walking up to the sound hears it centred again.
    ASSERT_TRUE(device->SetListenerPosition({0, 0, 2}));
    RenderSeconds(*device, 0.05);
    const auto close = RenderSeconds(*device, 0.1);
    EXPECT_NEAR(ToneLevel(close, kLeft, 1000), near, 0.002);

    auto flat = Path(AudioPathKind::Mono);
    // Only positional paths accept a position; a mono path refuses it.
    EXPECT_FALSE(flat->SetPosition({1, 2, 3}));
}

TEST_F(OpenALAudioTest, SongStreamsReportsItsPositionAndWaitsAtItsEnd) {
    auto opened = device->OpenSong(
        ToneFile("song.ogg", {.Hertz = {500}, .Seconds = 2.0, .Format = SF_FORMAT_OGG | SF_FORMAT_VORBIS}));
    ASSERT_EQ(opened.Failure, AudioOpenFailure::None);
    AudioSong& song = *opened.Object;
    // The duration comes from the frames written: lround(2.0 × 48000) = 96000 frames at 48000 Hz
    // is exactly 2.0 s.
    EXPECT_NEAR(*song.Duration(), 2.0, 1e-9);
    EXPECT_EQ(Peak(RenderSeconds(*device, 0.1), kLeft), 0.0); // not yet running

    ASSERT_TRUE(song.Run());
    const auto start = RenderSeconds(*device, 0.5);
    EXPECT_NEAR(ToneLevel(start, kLeft, 500), kLevel, 0.01);
    EXPECT_NEAR(ToneLevel(start, kRight, 500), kLevel, 0.01); // a mono song sounds on both sides
    // The position follows the time rendered since Run.
    EXPECT_NEAR(*song.Position(), 0.5, 0.02);

    ASSERT_TRUE(song.Stop());
    EXPECT_EQ(Peak(RenderSeconds(*device, 0.2), kLeft), 0.0);
    EXPECT_NEAR(*song.Position(), 0.5, 0.02); // stopping keeps the place
    ASSERT_TRUE(song.Run());
    // From 0.5 s, rendering 1.6 s more goes past the 2.0 s end. The song is then played out and
    // reports exactly its duration.
    RenderSeconds(*device, 1.6);
    EXPECT_EQ(*song.Position(), *song.Duration()); // played out: waits at its end
    EXPECT_EQ(Peak(RenderSeconds(*device, 0.2), kLeft), 0.0);

    ASSERT_TRUE(song.SetPosition(0)); // the running song starts over
    EXPECT_NEAR(ToneLevel(RenderSeconds(*device, 0.5), kLeft, 500), kLevel, 0.01);
    // Seeking is exact to within a millisecond, and the position then moves with rendered time:
    // 1.0 + 0.25.
    ASSERT_TRUE(song.SetPosition(1.0));
    EXPECT_NEAR(*song.Position(), 1.0, 0.001);
    RenderSeconds(*device, 0.25);
    EXPECT_NEAR(*song.Position(), 1.25, 0.02);
}

TEST_F(OpenALAudioTest, SongVolumeAndBalanceAreHeardAtOnce) {
    // The left channel carries 500 Hz and the right 1000 Hz, so each side is measured on its own
    // tone.
    auto opened = device->OpenSong(ToneFile("song.wav", {.Hertz = {500, 1000}, .Seconds = 5}));
    ASSERT_EQ(opened.Failure, AudioOpenFailure::None);
    AudioSong& song = *opened.Object;
    ASSERT_TRUE(song.Run());
    RenderSeconds(*device, 0.5);

    // Balance lowers only the opposite side, in hundredths of a decibel. For {-301, -2000}, the
    // volume gives 10^(-0.1505) ≈ 0.7071 on both sides, and the balance lowers the right by 20 dB
    // more: 0.7071 × 0.1 ≈ 0.0708.
    struct Case {
        int Volume, Balance;
        double Left, Right; // expected amplitude ratios
    };
    for (const Case& c :
         {Case{-1000, 0, 0.316228, 0.316228}, Case{0, -10000, 1, 0}, Case{0, 600, 0.501187, 1},
          Case{-301, -2000, 0.707107, 0.070795}, Case{0, 10000, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << c.Volume << " " << c.Balance);
        ASSERT_TRUE(song.SetVolume(c.Volume));
        ASSERT_TRUE(song.SetBalance(c.Balance));
        RenderSeconds(*device, 0.05);
        const auto block = RenderSeconds(*device, 0.1);
        EXPECT_NEAR(ToneLevel(block, kLeft, 500), kLevel * c.Left, 0.002);
        EXPECT_NEAR(ToneLevel(block, kRight, 1000), kLevel * c.Right, 0.002);
    }
    // A positive volume and a balance beyond 10000 are refused.
    EXPECT_FALSE(song.SetVolume(5));
    EXPECT_FALSE(song.SetBalance(10001));
}

TEST(OpenALSystemAudio, WithoutAnOutputDeviceTheGameRunsSilent) {
    testing::internal::CaptureStderr();
    // A device name that does not exist still yields a device that accepts every call, after
    // exactly one stderr line that contains "without sound".
    auto device = OpenSystemAudio("no such sound card");
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("without sound"), std::string::npos);

    auto sound = device->LoadSound("anything.wav");
    ASSERT_NE(sound, nullptr);
    auto path = device->CreatePath(AudioPathKind::Positional, 16);
    ASSERT_NE(path.Object, nullptr);
    // Play reports success although nothing sounds, and files that do not exist still give
    // objects.
    EXPECT_TRUE(path.Object->Play(*sound));
    EXPECT_FALSE(sound->IsPlaying());
    auto song = device->OpenSong("anything.ogg");
    ASSERT_NE(song.Object, nullptr);
    EXPECT_TRUE(song.Object->Run());
    // A song without output reports a position equal to its duration, as if already played out.
    EXPECT_EQ(song.Object->Position(), song.Object->Duration());
}

} // namespace
} // namespace tw
