#pragma once
// The OpenAL Soft audio backend. Sound files are decoded by libsndfile, so any format it reads
// plays, whatever the file's extension.
//
// Songs are fed by one feeder thread per playback device rather than by a call from the game's
// frame: the frame timer stops while the game is paused and a frame can take a second while
// images load, and the music must play on through both. The game's own looping rule still runs
// once per frame above this layer. A program without threads (the browser build) opens
// OpenALFedAudio instead and feeds it from its own loop.

#include "platform/AudioDevice.h"

#include <cstddef>

namespace tw {

class OpenALContext;

// The system's sound output (deviceName nullptr: the default one). When there is no output or
// OpenAL cannot start, prints one line on standard error and returns a silent device, so the
// game runs on without sound. Needs threads.
std::unique_ptr<AudioDevice> OpenSystemAudio(const char* deviceName = nullptr);

class OpenALAudio : public AudioDevice {
public:
    ~OpenALAudio() override;
    std::unique_ptr<AudioSound> LoadSound(const std::string& path) override;
    AudioOpened<AudioPath> CreatePath(AudioPathKind kind, int32_t channels) override;
    bool SetListenerPosition(AudioVector position) override;
    AudioOpened<AudioSong> OpenSong(const std::string& path) override;

protected:
    explicit OpenALAudio(std::shared_ptr<OpenALContext> context);
    std::shared_ptr<OpenALContext> context_;
};

// The system's sound output without a feeder thread: its owner calls Feed() from the program's
// loop, every 10 to 100 ms, so that songs and repeating sounds never run dry (the queues hold
// about a third of a second).
class OpenALFedAudio final : public OpenALAudio {
public:
    // nullptr with the reason when there is no output or OpenAL cannot start.
    static std::unique_ptr<OpenALFedAudio> Open(const char* deviceName, std::string& whyNot);
    void Feed();
    // Stops or restarts the whole output; false when the device cannot be paused.
    bool Pause(bool paused);
    uint32_t Milliseconds() override;

private:
    using OpenALAudio::OpenALAudio;
};

// A device that mixes into memory when asked instead of playing to a sound card: the same
// mixing, paths and songs, for tests and recordings. Its clock is the time rendered so far.
class OpenALLoopbackAudio final : public OpenALAudio {
public:
    // nullptr when OpenAL offers no loopback device.
    static std::unique_ptr<OpenALLoopbackAudio> Open(int sampleRate = 48000);
    // Mixes the next `frames` frames of interleaved stereo (left, right) into `out`.
    void Render(float* out, size_t frames);
    int SampleRate() const;
    uint32_t Milliseconds() override;

private:
    using OpenALAudio::OpenALAudio;
};

} // namespace tw
