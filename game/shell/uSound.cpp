/*
 * Wraps the engine's music and sound components so that an EVantaError raised by an audio call is
 * reported once per distinct message and otherwise ignored. PlaySong either switches songs at once
 * or starts a cross-fade by setting Next. Update is called every frame; it moves the fade on and,
 * when the old song is cut, makes Next the Current song. Current and Next are the shared state:
 * both are -1 for silence, and Next is set only while Current plays. Volumes changed in the
 * options take effect through ApplyVolumes.
 */
#include "game/shell/uSound.h"

#include "engine/core/Rounding.h"
#include "engine/core/VantaErrors.h"
#include "platform/ProgramPaths.h"

#include <algorithm>
#include <cstdio>

namespace tw {

namespace {

// However long the fade's ramps are, the old song is cut after this much of it.
constexpr float kFadeCut = 2.0f;

const char* const kSongFiles[] = {"\\FX\\FX_01.qdb", "\\FX\\FX_02.qdb", "\\FX\\FX_03.qdb"};

// A share of the music volume, rounded halves to even; the song's setter clamps it.
int32_t ShareOf(double fraction, int32_t volume) {
    return static_cast<int32_t>(Round(std::clamp(fraction * volume, -1.0, 101.0)));
}

} // namespace

// Only EVantaError is caught; any other exception passes on to the caller.
template <class Action> void TKxMusic::Guarded(Action&& action) {
    try {
        action();
    } catch (const EVantaError& error) {
        Report(error.what());
    }
}

void TKxMusic::Report(const std::string& message) {
    // insert reports false for a message already in the set, so a fault repeated on every frame is
    // passed on only the first time.
    if (!reported_.insert(message).second) return;
    if (OnError)
        OnError(message);
    else
        std::fprintf(stderr, "Tarnwing: %s\n", message.c_str());
}

TKxMusic::TKxMusic(TVantaMusic& music, TVantaSound3D& sound) : Music(&music), Sound(&sound) {
    Music->InitialiseSongs();
    for (int32_t i = 0; i < 3; ++i)
        Music->Songs.Items(i)->Open(DataFolder() + kSongFiles[i]);
    Sound->CreateAudioPaths();
}

void TKxMusic::PlaySong(int32_t index, float startSeconds, float fadeTime) {
    // Asking again for the playing or fading-in song returns at once, so the intro can call
    // PlaySong(0, ...) every frame and start it only once.
    if (index == Current || index == Next) return;
    TSongListItem& song = *Music->Songs.Items(index);
    if (fadeTime > 0 && Current >= 0) {
        // A song that was still fading in would otherwise play on, unseen by the fade.
        if (Next >= 0) Guarded([&] { Music->Songs.Items(Next)->Stop(); });
        Next = index;
        FadeTime = fadeTime;
        // The new song starts silent, and Update raises it from 0; FadeElapsed restarts, so a fade
        // begun during another fade ramps from the start.
        song.SetVolume(0);
        Guarded([&] { song.Play(); });
        song.SetPosition(startSeconds);
        FadeElapsed = 0;
        return;
    }
    // Without a fade time, or with nothing playing, every song stops first, which also ends any
    // song left fading in.
    StopAll();
    song.SetVolume(MusicVolume);
    Guarded([&] { song.Play(); });
    song.SetPosition(startSeconds);
    Current = index;
    Next = -1;
}

void TKxMusic::Update(float seconds) {
    if (Next >= 0 && Current >= 0) {
        FadeElapsed += seconds;
        TSongListItem& current = *Music->Songs.Items(Current);
        TSongListItem& next = *Music->Songs.Items(Next);
        // FadeTime is positive here because PlaySong fades only with fadeTime > 0. With FadeTime 3
        // and 1.5 s elapsed, progress is 0.5, and MusicVolume 80 gives each song 40.
        const double progress = static_cast<double>(FadeElapsed) / FadeTime;
        current.SetVolume(ShareOf(1.0 - progress, MusicVolume));
        next.SetVolume(ShareOf(progress, MusicVolume));
        if (FadeElapsed > kFadeCut) {
            Guarded([&] { current.Stop(); });
            // At the 2-second cut the new song jumps to full volume; with FadeTime 3 it had
            // reached 2/3 of 80, which rounds to 53.
            next.SetVolume(MusicVolume);
            Current = Next;
            Next = -1;
        }
    }
    // Looping songs are serviced on every frame, whether or not a fade runs.
    Guarded([&] { Music->ServiceLoops(); });
}

TAudioPathListItem* TKxMusic::PlaySound(int32_t index) {
    TSoundListItem& sound = *Sound->SoundList.Items(index);
    TAudioPathListItem* path = nullptr;
    // path stays nullptr when Play raises, so a refused sound returns nullptr.
    Guarded([&] { path = sound.Play(); });
    return path;
}

void TKxMusic::StopAll() {
    Music->Songs.ForEach([this](TSongListItem& song) { Guarded([&] { song.Stop(); }); });
}

void TKxMusic::ApplyVolumes() {
    // The volumes are clamped before they are handed out, so the stored values match what the
    // songs and sounds get.
    SoundVolume = std::clamp(SoundVolume, 0, 100);
    MusicVolume = std::clamp(MusicVolume, 0, 100);
    Music->Songs.ForEach([this](TSongListItem& song) { song.SetVolume(MusicVolume); });
    Sound->SoundList.ForEach([this](TSoundListItem& sound) { sound.Volume = SoundVolume; });
}

} // namespace tw
