#pragma once
// The game's audio: the three songs ("Intro", "Land", "Flying") with a timed cross-fade between
// them, the player's sound and music volumes, and the sound effects played by number.
//
// Sound effects by number: 0 the options sample and a plain shot, 1 a water splash, 2 a charged
// shot, 3 and 8 the fighter (hit, fuel), 4 the bosses, 5 and 6 explosions, 7 a transformation.

#include "engine/audio/VantaMusic.h"
#include "engine/audio/VantaSound3D.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>

namespace tw {

class TKxMusic {
public:
    // Initialises the songs, opens the three music files of the program's folder ("FX\FX_01.qdb"
    // to "FX\FX_03.qdb" for songs 0 to 2) and creates the sound component's audio paths.
    // A missing music file leaves its song silent.
    TKxMusic(TVantaMusic& music, TVantaSound3D& sound);

    // Sound never stops the game: a sound file that cannot be loaded, or a song or sound the
    // device refuses, plays nothing, and the game goes on with the step it was in. Each
    // distinct fault is handed here once; without a handler it goes to standard error.
    std::function<void(const std::string& message)> OnError;

    TVantaMusic* Music;
    TVantaSound3D* Sound;
    int32_t Current = -1; // the song that plays, -1 for none
    int32_t Next = -1;    // the song fading in, -1 for none
    float FadeElapsed = 0;
    float FadeTime = 0;
    int32_t SoundVolume = 0; // 0 to 100
    int32_t MusicVolume = 0; // 0 to 100

    // Starts song Index at StartSeconds. With a fade time and a song already playing, the new
    // song fades in over it (see Update); otherwise every song stops and the new one plays at
    // MusicVolume at once. A song that already plays or fades in is left alone.
    void PlaySong(int32_t index, float startSeconds, float fadeTime);
    // Once per frame with the frame's seconds: moves a running cross-fade on and services the
    // looping songs. The fade ramps over FadeTime, but the old song is cut once the fade has
    // run for 2 seconds, whatever FadeTime is.
    void Update(float seconds);
    // Plays sound effect Index; returns the audio path it plays on, or nullptr when it could
    // not play. An index outside 0 .. 8 is still an EListError.
    TAudioPathListItem* PlaySound(int32_t index);
    void StopAll();
    // Clamps both volumes to 0 .. 100 and hands them out: every song gets MusicVolume, every
    // sound effect SoundVolume.
    void ApplyVolumes();

private:
    // Runs an audio operation; a fault it raises is reported and goes no further.
    template <class Action> void Guarded(Action&& action);
    void Report(const std::string& message);

    std::set<std::string> reported_;
};

} // namespace tw
