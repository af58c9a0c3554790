#pragma once
// A sound effect decoded into memory and, once downloaded, held in OpenAL buffers: a mono mix
// for positional paths, the mono mix on both sides for mono paths, and the file's own left and
// right for stereo paths.

#include "platform/AudioDevice.h"
#include "platform/openal/OpenALContext.h"

#include <vector>

namespace tw {

class OpenALSound final : public AudioSound {
public:
    // nullptr when the file cannot be decoded.
    static std::unique_ptr<OpenALSound> Load(std::shared_ptr<OpenALContext> context, const std::string& path);
    ~OpenALSound() override;

    bool Download() override;
    bool SetRepeats(uint32_t repeats) override;
    bool IsPlaying() const override;
    bool Stop() override;

    bool Downloaded() const { return downloaded_; }
    ALuint BufferFor(AudioPathKind kind) const;
    int SampleRate() const { return sampleRate_; }
    uint32_t Repeats() const { return repeats_; }

private:
    OpenALSound(std::shared_ptr<OpenALContext> context, int channels, int sampleRate,
                std::vector<float> samples);
    void ReleaseBuffers();
    std::shared_ptr<OpenALContext> context_;
    int channels_;
    int sampleRate_;
    std::vector<float> samples_; // interleaved, until downloaded
    uint32_t repeats_ = 0;
    bool downloaded_ = false;
    ALuint mono_ = 0;
    ALuint dualMono_ = 0;
    ALuint stereo_ = 0;
};

} // namespace tw
