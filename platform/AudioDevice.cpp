/*
 * Supplies the millisecond clock for real-time devices and an audio device whose objects accept
 * every call and make no sound. The silent device hands out a fresh silent object for each load,
 * path or song request and never reports a failure. The components above it therefore always get
 * an object to work with.
 */
#include "platform/AudioDevice.h"

#include <chrono>

namespace tw {

// The count is cut to 32 bits, so it wraps after about 49.7 days. steady_clock's epoch is
// unspecified, so only differences between readings carry meaning.
uint32_t SteadyMilliseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

namespace {

class SilentSound final : public AudioSound {
public:
    bool Download() override { return true; }
    bool SetRepeats(uint32_t) override { return true; }
    // A silent sound never counts as still playing.
    bool IsPlaying() const override { return false; }
    bool Stop() override { return true; }
};

class SilentPath final : public AudioPath {
public:
    bool SetVolume(int32_t) override { return true; }
    bool SetFrequency(uint32_t) override { return true; }
    bool SetPosition(AudioVector) override { return true; }
    bool Play(AudioSound&) override { return true; }
};

// Stays at 0 s of a song of 0 s, so a looping service finds nothing to do.
class SilentSong final : public AudioSong {
public:
    bool Run() override { return true; }
    bool Stop() override { return true; }
    bool SetPosition(double) override { return true; }
    // Position and Duration both read 0, so a song is always at its end and a loop has nothing to
    // restart.
    std::optional<double> Position() override { return 0.0; }
    std::optional<double> Duration() override { return 0.0; }
    bool SetVolume(int32_t) override { return true; }
    bool SetBalance(int32_t) override { return true; }
};

class SilentAudioDevice final : public AudioDevice {
public:
    std::unique_ptr<AudioSound> LoadSound(const std::string&) override {
        return std::make_unique<SilentSound>();
    }
    AudioOpened<AudioPath> CreatePath(AudioPathKind, int32_t) override {
        return {std::make_unique<SilentPath>()};
    }
    bool SetListenerPosition(AudioVector) override { return true; }
    AudioOpened<AudioSong> OpenSong(const std::string&) override { return {std::make_unique<SilentSong>()}; }
    // The clock keeps real time even without sound, so start times taken from it still advance.
    uint32_t Milliseconds() override { return SteadyMilliseconds(); }
};

} // namespace

std::unique_ptr<AudioDevice> CreateSilentAudioDevice() {
    return std::make_unique<SilentAudioDevice>();
}

} // namespace tw
