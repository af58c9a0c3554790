/*
 * OpenAL devices that share one context object, which does the locking and servicing. The base
 * class turns game calls into OpenAL calls under the context's lock. Three ways of keeping queues
 * fed are layered on it: a background feeder thread that services the context about every 10 ms, a
 * fed device whose owner calls Feed, and a loopback device that services while rendering into
 * memory. Each variant supplies its own clock.
 */
#include "platform/openal/OpenALAudio.h"

#include "platform/openal/OpenALContext.h"
#include "platform/openal/OpenALPath.h"
#include "platform/openal/OpenALSong.h"
#include "platform/openal/OpenALSound.h"

#include <cstdio>
#ifndef __EMSCRIPTEN__
#include <chrono>
#include <condition_variable>
#include <thread>
#endif

namespace tw {

OpenALAudio::OpenALAudio(std::shared_ptr<OpenALContext> context) : context_(std::move(context)) {}

OpenALAudio::~OpenALAudio() = default;

std::unique_ptr<AudioSound> OpenALAudio::LoadSound(const std::string& path) {
    return OpenALSound::Load(context_, path);
}

AudioOpened<AudioPath> OpenALAudio::CreatePath(AudioPathKind kind, int32_t channels) {
    return OpenALPath::Create(context_, kind, channels);
}

bool OpenALAudio::SetListenerPosition(AudioVector position) {
    auto lock = context_->Lock();
    // Clears any error left over from earlier calls, so ALSucceeded reports only the listener
    // call.
    alGetError();
    // The Z coordinate is negated between the game's vector and the OpenAL listener position.
    alListener3f(AL_POSITION, position.X, position.Y, -position.Z);
    return ALSucceeded();
}

AudioOpened<AudioSong> OpenALAudio::OpenSong(const std::string& path) {
    return OpenALSong::Open(context_, path);
}

#ifndef __EMSCRIPTEN__
namespace {

// A real sound card, with the thread that keeps songs and repeating sounds fed.
class OpenALPlaybackAudio final : public OpenALAudio {
public:
    explicit OpenALPlaybackAudio(std::shared_ptr<OpenALContext> context)
        : OpenALAudio(std::move(context)), feeder_([this] { Feed(); }) {}

    // Sets the flag under the lock that the feeder waits on, so the wakeup cannot be missed, and
    // then joins before the base class releases the context.
    ~OpenALPlaybackAudio() override {
        {
            std::lock_guard guard(stopLock_);
            stopping_ = true;
        }
        wake_.notify_one();
        feeder_.join();
    }

    uint32_t Milliseconds() override { return SteadyMilliseconds(); }

private:
    void Feed() {
        std::unique_lock guard(stopLock_);
        while (!stopping_) {
            // The stop lock is released while servicing, so the destructor can set stopping_
            // without waiting for a slow Service call.
            guard.unlock();
            {
                auto lock = context_->Lock();
                context_->Service();
            }
            guard.lock();
            // Sleeps up to 10 ms, but wakes early once stopping_ is set.
            wake_.wait_for(guard, std::chrono::milliseconds(10), [this] { return stopping_; });
        }
    }

    std::mutex stopLock_;
    std::condition_variable wake_;
    bool stopping_ = false;
    // Members are initialised in declaration order, so the thread starts only after the mutex,
    // condition variable and flag exist.
    std::thread feeder_; // last: starts once everything above exists
};

} // namespace

std::unique_ptr<AudioDevice> OpenSystemAudio(const char* deviceName) {
    std::string whyNot;
    if (auto context = OpenALContext::OpenPlayback(deviceName, whyNot))
        return std::make_unique<OpenALPlaybackAudio>(std::move(context));
    // One line on standard error, then a device that plays nothing, so the game can run on without
    // sound.
    std::fprintf(stderr, "Tarnwing: %s; the game runs without sound.\n", whyNot.c_str());
    std::fflush(stderr);
    return CreateSilentAudioDevice();
}
#endif

std::unique_ptr<OpenALFedAudio> OpenALFedAudio::Open(const char* deviceName, std::string& whyNot) {
    auto context = OpenALContext::OpenPlayback(deviceName, whyNot);
    if (!context) return nullptr;
    return std::unique_ptr<OpenALFedAudio>(new OpenALFedAudio(std::move(context)));
}

void OpenALFedAudio::Feed() {
    auto lock = context_->Lock();
    context_->Service();
}

bool OpenALFedAudio::Pause(bool paused) {
    return context_->PauseDevice(paused);
}

uint32_t OpenALFedAudio::Milliseconds() {
    return SteadyMilliseconds();
}

std::unique_ptr<OpenALLoopbackAudio> OpenALLoopbackAudio::Open(int sampleRate) {
    std::string whyNot;
    auto context = OpenALContext::OpenLoopback(sampleRate, whyNot);
    if (!context) return nullptr;
    return std::unique_ptr<OpenALLoopbackAudio>(new OpenALLoopbackAudio(std::move(context)));
}

void OpenALLoopbackAudio::Render(float* out, size_t frames) {
    context_->Render(out, frames);
}

int OpenALLoopbackAudio::SampleRate() const {
    return context_->SampleRate();
}

uint32_t OpenALLoopbackAudio::Milliseconds() {
    auto lock = context_->Lock();
    // The clock is derived from the frames mixed so far: 24000 frames at 48000 Hz reads 500 ms.
    return static_cast<uint32_t>(context_->RenderedFrames() * 1000 / context_->SampleRate());
}

} // namespace tw
