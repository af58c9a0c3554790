/*
 * Owns one OpenAL device and context, and serialises all OpenAL use in the process behind one
 * recursive lock. Lock also makes its own context current, since OpenAL has only one current
 * context per process. Paths and songs register with Add and leave with Remove. Service then tops
 * up each of them, either from a feeder or, for loopback devices, between slices of Render.
 */
#include "platform/openal/OpenALContext.h"

#include "platform/openal/OpenALPath.h"
#include "platform/openal/OpenALSong.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tw {

namespace {

// Recursive so that a thread that already holds it can take it again, as the constructor's Lock()
// does while OpenPlayback or OpenLoopback still holds it.
std::recursive_mutex& ProcessLock() {
    static std::recursive_mutex lock;
    return lock;
}

// Opening the system's output makes the sound libraries underneath describe every backend
// they try on standard error. The game reports a missing output in one line of its own, so
// their chatter is held back while the device opens.
class QuietStandardError {
public:
    QuietStandardError() {
        // Buffered text is flushed before the redirect so it still reaches the real standard
        // error.
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Redirects only when both the saved copy and /dev/null opened; otherwise standard error
        // is left as it was.
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStandardError() {
        // Nothing was saved, so there is nothing to restore.
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};

template <class T> void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Samples per slice of a loopback render: about 10 ms, the feeder thread's period.
constexpr size_t kRenderSlice = 512;

} // namespace

std::shared_ptr<OpenALContext> OpenALContext::OpenPlayback(const char* deviceName, std::string& whyNot) {
    std::lock_guard guard(ProcessLock());
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    {
        QuietStandardError quiet;
        device = alcOpenDevice(deviceName);
        // A context is created only for a device that opened, and both steps run while output is
        // quieted.
        if (device) context = alcCreateContext(device, nullptr);
    }
    if (!device) {
        whyNot = "no sound device could be opened";
        return nullptr;
    }
    if (!context) {
        whyNot = "the sound device refused to start";
        alcCloseDevice(device);
        return nullptr;
    }
    ALCint rate = 0;
    // The playback device's actual mixing rate is read from the device; it is not chosen here.
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    return std::shared_ptr<OpenALContext>(new OpenALContext(device, context, rate, false));
}

std::shared_ptr<OpenALContext> OpenALContext::OpenLoopback(int sampleRate, std::string& whyNot) {
    std::lock_guard guard(ProcessLock());
    // The loopback functions are extension entry points and are looked up by name; both lookups
    // and the extension itself must be present.
    auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") || !openLoopback || !render) {
        whyNot = "OpenAL offers no loopback device";
        return nullptr;
    }
    ALCdevice* device = openLoopback(nullptr);
    if (!device) {
        whyNot = "the loopback device could not be opened";
        return nullptr;
    }
    // clang-format off
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, sampleRate,
        ALC_HRTF_SOFT, ALC_FALSE,           // the mix as it is, for measuring
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        0};
    // clang-format on
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        whyNot = "the loopback device refused the format";
        alcCloseDevice(device);
        return nullptr;
    }
    // The render function is stored after construction, because the constructor does not take it.
    auto shared = std::shared_ptr<OpenALContext>(new OpenALContext(device, context, sampleRate, true));
    shared->render_ = render;
    return shared;
}

OpenALContext::OpenALContext(ALCdevice* device, ALCcontext* context, int sampleRate, bool loopback)
    : device_(device), context_(context), sampleRate_(sampleRate), loopback_(loopback) {
    auto lock = Lock();
    directChannels_ = alIsExtensionPresent("AL_SOFT_direct_channels");
    // The game's 3D sounds fall off with the inverse of their distance beyond one unit.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
}

OpenALContext::~OpenALContext() {
    std::lock_guard guard(ProcessLock());
    // Releases the context from being current before destroying it, so OpenAL is never left with a
    // destroyed current context.
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

std::unique_lock<std::recursive_mutex> OpenALContext::Lock() {
    std::unique_lock lock(ProcessLock());
    // Switches the process-wide current context only when it differs, so the al calls made while
    // holding the lock reach this device.
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
    return lock;
}

bool OpenALContext::PauseDevice(bool paused) {
    using TPauseDevice = void (*)(ALCdevice*);
    std::lock_guard guard(ProcessLock());
    if (!alcIsExtensionPresent(device_, "ALC_SOFT_pause_device")) return false;
    // The pause or resume entry point is looked up on each call, according to the direction asked
    // for.
    auto change = reinterpret_cast<TPauseDevice>(
        alcGetProcAddress(device_, paused ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT"));
    if (!change) return false;
    change(device_);
    return alcGetError(device_) == ALC_NO_ERROR;
}

void OpenALContext::Add(OpenALPath* path) {
    paths_.push_back(path);
}
void OpenALContext::Remove(OpenALPath* path) {
    Erase(paths_, path);
}
void OpenALContext::Add(OpenALSong* song) {
    songs_.push_back(song);
}
void OpenALContext::Remove(OpenALSong* song) {
    Erase(songs_, song);
}

// Does not lock by itself; callers such as Render, and the feeders in the audio device, hold
// Lock() around it.
void OpenALContext::Service() {
    for (OpenALPath* path : paths_)
        path->Service();
    for (OpenALSong* song : songs_)
        song->Service();
}

bool OpenALContext::Render(float* out, size_t frames) {
    if (!loopback_ || !render_) return false;
    auto lock = Lock();
    // Mixes in slices of at most kRenderSlice frames and services before each one, so queues
    // refill as often as with a feeder thread. Example: 1200 frames render as 512, 512 and 176.
    while (frames > 0) {
        const size_t slice = std::min(frames, kRenderSlice);
        Service();
        render_(device_, out, static_cast<ALCsizei>(slice));
        renderedFrames_ += slice;
        // Advances the output by two floats per frame, for interleaved stereo.
        out += slice * 2;
        frames -= slice;
    }
    return true;
}

float GainOf(int32_t hundredthsOfDecibel) {
    if (hundredthsOfDecibel <= -10000) return 0.0f;
    // Hundredths of a decibel to a linear gain, 10^(value/2000): 0 gives 1.0 and -600 gives about
    // 0.5. Values of -10000 or below are treated as silence and give 0.
    return static_cast<float>(std::pow(10.0, hundredthsOfDecibel / 2000.0));
}

bool ALSucceeded() {
    // Reading the error also clears it, so each check covers only the calls made since the last
    // one.
    return alGetError() == AL_NO_ERROR;
}

} // namespace tw
