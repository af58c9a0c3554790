/*
 * Wraps a libsndfile handle opened for reading. Files whose header gives a channel count or sample
 * rate outside the limits, or a negative length, are rejected. Frames are read as interleaved
 * floats, either block by block for streaming or all at once for short sounds, and ToPcm16
 * converts single samples to 16 bits.
 */
#include "platform/openal/SoundFile.h"

#include <algorithm>
#include <cmath>
#include <sndfile.h>

namespace tw {

namespace {
// Sanity limits for what a header may claim; beyond them the file is not one of ours.
constexpr int kMaxChannels = 64;
constexpr int kMaxSampleRate = 768000;
} // namespace

std::unique_ptr<SoundFile> SoundFile::Open(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return nullptr;
    if (info.channels < 1 || info.channels > kMaxChannels || info.samplerate < 1 ||
        info.samplerate > kMaxSampleRate || info.frames < 0) {
        // A rejected file is closed here, since no SoundFile will own it.
        sf_close(file);
        return nullptr;
    }
    return std::unique_ptr<SoundFile>(new SoundFile(file, info.channels, info.samplerate, info.frames));
}

SoundFile::SoundFile(SNDFILE* file, int channels, int sampleRate, int64_t frames)
    : file_(file), channels_(channels), sampleRate_(sampleRate), frames_(frames) {}

SoundFile::~SoundFile() {
    sf_close(file_);
}

size_t SoundFile::Read(float* out, size_t frames) {
    const sf_count_t read = sf_readf_float(file_, out, static_cast<sf_count_t>(frames));
    // A negative count is reported as 0, the same as the end of the file.
    return read > 0 ? static_cast<size_t>(read) : 0;
}

bool SoundFile::Seek(int64_t frame) {
    return sf_seek(file_, frame, SEEK_SET) >= 0;
}

bool SoundFile::ReadAll(std::vector<float>& interleaved, int64_t maxFrames) {
    constexpr size_t kChunk = 4096;
    interleaved.clear();
    int64_t total = 0;
    for (;;) {
        const size_t at = interleaved.size();
        interleaved.resize(at + kChunk * channels_);
        const size_t read = Read(interleaved.data() + at, kChunk);
        // The vector grows by a whole chunk and shrinks to what was read: 100 stereo frames keep
        // 200 floats.
        interleaved.resize(at + read * channels_);
        total += static_cast<int64_t>(read);
        // Checked after each chunk, so an over-long file fails without decoding the rest.
        if (total > maxFrames) return false;
        if (read == 0) break;
    }
    // A zero read can also mean a failed read, which only sf_error tells apart.
    return sf_error(file_) == SF_ERR_NO_ERROR;
}

int16_t ToPcm16(float sample) {
    // NaN is the only value that compares unequal to itself.
    if (!(sample == sample)) return 0; // NaN
    const float clipped = std::clamp(sample, -1.0f, 1.0f);
    // Scaled by 32767, so -1 gives -32767 and 0.5 gives 16384.
    return static_cast<int16_t>(std::lround(clipped * 32767.0f));
}

} // namespace tw
