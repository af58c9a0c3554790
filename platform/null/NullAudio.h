#pragma once
// An audio backend that sounds nothing but keeps account of everything, for tests and headless
// runs. Its clock moves only when told to, so a run with a fixed lag per frame is reproducible;
// a sound "plays" for its length on that clock. Any operation can be made to fail, to drive
// the error paths of the components above.

#include "platform/AudioDevice.h"

#include <map>
#include <set>
#include <vector>

namespace tw {

enum class NullAudioFailure {
    LoadSound,
    DownloadSound,
    SetRepeats,
    PlaySound,
    StopSound,
    CreatePath,   // no channel for the path
    PathControls, // the path's controls cannot be reached
    SetVolume,
    SetFrequency,
    SetPosition,
    SetListener,
    OpenPlayer,     // no player for a song
    PlayerControls, // the song player's controls cannot be reached
    RunSong,
    StopSong,
    SongVolume,
    SongBalance,
    SongPosition,
    ReadPosition,
    ReadDuration,
};

class NullAudioDevice;
class NullAudioPath;

class NullAudioSound final : public AudioSound {
public:
    NullAudioSound(NullAudioDevice& device, std::string file, uint32_t lengthMs);
    ~NullAudioSound() override;
    bool Download() override;
    bool SetRepeats(uint32_t repeats) override;
    bool IsPlaying() const override;
    bool Stop() override;

    std::string File;
    uint32_t LengthMs;
    bool Downloaded = false;
    uint32_t Repeats = 0;

private:
    NullAudioDevice& device_;
};

// One play as it was started: the path's settings at that moment.
struct NullAudioPlay {
    const NullAudioPath* Path;   // nullptr once the path is gone
    const NullAudioSound* Sound; // nullptr once the sound is gone
    std::string File;
    uint32_t StartedAt;
    uint32_t Repeats;
    int32_t Volume;
    uint32_t Frequency;
    AudioVector Position;
    bool Stopped = false;

    // Still sounding at the device time `now`, for a sound `lengthMs` long.
    bool Sounding(uint32_t now, uint32_t lengthMs) const;
};

class NullAudioPath final : public AudioPath {
public:
    NullAudioPath(NullAudioDevice& device, AudioPathKind kind, int32_t channels);
    ~NullAudioPath() override;
    bool SetVolume(int32_t hundredthsOfDecibel) override;
    bool SetFrequency(uint32_t hertz) override;
    bool SetPosition(AudioVector position) override;
    bool Play(AudioSound& sound) override;

    AudioPathKind Kind;
    int32_t Channels;
    int32_t Volume = 0;
    uint32_t Frequency = 0;
    AudioVector Position;
    int VolumeSends = 0;
    int FrequencySends = 0;
    int PositionSends = 0;

private:
    NullAudioDevice& device_;
};

class NullAudioSong final : public AudioSong {
public:
    NullAudioSong(NullAudioDevice& device, std::string file, uint32_t lengthMs);
    ~NullAudioSong() override;
    bool Run() override;
    bool Stop() override;
    bool SetPosition(double seconds) override;
    std::optional<double> Position() override;
    std::optional<double> Duration() override;
    bool SetVolume(int32_t hundredthsOfDecibel) override;
    bool SetBalance(int32_t hundredthsOfDecibel) override;

    std::string File;
    double Length; // seconds
    bool Running = false;
    int32_t Volume = 0;
    int32_t Balance = 0;
    int VolumeSends = 0;

private:
    double Now() const;
    NullAudioDevice& device_;
    double markPosition_ = 0; // position at markMs_
    uint32_t markMs_ = 0;
};

class NullAudioDevice final : public AudioDevice {
public:
    std::unique_ptr<AudioSound> LoadSound(const std::string& path) override;
    AudioOpened<AudioPath> CreatePath(AudioPathKind kind, int32_t channels) override;
    bool SetListenerPosition(AudioVector position) override;
    AudioOpened<AudioSong> OpenSong(const std::string& path) override;
    uint32_t Milliseconds() override { return now_; }

    void Advance(uint32_t milliseconds) { now_ += milliseconds; }
    // Sounds and songs opened from this file last this long; others last DefaultLengthMs.
    void SetLength(const std::string& file, uint32_t milliseconds) { lengths_[file] = milliseconds; }
    bool Fails(NullAudioFailure operation) const { return Failing.count(operation) > 0; }

    uint32_t DefaultLengthMs = 1000;
    std::set<NullAudioFailure> Failing;
    AudioVector Listener;
    int ListenerSends = 0;
    // Every play since the device opened, for tests to inspect. A device that runs for a long
    // time (a headless game) sets ForgetsEndedPlays, so that each new play drops the ended ones.
    std::vector<NullAudioPlay> Plays;
    bool ForgetsEndedPlays = false;
    std::vector<std::string> SongRequests; // every path a song was asked to open from
    // The live objects, oldest first.
    std::vector<NullAudioPath*> Paths;
    std::vector<NullAudioSound*> Sounds;
    std::vector<NullAudioSong*> Songs;

private:
    uint32_t LengthOf(const std::string& file) const;
    uint32_t now_ = 0;
    std::map<std::string, uint32_t> lengths_;
};

} // namespace tw
