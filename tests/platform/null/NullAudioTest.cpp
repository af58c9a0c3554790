// The null backend keeps time the way the components above expect of a real device.

#include "platform/null/NullAudio.h"

#include "tests/platform/null/TempFolder.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(NullAudio, APlayLastsTheSoundsLengthForEachRunOnTheDevicesClock) {
    test::TempFolder folder;
    NullAudioDevice device;
    // A missing file gives no sound, while the few bytes Touch writes are enough to load one.
    EXPECT_EQ(device.LoadSound(folder.File("missing.wav")), nullptr);
    auto sound = device.LoadSound(folder.Touch("a.wav"));
    ASSERT_NE(sound, nullptr);
    auto path = std::move(device.CreatePath(AudioPathKind::Positional, 16).Object);
    EXPECT_FALSE(path->Play(*sound)); // not downloaded yet
    ASSERT_TRUE(sound->Download());
    // Two repeats mean three runs of the one-second default length, so the play lasts 3000 device
    // milliseconds: still playing at 2999 and ended at 3000.
    ASSERT_TRUE(sound->SetRepeats(2));
    ASSERT_TRUE(path->Play(*sound));
    device.Advance(2999);
    EXPECT_TRUE(sound->IsPlaying());
    device.Advance(1);
    EXPECT_FALSE(sound->IsPlaying());

    ASSERT_TRUE(sound->SetRepeats(kRepeatForever));
    ASSERT_TRUE(path->Play(*sound));
    // A sound repeating forever outlasts any advance of the clock.
    device.Advance(1000000);
    EXPECT_TRUE(sound->IsPlaying());
    path.reset(); // a path going away stops what plays on it
    EXPECT_FALSE(sound->IsPlaying());
    // The play record stays in Plays, with its Path cleared once the path is destroyed.
    EXPECT_EQ(device.Plays.back().Path, nullptr);
}

TEST(NullAudio, ALongRunningDeviceKeepsOnlyThePlaysStillSounding) {
    test::TempFolder folder;
    NullAudioDevice device;
    // ForgetsEndedPlays lets the device drop finished plays, so Plays stays bounded over a long
    // run.
    device.ForgetsEndedPlays = true;
    auto shot = device.LoadSound(folder.Touch("shot.wav"));
    auto engine = device.LoadSound(folder.Touch("engine.wav"));
    ASSERT_TRUE(shot->Download() && engine->Download() && engine->SetRepeats(kRepeatForever));
    auto path = std::move(device.CreatePath(AudioPathKind::Positional, 16).Object);
    ASSERT_TRUE(path->Play(*engine));
    for (int i = 0; i < 10000; ++i) {
        ASSERT_TRUE(path->Play(*shot));
        device.Advance(400); // a one-second shot overlaps the next two
    }
    // The bound is the engine plus up to three shots still within their one second.
    EXPECT_LE(device.Plays.size(), 4u);
    EXPECT_TRUE(engine->IsPlaying());
    EXPECT_TRUE(shot->IsPlaying());
}

TEST(NullAudio, ASongMovesWithTheClockWhileRunningAndWaitsAtItsEnd) {
    test::TempFolder folder;
    NullAudioDevice device;
    const std::string file = folder.Touch("song.ogg");
    // SetLength gives this file 3000 ms, so the song's position stops at 3.0 seconds.
    device.SetLength(file, 3000);
    EXPECT_EQ(device.OpenSong(folder.File("missing.ogg")).Failure, AudioOpenFailure::Unreadable);
    auto song = std::move(device.OpenSong(file).Object);
    ASSERT_NE(song, nullptr);
    device.Advance(500);
    // Position reports seconds and moves only between Run and Stop.
    EXPECT_EQ(*song->Position(), 0.0); // not running yet
    song->Run();
    device.Advance(1000);
    EXPECT_EQ(*song->Position(), 1.0);
    song->Stop();
    device.Advance(1000);
    EXPECT_EQ(*song->Position(), 1.0);
    song->Run();
    device.Advance(5000);
    EXPECT_EQ(*song->Position(), 3.0);
    // Positions outside the song are clamped to 0 and to Duration.
    song->SetPosition(-2);
    EXPECT_EQ(*song->Position(), 0.0);
    song->SetPosition(9);
    EXPECT_EQ(*song->Position(), *song->Duration());
}

} // namespace
} // namespace tw
