/*
 * Decodes a whole sound file into floats and, on Download, uploads up to three 16-bit buffers: a
 * mono mix, that mix on both sides, and the first two channels of a multi-channel file. Paths
 * choose among them through BufferFor when they queue a play. IsPlaying and Stop ask or tell every
 * path registered with the context, because a sound keeps no list of its plays. A successful
 * download frees the float samples; a failed one deletes whatever buffers were made.
 */
#include "platform/openal/OpenALSound.h"

#include "platform/openal/OpenALPath.h"
#include "platform/openal/SoundFile.h"

namespace tw {

namespace {

// A sound effect longer than this is not one: ten minutes at 48 kHz.
constexpr int64_t kMaxSoundFrames = 48000LL * 600;

std::vector<int16_t> MonoMix(const std::vector<float>& samples, int channels) {
    const size_t frames = samples.size() / channels;
    std::vector<int16_t> mono(frames);
    for (size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += samples[f * channels + c];
        // The mix is the channel average: left 0.8 and right 0.2 give 0.5, stored as 16384.
        mono[f] = ToPcm16(sum / static_cast<float>(channels));
    }
    return mono;
}

std::vector<int16_t> BothSides(const std::vector<int16_t>& mono) {
    std::vector<int16_t> stereo(mono.size() * 2);
    for (size_t f = 0; f < mono.size(); ++f)
        stereo[2 * f] = stereo[2 * f + 1] = mono[f];
    return stereo;
}

// The first two channels, which are front left and right in every layout libsndfile reads.
std::vector<int16_t> LeftAndRight(const std::vector<float>& samples, int channels) {
    const size_t frames = samples.size() / channels;
    std::vector<int16_t> stereo(frames * 2);
    for (size_t f = 0; f < frames; ++f) {
        stereo[2 * f] = ToPcm16(samples[f * channels]);
        stereo[2 * f + 1] = ToPcm16(samples[f * channels + 1]);
    }
    return stereo;
}

bool Upload(ALuint& buffer, ALenum format, const std::vector<int16_t>& pcm, int sampleRate) {
    alGenBuffers(1, &buffer);
    if (!ALSucceeded()) {
        // Zeroed so that ReleaseBuffers skips it.
        buffer = 0;
        return false;
    }
    alBufferData(buffer, format, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), sampleRate);
    return ALSucceeded();
}

} // namespace

std::unique_ptr<OpenALSound> OpenALSound::Load(std::shared_ptr<OpenALContext> context,
                                               const std::string& path) {
    auto file = SoundFile::Open(path);
    std::vector<float> samples;
    // The frame cap keeps an over-long file from being decoded into memory.
    if (!file || !file->ReadAll(samples, kMaxSoundFrames)) return nullptr;
    return std::unique_ptr<OpenALSound>(
        new OpenALSound(std::move(context), file->Channels(), file->SampleRate(), std::move(samples)));
}

OpenALSound::OpenALSound(std::shared_ptr<OpenALContext> context, int channels, int sampleRate,
                         std::vector<float> samples)
    : context_(std::move(context)), channels_(channels), sampleRate_(sampleRate),
      samples_(std::move(samples)) {}

OpenALSound::~OpenALSound() {
    auto lock = context_->Lock();
    // Plays are stopped on every path before their buffers are deleted below.
    Stop();
    ReleaseBuffers();
}

void OpenALSound::ReleaseBuffers() {
    // Each buffer is deleted and zeroed, so a second release does nothing.
    for (ALuint* buffer : {&mono_, &dualMono_, &stereo_}) {
        if (*buffer) alDeleteBuffers(1, buffer);
        *buffer = 0;
    }
    alGetError();
}

bool OpenALSound::Download() {
    if (downloaded_) return true;
    auto lock = context_->Lock();
    alGetError();
    const std::vector<int16_t> mono = MonoMix(samples_, channels_);
    bool ok = Upload(mono_, AL_FORMAT_MONO16, mono, sampleRate_) &&
              Upload(dualMono_, AL_FORMAT_STEREO16, BothSides(mono), sampleRate_);
    // A mono file gets no stereo_ buffer.
    if (ok && channels_ > 1)
        ok = Upload(stereo_, AL_FORMAT_STEREO16, LeftAndRight(samples_, channels_), sampleRate_);
    if (!ok) {
        ReleaseBuffers();
        return false;
    }
    downloaded_ = true;
    // The floats are freed; downloaded_ keeps Download from running again on the emptied samples.
    samples_ = {};
    return true;
}

ALuint OpenALSound::BufferFor(AudioPathKind kind) const {
    switch (kind) {
    case AudioPathKind::Positional:
        return mono_;
    case AudioPathKind::Mono:
        return dualMono_;
    case AudioPathKind::Stereo:
        // A mono sound on a stereo path plays its mix on both sides.
        return stereo_ ? stereo_ : dualMono_;
    }
    return mono_;
}

bool OpenALSound::SetRepeats(uint32_t repeats) {
    // Read when a play starts, so a change affects only later plays.
    repeats_ = repeats;
    return true;
}

bool OpenALSound::IsPlaying() const {
    auto lock = context_->Lock();
    for (const OpenALPath* path : context_->Paths())
        if (path->Plays(*this)) return true;
    return false;
}

bool OpenALSound::Stop() {
    auto lock = context_->Lock();
    alGetError();
    for (OpenALPath* path : context_->Paths())
        path->StopPlaysOf(*this);
    return ALSucceeded();
}

} // namespace tw
