// The sound-effect component over the null backend, whose clock and failures the tests steer.

#include "engine/audio/VantaSound3D.h"

#include "platform/ProgramPaths.h"
#include "platform/null/NullAudio.h"
#include "tests/platform/null/TempFolder.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tw {
namespace {

// Runs the action and returns the text of the EVantaError it throws, or "no error". Any other
// exception passes through.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EVantaError& error) {
        return error.what();
    }
    return "no error";
}

// Paths are added as items first and become device paths only in CreateAudioPaths, so
// Platform(index) is valid only after that call. Member order builds the device before the
// component that uses it.
class VantaSound3DTest : public ::testing::Test {
protected:
    TAudioPathListItem& AddPath(TAudioPathType type = apt3D, bool pool = false) {
        TAudioPathListItem& path = *component.AudioPathList.Add();
        path.AudioPathType = type;
        path.Pool = pool;
        return path;
    }
    // Creates an empty file so that the sound can load; the null device decides its length.
    TSoundListItem& AddSound(const std::string& name = "shot.qdb") {
        TSoundListItem& sound = *component.SoundList.Add();
        sound.FileName = folder.Touch(name);
        return sound;
    }
    NullAudioPath& Platform(int index) { return *device.Paths.at(index); }

    test::TempFolder folder;
    NullAudioDevice device;
    TVantaSound3D component{device};
};

TEST_F(VantaSound3DTest, PathVolumeIsKeptInHundredthsOfADecibel) {
    TAudioPathListItem& path = AddPath();
    component.CreateAudioPaths();
    // Path volume is linear in hundredths of a decibel: (volume − 100) × 100 after clamping to
    // 0..100. So 37 gives -6300, 150 gives 0 and -5 gives -10000, and the item stores the same
    // figure it sends.
    for (auto [volume, expected] : {std::pair{100, 0}, {0, -10000}, {150, 0}, {-5, -10000}, {37, -6300}}) {
        path.SetVolume(volume);
        EXPECT_EQ(path.Volume, expected) << volume;
        EXPECT_EQ(Platform(0).Volume, expected) << volume;
    }
}

TEST_F(VantaSound3DTest, PathFrequencyAndPositionReachThePlatformOnlyWhenTheyMean) {
    TAudioPathListItem& positional = AddPath(apt3D);
    TAudioPathListItem& mono = AddPath(aptMono);
    component.CreateAudioPaths();
    // 22050 is the value the path item starts with, and it is sent when the device path is made.
    EXPECT_EQ(Platform(0).Frequency, 22050u); // a new path takes the item's state

    // FrequencySends counts calls to the device, so an unchanged frequency must leave the count
    // where it was.
    const int sends = Platform(0).FrequencySends;
    positional.SetFrequency(22050); // unchanged: nothing is sent
    EXPECT_EQ(Platform(0).FrequencySends, sends);
    positional.SetFrequency(-1); // counts as 0, the sound's own rate
    EXPECT_EQ(positional.Frequency, 0);
    EXPECT_EQ(Platform(0).Frequency, 0u);
    EXPECT_EQ(Platform(0).FrequencySends, sends + 1);

    positional.SetSoundPosition(1, 2, 3);
    EXPECT_EQ(Platform(0).Position.Z, 3.0f);
    // A mono path keeps the position in its item but sends none of it to the device.
    mono.SetSoundPosition(4, 5, 6); // kept, but a mono path has no position to send it to
    EXPECT_EQ(mono.SoundPositionX, 4.0f);
    EXPECT_EQ(Platform(1).PositionSends, 0);
}

TEST_F(VantaSound3DTest, PlayLoadsOnceAndHandsTheSoundsSettingsToItsPath) {
    AddPath();
    component.CreateAudioPaths();
    TSoundListItem& sound = AddSound();
    sound.Volume = 50;
    sound.Frequency = 44100;
    sound.SoundPositionX = 1;
    sound.SoundPositionY = 2;
    sound.SoundPositionZ = 3;
    EXPECT_FALSE(sound.Loaded());

    // The first Play loads the file and returns the path it played on, path 0 by default.
    EXPECT_EQ(sound.Play(), component.AudioPathList.Items(0));
    EXPECT_TRUE(sound.Loaded());
    sound.Volume = 100;
    sound.Play(); // mixes with the first play
    // Two plays of one loaded sound give one device sound and two plays, with the first play still
    // running.
    ASSERT_EQ(device.Plays.size(), 2u);
    EXPECT_EQ(device.Sounds.size(), 1u);
    // Sound volume maps like path volume: 50 gives (50 − 100) × 100 = -5000.
    EXPECT_EQ(device.Plays[0].Volume, -5000);
    EXPECT_EQ(device.Plays[0].Frequency, 44100u);
    EXPECT_EQ(device.Plays[0].Position.Y, 2.0f);
    EXPECT_EQ(device.Plays[1].Volume, 0);
    EXPECT_FALSE(device.Plays[0].Stopped);
    EXPECT_EQ(sound.LastPath(), component.AudioPathList.Items(0));
    EXPECT_EQ(component.AudioPathList.Items(0)->LastStarted(), &sound);
}

// Paths 0 and 1 are pooled 3D, path 2 is pooled mono and path 3 is unpooled 3D, so only paths 0
// and 1 serve the app3D pool.
TEST_F(VantaSound3DTest, PoolSearchGoesRoundRobinAndFallsBackToTheLastBusyPath) {
    AddPath(apt3D, true);
    AddPath(apt3D, true);
    AddPath(aptMono, true);
    AddPath(apt3D, false);
    component.CreateAudioPaths();
    TSoundListItem& a = AddSound("a.qdb");
    TSoundListItem& b = AddSound("b.qdb");
    TSoundListItem& c = AddSound("c.qdb");
    for (TSoundListItem* sound : {&a, &b, &c})
        sound->AudioPathPool = app3D;
    auto& paths = component.AudioPathList;

    // With LastChosen at 0 the search begins at path 1, which is free.
    EXPECT_EQ(a.Play(), paths.Items(1)); // the search starts after path 0
    // From path 1 the search skips paths 2 and 3 and wraps round to the free path 0.
    EXPECT_EQ(b.Play(), paths.Items(0)); // path 1 is busy; the mono and unpooled ones do not count
    EXPECT_EQ(paths.LastChosen[apt3D], 0);
    // Both 3D pool paths are still within their first 250 ms. The search from after path 0 meets
    // path 1 and then path 0, both busy, so it plays on path 0 and leaves LastChosen unchanged.
    EXPECT_EQ(c.Play(), paths.Items(0)); // all busy: the last busy one met, search stays
    EXPECT_EQ(paths.LastChosen[apt3D], 0);

    device.Advance(1000); // every play has ended
    // After 1000 ms every path is idle, and the search from after path 0 picks path 1 again.
    EXPECT_EQ(a.Play(), paths.Items(1));

    a.AudioPathPool = appStereo; // no pooled stereo path: plays nowhere
    const size_t plays = device.Plays.size();
    // No path serves the stereo pool, so Play returns null, adds no play and clears LastPath.
    EXPECT_EQ(a.Play(), nullptr);
    EXPECT_EQ(a.LastPath(), nullptr);
    EXPECT_EQ(device.Plays.size(), plays);
}

TEST_F(VantaSound3DTest, APathIsBusyForTheFirst250msOrWhileTheDeviceReportsItsSound) {
    TAudioPathListItem& first = AddPath(apt3D, true);
    TAudioPathListItem& second = AddPath(apt3D, true);
    component.CreateAudioPaths();
    TSoundListItem& silent = AddSound("silent.qdb");
    // With a length of 0 the device never reports the sound playing, so only the 250 ms rule keeps
    // the path busy.
    device.SetLength(silent.FileName, 0); // the device never reports it playing
    silent.AudioPathIndex = 0;
    silent.Play();
    device.Advance(249);
    EXPECT_TRUE(first.Busy());
    device.Advance(1);
    // Busy ends at exactly 250 ms, not after it.
    EXPECT_FALSE(first.Busy());
    EXPECT_EQ(first.LastStarted(), nullptr); // an idle path forgets its sound

    TSoundListItem& longer = AddSound("long.qdb");
    longer.Play();
    device.Advance(900);
    // Past 250 ms the path stays busy only because the device still reports the sound playing.
    EXPECT_TRUE(first.Busy());
    longer.AudioPathIndex = 1; // started elsewhere since: no longer this path's business
    longer.Play();
    // A path counts as busy only for its last started sound, and only while that sound's last path
    // is still this one.
    EXPECT_FALSE(first.Busy());
    EXPECT_TRUE(second.Busy());
}

TEST_F(VantaSound3DTest, LoopAndRepeatCountReachALoadedSound) {
    AddPath();
    component.CreateAudioPaths();
    TSoundListItem& sound = AddSound();
    sound.SetLoop(true);
    sound.SetRepeatCount(3);
    sound.Play();
    // The device sound exists only after the first Play loads it.
    NullAudioSound& loaded = *device.Sounds.at(0);
    EXPECT_EQ(loaded.Repeats, kRepeatForever);
    sound.SetRepeatCount(5); // looping wins
    EXPECT_EQ(loaded.Repeats, kRepeatForever);
    sound.SetLoop(false);
    // Turning looping off applies the count that was set while looping, 5.
    EXPECT_EQ(loaded.Repeats, 5u);
    sound.SetRepeatCount(2);
    EXPECT_EQ(loaded.Repeats, 2u);
    sound.Play();
    EXPECT_EQ(device.Plays.back().Repeats, 2u);
}

TEST_F(VantaSound3DTest, StopSilencesEveryPlayAndUnloadLetsANewFileIn) {
    TAudioPathListItem& path = AddPath();
    component.CreateAudioPaths();
    TSoundListItem& sound = AddSound("old.qdb");
    sound.Play();
    sound.Play();
    sound.Stop();
    // Stop reaches every play of the sound, and the path forgets it.
    EXPECT_TRUE(device.Plays[0].Stopped && device.Plays[1].Stopped);
    EXPECT_EQ(path.LastStarted(), nullptr);

    const std::string old = sound.FileName;
    sound.FileName = folder.Touch("new.qdb");
    sound.Play();
    // A new file name does not reload a sound that is already loaded.
    EXPECT_EQ(device.Plays.back().File, old); // still the loaded file
    sound.Unload();
    EXPECT_FALSE(sound.Loaded());
    EXPECT_TRUE(device.Sounds.empty());
    // After Unload, the next Play loads the file that is now named.
    sound.Play();
    EXPECT_EQ(device.Plays.back().File, sound.FileName);
}

TEST_F(VantaSound3DTest, APathIndexOutsideTheListIsTheListErrorAndPlaysNothing) {
    AddPath();
    component.CreateAudioPaths();
    TSoundListItem& sound = AddSound();
    sound.AudioPathIndex = 1;
    // Index 1 with only one path throws EListError before anything reaches the device.
    EXPECT_THROW(sound.Play(), EListError);
    EXPECT_TRUE(device.Plays.empty());
}

TEST_F(VantaSound3DTest, ItemsGoingAwayLeaveNoTraceOnOneAnother) {
    AddPath();
    AddPath();
    component.CreateAudioPaths();
    TSoundListItem& sound = AddSound();
    sound.Play();
    // Deleting a path stops what plays on it and clears the LastPath of the sound that used it.
    // The later paths move down one index.
    component.AudioPathList.Delete(0);
    EXPECT_EQ(sound.LastPath(), nullptr);
    EXPECT_TRUE(device.Plays[0].Stopped); // the path stopped what played on it

    sound.AudioPathIndex = 0; // the former path 1
    sound.Play();
    // Deleting the sound clears the path's LastStarted, and the path turns idle at once, though it
    // is still inside the 250 ms.
    component.SoundList.Delete(0);
    EXPECT_EQ(component.AudioPathList.Items(0)->LastStarted(), nullptr);
    EXPECT_FALSE(component.AudioPathList.Items(0)->Busy());
}

TEST_F(VantaSound3DTest, AMissingSoundFileIsAnErrorThatNamesIt) {
    AddPath();
    component.CreateAudioPaths();
    TSoundListItem& sound = *component.SoundList.Add();
    sound.FileName = "FX\\FX_99.qdb";
    // The message holds the file name as written. The failed load leaves the sound unloaded, so a
    // later Play tries again.
    EXPECT_EQ(ErrorOf([&] { sound.Play(); }), "Error loading sound: FX\\FX_99.qdb");
    EXPECT_FALSE(sound.Loaded());
    sound.FileName = folder.Touch("FX/FX_04.qdb"); // the same item plays once the file is there
    EXPECT_NE(sound.Play(), nullptr);
}

TEST_F(VantaSound3DTest, PlatformFailuresRaiseTheirOwnMessages) {
    struct Case {
        NullAudioFailure Failure;
        std::function<void()> Action;
        const char* Message;
        bool AfterAPlay = false; // the sound is loaded and played before the device starts failing
    };
    // Plays sound 0, the one each case makes.
    const auto play = [this] { component.SoundList.Items(0)->Play(); };
    const Case cases[] = {
        {NullAudioFailure::LoadSound, play, nullptr}, // message checked below: it names the file
        {NullAudioFailure::DownloadSound, play, "Error downloading sound"},
        {NullAudioFailure::PlaySound, play, "Error playing sound"},
        {NullAudioFailure::SetVolume, play, "Error setting volume"},
        {NullAudioFailure::SetFrequency, [this] { component.AudioPathList.Items(0)->SetFrequency(8000); },
         "Error setting frequency"},
        {NullAudioFailure::SetPosition, play, "Error setting sound position"},
        {NullAudioFailure::SetListener, [this] { component.SetListenerPositionY(2); },
         "Error setting listener position"},
        {NullAudioFailure::CreatePath, [this] { component.CreateAudioPaths(); },
         "Failed to create standard audio path. DirectX 8 may not be installed"},
        {NullAudioFailure::PathControls, [this] { component.CreateAudioPaths(); },
         "Failed GetObjectInPath. DirectX 8 may not be installed"},
        {NullAudioFailure::StopSound, [this] { component.SoundList.Items(0)->Stop(); },
         "Error stopping sound", true},
        {NullAudioFailure::SetRepeats,
         [this] {
             // Looping is asked for before any load. The same SetRepeats failure gives the looping
             // message here and the repeat-count message on a loaded sound's SetRepeatCount.
             component.SoundList.Items(0)->SetLoop(true);
             component.SoundList.Items(0)->Play();
         },
         "Error looping sound"},
        {NullAudioFailure::SetRepeats, [this] { component.SoundList.Items(0)->SetRepeatCount(4); },
         "Error setting number of repeat counts", true},
    };
    // Each case starts from one fresh path and one fresh sound, played first when AfterAPlay is
    // set, and then arms its single failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message ? c.Message : "load");
        component.AudioPathList.Clear();
        component.SoundList.Clear();
        AddPath();
        component.CreateAudioPaths();
        AddSound();
        if (c.AfterAPlay) component.SoundList.Items(0)->Play();
        device.Failing = {c.Failure};
        // The load failure's text depends on the sound's file name, which is known only after
        // AddSound.
        const std::string expected =
            c.Message ? c.Message : "Error loading sound: " + component.SoundList.Items(0)->FileName;
        EXPECT_EQ(ErrorOf(c.Action), expected);
        // Cleared so that the next case's set-up runs without the failure.
        device.Failing.clear();
    }
    // A download that failed still counts as loaded; a refused repeat count alone does not stop a play.
    component.SoundList.Clear();
    // The sounds were cleared, but the path made by the last case is still there to play on.
    TSoundListItem& sound = AddSound();
    device.Failing = {NullAudioFailure::DownloadSound};
    EXPECT_THROW(sound.Play(), EVantaError);
    EXPECT_TRUE(sound.Loaded());
    device.Failing = {NullAudioFailure::SetRepeats};
    TSoundListItem& other = AddSound("other.qdb");
    // SetRepeats is still armed here, yet the play still returns a path.
    EXPECT_NE(other.Play(), nullptr);
}

// Constructing either collection with a null owner throws EVantaError, whose message states the
// owner rule.
TEST(VantaSound3DCollections, SoundAndModuleListsNeedTheComponentAsOwner) {
    EXPECT_EQ(ErrorOf([] { TSoundListCollection list(nullptr); }),
              "TSoundListCollection may only be created with TVantaSound3D as owner");
    EXPECT_EQ(ErrorOf([] { TModListCollection list(nullptr); }),
              "TModListCollection may only be created with TVantaSound3D as owner");
}

TEST(VantaSound3DFiles, ASoundIsLookedUpInTheCurrentFolderThenInTheProgramFolder) {
    test::TempFolder current;
    // The process id keeps the folder beside the program distinct for each test process. The name
    // is written with a backslash, as the sound names elsewhere in these tests are.
    const std::string name = "audio-lookup-" + std::to_string(getpid()) + "\\FX_04.qdb";
    const std::filesystem::path beside = std::filesystem::path(ProgramFolder()) / NativePath(name);
    std::filesystem::create_directories(beside.parent_path());
    std::ofstream(beside) << "sound";
    const auto restore = std::filesystem::current_path();
    // The current folder starts empty, so the first Play can only find the copy beside the
    // program.
    std::filesystem::current_path(current.Path());

    NullAudioDevice device;
    TVantaSound3D component(device);
    component.AudioPathList.Add();
    component.CreateAudioPaths();
    TSoundListItem& sound = *component.SoundList.Add();
    sound.FileName = name;
    sound.Play();
    // This play should name the full path of the file in the program folder.
    const std::string fromProgram = device.Plays.back().File;
    // Unload forces the next Play to look the file up again.
    sound.Unload();
    current.Touch(NativePath(name));
    sound.Play();
    const std::string fromCurrent = device.Plays.back().File;

    // The current folder is put back and the folder beside the program removed before the checks,
    // which use the names recorded above.
    std::filesystem::current_path(restore);
    std::filesystem::remove_all(beside.parent_path());
    EXPECT_EQ(fromProgram, beside.string());
    EXPECT_EQ(fromCurrent, NativePath(name)); // relative: the current folder's copy wins
}

} // namespace
} // namespace tw
