// The sound-effect component heard through OpenAL Soft's loopback device.

#include "engine/audio/VantaSound3D.h"
#include "platform/openal/OpenALAudio.h"
#include "tests/platform/openal/ToneFiles.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using test::kLeft;
using test::RenderSeconds;
using test::ToneLevel;

TEST(AudioOutput, EffectsSoundAtTheLevelTheirVolumeSaysAndMix) {
    // A loopback device at 48000 Hz, whose output is rendered on demand by RenderSeconds rather
    // than played out.
    auto device = OpenALLoopbackAudio::Open(48000);
    ASSERT_NE(device, nullptr);
    test::TempFolder folder;
    TVantaSound3D component(*device);
    component.AudioPathList.Add(); // the game's single 3D path
    component.CreateAudioPaths();
    TSoundListItem& low = *component.SoundList.Add();
    low.FileName = test::WriteTone(
        folder.File("low.qdb"), {.Hertz = {600}, .Seconds = 0.2, .Format = SF_FORMAT_OGG | SF_FORMAT_VORBIS});
    TSoundListItem& high = *component.SoundList.Add();
    high.FileName = test::WriteTone(folder.File("high.qdb"), {.Hertz = {1500}, .Seconds = 0.2});

    low.Play();
    // The 600 Hz level in the left channel at full volume is the yardstick for every later play.
    const double full = ToneLevel(RenderSeconds(*device, 0.1), kLeft, 600);
    EXPECT_GT(full, 0.2);
    // Renders past the end of the 0.2 s tone so that the next play starts on silence.
    RenderSeconds(*device, 0.2);

    low.Volume = 90; // -10 dB
    low.Play();
    // -10 dB is an amplitude of 10^(-10/20) ≈ 0.316228 of full, held to within 1%.
    EXPECT_NEAR(ToneLevel(RenderSeconds(*device, 0.1), kLeft, 600), full * 0.316228, full * 0.01);
    RenderSeconds(*device, 0.2);

    low.Volume = 0;
    low.Play();
    EXPECT_EQ(test::Peak(RenderSeconds(*device, 0.1), kLeft), 0.0);
    RenderSeconds(*device, 0.2);

    // Overlapping effects on the one path mix at the path's volume.
    low.Volume = 100;
    low.Play();
    RenderSeconds(*device, 0.05);
    // The 1500 Hz tone starts 50 ms into the 600 Hz one, and each keeps its full level in the mix.
    high.Play();
    const auto both = RenderSeconds(*device, 0.1);
    EXPECT_NEAR(ToneLevel(both, kLeft, 600), full, full * 0.01);
    EXPECT_NEAR(ToneLevel(both, kLeft, 1500), full, full * 0.01);
    EXPECT_TRUE(component.AudioPathList.Items(0)->Busy());
    // After 0.3 s more both tones have ended, so the path is idle.
    RenderSeconds(*device, 0.3);
    EXPECT_FALSE(component.AudioPathList.Items(0)->Busy());
}

} // namespace
} // namespace tw
