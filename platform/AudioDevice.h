#pragma once
// What the engine's sound and music components need from an audio backend: sounds loaded by
// file name and played on mixing paths, songs streamed from a file, and a millisecond clock.
//
// Levels are in hundredths of a decibel: 0 is the sound's own level, -10000 is silence.
// Positions use the game's 3D convention: x to the right, y up, z into the screen.
// Every operation answers whether it worked; the components above turn a failure into the
// error text the player or programmer sees. Objects made by a device must be destroyed
// before the device.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tw {

inline constexpr int32_t kAudioSilence = -10000; // hundredths of a decibel
inline constexpr uint32_t kRepeatForever = 0xFFFFFFFF;

// A level a path or song takes: from silence up to the sound's own level.
inline bool IsAttenuation(int32_t hundredthsOfDecibel) {
    return hundredthsOfDecibel >= kAudioSilence && hundredthsOfDecibel <= 0;
}
// A balance a song takes: one side attenuated by up to 10000.
inline bool IsBalance(int32_t hundredthsOfDecibel) {
    return hundredthsOfDecibel >= kAudioSilence && hundredthsOfDecibel <= -kAudioSilence;
}

struct AudioVector {
    float X = 0;
    float Y = 0;
    float Z = 0;
};

enum class AudioPathKind {
    Positional, // a mono mix placed in 3D space around the listener
    Mono,       // a mono mix, centred
    Stereo,     // the sounds' own channels
};

// Why a path or a song player could not be made.
enum class AudioOpenFailure {
    None,
    NoChannel,  // the device has no voice left for it
    NoControl,  // it exists but its level and position controls cannot be set up
    Unreadable, // (songs) the file is missing or not a sound file
};

template <class T> struct AudioOpened {
    std::unique_ptr<T> Object;
    AudioOpenFailure Failure = AudioOpenFailure::None;
};

// A sound file decoded into memory. Plays of it run on paths; the sound can ask whether any
// of them still plays and stop them all.
class AudioSound {
public:
    virtual ~AudioSound() = default;
    // Hands the decoded samples to the device; a sound plays only after this.
    virtual bool Download() = 0;
    // How often each later play repeats after its first run; kRepeatForever loops until stopped.
    virtual bool SetRepeats(uint32_t repeats) = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool Stop() = 0;
};

// A mixing channel. Every play mixes with what already plays on the path; the path's level,
// frequency and position apply to all of them at once.
class AudioPath {
public:
    virtual ~AudioPath() = default; // stops everything playing on the path
    virtual bool SetVolume(int32_t hundredthsOfDecibel) = 0;
    // Playback rate in Hz; each sound is pitched by this against its own rate. 0 plays every
    // sound at its own rate.
    virtual bool SetFrequency(uint32_t hertz) = 0;
    virtual bool SetPosition(AudioVector position) = 0; // positional paths only
    virtual bool Play(AudioSound& sound) = 0;
};

// One song streamed from its file. A running song that reaches its end stays running at its
// end, silent, until it is stopped or its position is set back.
class AudioSong {
public:
    virtual ~AudioSong() = default;
    virtual bool Run() = 0;  // plays on from the current position
    virtual bool Stop() = 0; // keeps the position
    virtual bool SetPosition(double seconds) = 0;
    virtual std::optional<double> Position() = 0;
    virtual std::optional<double> Duration() = 0;
    virtual bool SetVolume(int32_t hundredthsOfDecibel) = 0;
    // Negative attenuates the right side by that much, positive the left side.
    virtual bool SetBalance(int32_t hundredthsOfDecibel) = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // nullptr when the file is missing or is not a sound file the device can read.
    virtual std::unique_ptr<AudioSound> LoadSound(const std::string& path) = 0;
    virtual AudioOpened<AudioPath> CreatePath(AudioPathKind kind, int32_t channels) = 0;
    virtual bool SetListenerPosition(AudioVector position) = 0;
    virtual AudioOpened<AudioSong> OpenSong(const std::string& path) = 0;
    // The clock that decides how long ago a sound was started (wraps after 49 days).
    virtual uint32_t Milliseconds() = 0;
};

// Milliseconds of a monotonic clock, for devices that play in real time.
uint32_t SteadyMilliseconds();

// The device of a program without sound output: every call succeeds and nothing sounds.
std::unique_ptr<AudioDevice> CreateSilentAudioDevice();

} // namespace tw
