// The game's audio object: song choice and cross-fade on the null backend's clock, and the fade
// and the looping heard through OpenAL Soft's loopback device.

#include "game/shell/uSound.h"

#include "platform/ProgramPaths.h"
#include "platform/null/NullAudio.h"
#include "platform/openal/OpenALAudio.h"
#include "tests/platform/openal/ToneFiles.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// The form's components as the game sets them up: three looping songs, one 3D path of 16
// channels, nine sound effects.
struct GameAudio {
    explicit GameAudio(AudioDevice& device) : music(device), sound(device) {
        for (const char* name : {"Intro", "Land", "Flying"}) {
            TSongListItem& song = *music.Songs.Add();
            song.Name = name;
            song.Loop = true;
        }
        sound.AudioPathList.Add();
        for (int i = 4; i <= 12; ++i)
            sound.SoundList.Add()->FileName =
                std::string("FX\\FX_") + (i < 10 ? "0" : "") + std::to_string(i) + ".qdb";
    }
    TVantaMusic music;
    TVantaSound3D sound;
};

class KxMusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.emplace(device);
        kx.emplace(game->music, game->sound);
        kx->SoundVolume = 100;
        kx->MusicVolume = 100;
        for (int i = 0; i < 3; ++i) { // the music files, from where the test can put them
            const std::string file = folder.Touch("song" + std::to_string(i) + ".ogg");
            device.SetLength(file, 60000);
            Song(i).Open(file);
        }
    }
    TSongListItem& Song(int index) { return *game->music.Songs.Items(index); }
    NullAudioSong& Player(int index) { return *device.Songs.at(index); }

    test::TempFolder folder;
    NullAudioDevice device;
    std::optional<GameAudio> game;
    std::optional<TKxMusic> kx;
};

TEST_F(KxMusicTest, StartsWithTheMusicFilesBesideTheProgramAndItsPathsCreated) {
    const std::string folder = ProgramFolder();
    EXPECT_EQ(device.SongRequests.at(0), folder + "/FX/FX_01.qdb");
    EXPECT_EQ(device.SongRequests.at(1), folder + "/FX/FX_02.qdb");
    EXPECT_EQ(device.SongRequests.at(2), folder + "/FX/FX_03.qdb");
    EXPECT_TRUE(game->sound.AudioPathList.Items(0)->Created());
    EXPECT_TRUE(Song(0).Ready() && Song(1).Ready() && Song(2).Ready());
    EXPECT_EQ(kx->Current, -1);
    EXPECT_EQ(kx->Next, -1);

    TKxMusic fresh(game->music, game->sound);
    EXPECT_EQ(fresh.SoundVolume, 0);
    EXPECT_EQ(fresh.MusicVolume, 0);
}

TEST_F(KxMusicTest, PlayingWithoutAFadeStopsTheOthersAndStartsAtTheMusicVolume) {
    kx->MusicVolume = 50;
    kx->PlaySong(0, 0, 3); // a fade with nothing playing starts at once
    EXPECT_EQ(kx->Current, 0);
    EXPECT_EQ(kx->Next, -1);
    EXPECT_TRUE(Player(0).Running);
    EXPECT_EQ(Player(0).Volume, -301);

    device.Advance(4000);
    kx->PlaySong(0, 0, 0); // already playing: nothing changes
    EXPECT_EQ(Song(0).Position(), 4.0);

    kx->PlaySong(1, 55, 0);
    EXPECT_FALSE(Player(0).Running);
    EXPECT_EQ(Song(0).Position(), 0.0);
    EXPECT_TRUE(Player(1).Running);
    EXPECT_EQ(Song(1).Position(), 55.0);
    EXPECT_EQ(kx->Current, 1);

    kx->StopAll();
    EXPECT_FALSE(Player(1).Running);

    EXPECT_THROW(kx->PlaySong(3, 0, 1), EListError); // no such song: nothing changes
    EXPECT_EQ(kx->Current, 1);
    EXPECT_EQ(kx->Next, -1);
}

TEST_F(KxMusicTest, CrossFadeRampsOverFadeTimeButCutsTheOldSongAfterTwoSeconds) {
    struct Step {
        float Elapsed;
        int Old, New; // song volumes
    };
    struct Case {
        float FadeTime;
        std::vector<Step> Steps;
    };
    const Case cases[] = {
        {3, {{0.5f, 83, 17}, {1.5f, 50, 50}, {2.0f, 33, 67}}},
        {1, {{0.5f, 50, 50}, {1.0f, 0, 100}, {1.5f, 0, 100}, {2.0f, 0, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.FadeTime);
        kx->PlaySong(0, 0, 0); // the title music, alone
        ASSERT_TRUE(Player(0).Running);
        kx->PlaySong(1, 10, c.FadeTime);
        EXPECT_EQ(kx->Next, 1);
        EXPECT_EQ(Song(1).Volume, 0);
        EXPECT_EQ(Song(1).Position(), 10.0);
        kx->PlaySong(1, 0, 1); // already fading in: nothing changes
        EXPECT_EQ(Song(1).Position(), 10.0);

        float elapsed = 0;
        for (const Step& step : c.Steps) {
            kx->Update(step.Elapsed - elapsed);
            elapsed = step.Elapsed;
            EXPECT_EQ(Song(0).Volume, step.Old) << elapsed;
            EXPECT_EQ(Song(1).Volume, step.New) << elapsed;
            EXPECT_TRUE(Player(0).Running) << elapsed;
        }
        kx->Update(0.25f); // past 2 s: the old song is cut wherever its ramp was
        EXPECT_FALSE(Player(0).Running);
        EXPECT_EQ(Song(1).Volume, 100);
        EXPECT_EQ(kx->Current, 1);
        EXPECT_EQ(kx->Next, -1);
    }
}

TEST_F(KxMusicTest, ANewFadeStopsTheSongThatWasStillFadingIn) {
    kx->PlaySong(0, 0, 0);
    kx->PlaySong(1, 0, 3);
    kx->Update(1.0f);
    kx->PlaySong(2, 0, 3);
    EXPECT_FALSE(Player(1).Running); // it would otherwise play on at a third of the volume
    EXPECT_EQ(kx->Next, 2);
    EXPECT_EQ(kx->Current, 0);
    EXPECT_EQ(kx->FadeElapsed, 0.0f);
}

TEST_F(KxMusicTest, VolumesAreClampedAndHandedToEverySongAndEffect) {
    kx->SoundVolume = 130;
    kx->MusicVolume = -10;
    kx->ApplyVolumes();
    EXPECT_EQ(kx->SoundVolume, 100);
    EXPECT_EQ(kx->MusicVolume, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Song(i).Volume, 0);
    kx->SoundVolume = 60;
    kx->ApplyVolumes();
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(game->sound.SoundList.Items(i)->Volume, 60);
}

TEST_F(KxMusicTest, EffectsPlayByNumberAndAMissingFileIsToldOnceAndPlaysNothing) {
    std::vector<std::string> told;
    kx->OnError = [&](const std::string& message) { told.push_back(message); };
    // The effects' names are relative to the current folder, which holds no FX folder here.
    EXPECT_EQ(kx->PlaySound(0), nullptr);
    EXPECT_EQ(kx->PlaySound(0), nullptr);
    EXPECT_EQ(told, std::vector<std::string>{"Error loading sound: FX\\FX_04.qdb"});
    TSoundListItem& effect = *game->sound.SoundList.Items(5);
    effect.FileName = folder.Touch("FX/FX_09.qdb");
    effect.Volume = 70;
    EXPECT_EQ(kx->PlaySound(5), game->sound.AudioPathList.Items(0));
    ASSERT_EQ(device.Plays.size(), 1u);
    EXPECT_EQ(device.Plays[0].Volume, -3000);
    EXPECT_THROW(kx->PlaySound(9), EListError);
}

TEST_F(KxMusicTest, SongsTheDeviceRefusesAreToldOnceAndTheMusicGoesOn) {
    std::vector<std::string> told;
    kx->OnError = [&](const std::string& message) { told.push_back(message); };
    device.Failing = {NullAudioFailure::RunSong, NullAudioFailure::ReadPosition};
    kx->PlaySong(0, 0, 0);
    EXPECT_EQ(kx->Current, 0); // the song counts as chosen, so the fades go on as planned
    kx->Update(0.01f);
    kx->Update(0.01f);
    kx->PlaySong(1, 0, 1); // fades in over the first
    EXPECT_EQ(kx->Next, 1);
    device.Failing = {NullAudioFailure::StopSong};
    kx->Update(2.5f); // the old song cannot be stopped: the new one takes over all the same
    EXPECT_EQ(kx->Current, 1);
    EXPECT_EQ(kx->Next, -1);
    EXPECT_EQ(told, (std::vector<std::string>{"Error playing sound", "Error getting position",
                                              "Error stopping sound"}));
}

TEST(KxMusicReports, WithoutAHandlerAFaultGoesToStandardErrorOnce) {
    NullAudioDevice device;
    GameAudio game(device);
    TKxMusic kx(game.music, game.sound);
    testing::internal::CaptureStderr();
    kx.PlaySound(2);
    kx.PlaySound(2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Tarnwing: Error loading sound: FX\\FX_06.qdb\n");
}

// ---- heard through the loopback device

class KxMusicOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = OpenALLoopbackAudio::Open(48000);
        ASSERT_NE(device, nullptr);
        game.emplace(*device);
        kx.emplace(game->music, game->sound);
        kx->MusicVolume = 100;
    }
    void OpenTone(int song, double hertz, double seconds) {
        game->music.Songs.Items(song)->Open(test::WriteTone(
            folder.File("song" + std::to_string(song) + ".qdb"),
            {.Hertz = {hertz}, .Seconds = seconds, .Format = SF_FORMAT_OGG | SF_FORMAT_VORBIS}));
    }
    // One frame of the game: the audio object's update, then that much sound.
    test::StereoBlock Frame(float seconds) {
        kx->Update(seconds);
        return test::RenderSeconds(*device, seconds);
    }

    test::TempFolder folder;
    std::unique_ptr<OpenALLoopbackAudio> device;
    std::optional<GameAudio> game;
    std::optional<TKxMusic> kx;
};

TEST_F(KxMusicOutputTest, TheCrossFadeMovesBothSongsLevels) {
    constexpr double kFull = 0.5, kHalfVolume = 0.707107; // volume 50 is -3.01 dB
    OpenTone(0, 500, 10);
    OpenTone(1, 1200, 10);
    kx->PlaySong(0, 0, 0);
    const auto title = Frame(0.1f);
    EXPECT_NEAR(test::ToneLevel(title, test::kLeft, 500), kFull, 0.01);
    EXPECT_LT(test::ToneLevel(title, test::kLeft, 1200), 0.001);

    kx->PlaySong(1, 0, 3);
    for (int frame = 0; frame < 15; ++frame)
        Frame(0.1f); // 1.5 s into the fade: both at 50
    const auto middle = test::RenderSeconds(*device, 0.1);
    EXPECT_NEAR(test::ToneLevel(middle, test::kLeft, 500), kFull * kHalfVolume, 0.01);
    EXPECT_NEAR(test::ToneLevel(middle, test::kLeft, 1200), kFull * kHalfVolume, 0.01);

    for (int frame = 0; frame < 6; ++frame)
        Frame(0.1f); // past 2 s: the title music is cut
    const auto after = test::RenderSeconds(*device, 0.1);
    EXPECT_LT(test::ToneLevel(after, test::kLeft, 500), 0.001);
    EXPECT_NEAR(test::ToneLevel(after, test::kLeft, 1200), kFull, 0.01);
}

TEST_F(KxMusicOutputTest, ALoopingSongStartsOverWhenItEnds) {
    TSongListItem& song = *game->music.Songs.Items(0);
    OpenTone(0, 500, 0.45);
    kx->PlaySong(0, 0, 0);
    for (int frame = 0; frame < 4; ++frame)
        EXPECT_GT(test::ToneLevel(Frame(0.1f), test::kLeft, 500), 0.45);
    Frame(0.1f); // the song plays out halfway through this frame
    EXPECT_GT(test::ToneLevel(Frame(0.1f), test::kLeft, 500), 0.45);
    EXPECT_NEAR(song.Position(), 0.1, 0.01);

    song.Loop = false; // without its loop it stays at its end, silent
    for (int frame = 0; frame < 5; ++frame)
        Frame(0.1f);
    EXPECT_EQ(test::Peak(Frame(0.1f), test::kLeft), 0.0);
    EXPECT_EQ(song.Position(), song.Duration());
}

} // namespace
} // namespace tw
