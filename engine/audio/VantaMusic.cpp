/*
 * Converts 0 to 100 volumes and -100 to 100 pans into the attenuations the song players take, and
 * drives each song's player. InitialiseSongs opens every song not yet opened with its current
 * volume and pan, and marks all songs ready, which Play requires. ServiceLoops then rewinds
 * looping songs that have reached their end. Open sets a song's player and its opened flag
 * together, so an unopened song has no player.
 */
#include "engine/audio/VantaMusic.h"

#include "engine/core/Rounding.h"
#include "engine/core/VantaErrors.h"
#include "platform/ProgramPaths.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

// 1000 x log10(fraction): a tenth of the decibels of the power ratio, so 0.5 is -301.
int32_t HundredthsOfDecibel(double fraction) {
    // RoundHalfAway turns -301.03 into -301.
    return static_cast<int32_t>(RoundHalfAway(1000.0 * std::log10(fraction)));
}

} // namespace

int32_t VolumeToAttenuation(int32_t volume) {
    // Zero would reach log10(0), so it and anything below it map straight to silence.
    if (volume <= 0) return kAudioSilence;
    return HundredthsOfDecibel(volume / 100.0);
}

int32_t PanToBalance(int32_t pan) {
    if (pan == 0) return 0;
    // Pans of -100 and below would reach log10(0), so they go straight to silence; -50 gives
    // log10(0.5), which is -301, cutting the right side. A positive pan mirrors this with the sign
    // flipped: 50 gives 301, and 100 gives 10000.
    if (pan < 0) return pan < -99 ? kAudioSilence : HundredthsOfDecibel((100 + pan) / 100.0);
    return pan >= 100 ? -kAudioSilence : -HundredthsOfDecibel((100 - pan) / 100.0);
}

// ---- songs

TSongListItem::TSongListItem(TVantaMusic& owner) : owner_(owner) {}

void TSongListItem::Assign(const TSongListItem& source) {
    Volume = source.Volume;
    Pan = source.Pan;
    FileName = source.FileName;
    Name = source.Name;
    Loop = source.Loop;
}

void TSongListItem::SetVolume(int32_t volume) {
    Volume = std::clamp(volume, 0, 100);
    // The player's answer is not checked, so Volume holds the new level even when the player keeps
    // its old one.
    if (song_) song_->SetVolume(VolumeToAttenuation(Volume));
}

void TSongListItem::SetPan(int32_t pan) {
    Pan = std::clamp(pan, -100, 100);
    // Unlike volume, a refused balance throws, and Pan has already been stored by then.
    if (song_ && !song_->SetBalance(PanToBalance(Pan))) throw EVantaError("Error setting Pan");
}

void TSongListItem::Open(const std::string& path) {
    if (path.empty()) return;
    // The old player is dropped before the new file is opened, so a file that fails leaves the
    // song with no player at all.
    song_.reset();
    opened_ = false;
    AudioOpened<AudioSong> opened = owner_.Device().OpenSong(NativePath(path));
    switch (opened.Failure) {
    case AudioOpenFailure::NoChannel:
        throw EVantaError("Failed to initialise DirectX Audio. DirectX 8 may not be installed");
    case AudioOpenFailure::NoControl:
        throw EVantaError("Failed to initialise DirectShow. DirectX 8 may not be installed");
    // An unreadable file is not an error: the song stays unopened, and its play, stop and position
    // calls then do nothing.
    case AudioOpenFailure::Unreadable:
        return;
    case AudioOpenFailure::None:
        break;
    }
    song_ = std::move(opened.Object);
    opened_ = true;
    // A new player starts at full level in the middle; it takes the song's settings instead.
    song_->SetVolume(VolumeToAttenuation(Volume));
    song_->SetBalance(PanToBalance(Pan));
}

void TSongListItem::Play() {
    if (!ready_ || !song_) return;
    // Rewinds before running, so a song that is already playing starts over.
    song_->SetPosition(0);
    if (!song_->Run()) throw EVantaError("Error playing sound");
}

void TSongListItem::Stop() {
    if (!song_) return;
    if (!song_->Stop()) throw EVantaError("Error stopping sound");
    song_->SetPosition(0);
}

void TSongListItem::SetPosition(double seconds) {
    if (song_) song_->SetPosition(seconds);
}

double TSongListItem::Position() {
    if (!song_) return 0;
    const std::optional<double> position = song_->Position();
    if (!position) throw EVantaError("Error getting position");
    return *position;
}

double TSongListItem::Duration() {
    if (!song_) return 0;
    return song_->Duration().value_or(0.0);
}

// ---- the component

TVantaMusic::TVantaMusic(AudioDevice& device) : Songs(*this), device_(device) {}

void TVantaMusic::InitialiseSongs() {
    Songs.ForEach([](TSongListItem& song) {
        // An unopened song has no player yet, so SetVolume and SetPan only clamp the published
        // values; Open then hands the clamped values to the new player. Songs whose file failed to
        // open are marked ready as well.
        if (!song.Opened()) {
            song.SetVolume(song.Volume);
            song.SetPan(song.Pan);
            song.Open(song.FileName);
        }
        song.ready_ = true;
    });
}

void TVantaMusic::ServiceLoops() {
    Songs.ForEach([](TSongListItem& song) {
        // A song without a player reads 0 for both position and duration, and SetPosition then
        // does nothing. A song whose duration is unknown also reads 0, so it is put back to 0 on
        // every call.
        if (song.Loop && song.Position() >= song.Duration()) song.SetPosition(0);
    });
}

} // namespace tw
