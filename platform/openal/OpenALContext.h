#pragma once
// The OpenAL device and context that every object of one backend shares, plus the small
// conversions they all use. All OpenAL work of the process runs under one lock with the
// right context made current: the feeder thread and the game thread both call OpenAL, and
// OpenAL's current context is one for the whole process.

#include "platform/openal/OpenALExtensions.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tw {

class OpenALPath;
class OpenALSong;

class OpenALContext {
public:
    // The system's sound output (deviceName nullptr: the default one). nullptr and a reason
    // when there is none.
    static std::shared_ptr<OpenALContext> OpenPlayback(const char* deviceName, std::string& whyNot);
    // A device that mixes into memory on request, in stereo 32-bit float at the given rate.
    static std::shared_ptr<OpenALContext> OpenLoopback(int sampleRate, std::string& whyNot);
    ~OpenALContext();
    OpenALContext(const OpenALContext&) = delete;
    OpenALContext& operator=(const OpenALContext&) = delete;

    [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock();

    bool HasDirectChannels() const { return directChannels_; }
    // Stops or restarts the whole output (ALC_SOFT_pause_device); false when the device
    // cannot be paused.
    bool PauseDevice(bool paused);

    // Paths and songs register themselves: sounds look for their plays on every path, and
    // the service keeps repeating plays and songs fed. Call under the lock.
    void Add(OpenALPath* path);
    void Remove(OpenALPath* path);
    void Add(OpenALSong* song);
    void Remove(OpenALSong* song);
    const std::vector<OpenALPath*>& Paths() const { return paths_; }
    void Service();

    // Loopback devices only: mixes `frames` stereo frames into `out`, servicing the streams
    // between small slices so they never run dry.
    bool Render(float* out, size_t frames);
    uint64_t RenderedFrames() const { return renderedFrames_; }
    int SampleRate() const { return sampleRate_; }

private:
    OpenALContext(ALCdevice* device, ALCcontext* context, int sampleRate, bool loopback);
    ALCdevice* device_;
    ALCcontext* context_;
    int sampleRate_;
    bool loopback_;
    bool directChannels_ = false;
    LPALCRENDERSAMPLESSOFT render_ = nullptr;
    uint64_t renderedFrames_ = 0;
    std::vector<OpenALPath*> paths_;
    std::vector<OpenALSong*> songs_;
};

// Hundredths of a decibel as a linear gain; -10000 and below are silence.
float GainOf(int32_t hundredthsOfDecibel);

// True when no OpenAL error is pending; clears the error either way.
bool ALSucceeded();

} // namespace tw
