#pragma once
// The music component: a collection of songs, each streamed from its file by its own player,
// with volume, balance, position and looping. Looping is done by ServiceLoops, once per frame:
// a looping song that has reached its end is put back to its start.
//
// Volumes are 0 to 100 and pans -100 (left) to 100 (right); the players take them as
// attenuations in hundredths of a decibel (VolumeToAttenuation, PanToBalance).

#include "engine/audio/AudioCollection.h"
#include "platform/AudioDevice.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tw {

class TVantaMusic;

// 0 (or less) -> -10000; otherwise 1000 x log10(v / 100), halves away from zero:
// 100 -> 0, 90 -> -46, 50 -> -301, 10 -> -1000, 1 -> -2000.
int32_t VolumeToAttenuation(int32_t volume);
// Negative pans attenuate the right side, positive ones the left: -100 -> -10000, 100 -> 10000.
int32_t PanToBalance(int32_t pan);

class TSongListItem {
public:
    explicit TSongListItem(TVantaMusic& owner);
    TSongListItem(const TSongListItem&) = delete;
    TSongListItem& operator=(const TSongListItem&) = delete;
    void Assign(const TSongListItem& source); // the published properties

    // Published.
    int32_t Volume = 100; // 0 to 100; write through SetVolume
    int32_t Pan = 0;      // -100 to 100; write through SetPan
    std::string FileName; // opened when the component initialises its songs
    std::string Name;
    bool Loop = false;

    void SetVolume(int32_t volume); // clamps; a player that refuses the level is left as it was
    void SetPan(int32_t pan);       // clamps

    // Opens a player for the file at path (path is not stored in FileName). An empty path does
    // nothing; a file that cannot be played leaves the song unopened and silent, without error.
    void Open(const std::string& path);
    // Plays from the start; only a ready song with a player plays.
    void Play();
    // Stops and goes back to the start.
    void Stop();
    void SetPosition(double seconds); // a refused position is ignored
    double Position();                // seconds; 0 without a player
    double Duration();                // seconds; 0 without a player or when unknown

    bool Opened() const { return opened_; }
    bool Ready() const { return ready_; }

private:
    friend class TVantaMusic; // makes its songs ready
    TVantaMusic& owner_;
    std::unique_ptr<AudioSong> song_;
    bool opened_ = false;
    bool ready_ = false;
};

class TSongListCollection : public TAudioCollection<TSongListItem, TVantaMusic> {
public:
    explicit TSongListCollection(TVantaMusic& owner) : TAudioCollection(owner) {}
};

class TVantaMusic {
public:
    // The device must outlive the component.
    explicit TVantaMusic(AudioDevice& device);
    TVantaMusic(const TVantaMusic&) = delete;
    TVantaMusic& operator=(const TVantaMusic&) = delete;

    TSongListCollection Songs; // published
    void SetSongs(const TSongListCollection& value) { Songs.Assign(value); }

    // Opens every song not yet opened from its FileName (with its volume and pan) and makes
    // every song ready to play.
    void InitialiseSongs();
    // Once per frame: every looping song whose position has reached its duration goes back to 0.
    void ServiceLoops();

    AudioDevice& Device() const { return device_; }

private:
    AudioDevice& device_;
};

} // namespace tw
