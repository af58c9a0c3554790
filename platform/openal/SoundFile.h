#pragma once
// A sound file read through libsndfile. The format is recognised by the file's content, so a
// Vorbis file called "FX_04.qdb" reads as well as one called "shot.ogg".

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sf_private_tag;

namespace tw {

class SoundFile {
public:
    // nullptr when the file is missing, unreadable or not a sound file.
    static std::unique_ptr<SoundFile> Open(const std::string& path);
    ~SoundFile();

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    int64_t Frames() const { return frames_; } // as the file's header states it

    // Reads up to `frames` frames of interleaved samples in -1 .. 1 into `out`; returns the
    // frames read, 0 at the end of the file or on a read error.
    size_t Read(float* out, size_t frames);
    bool Seek(int64_t frame);

    // Decodes the whole file, for short sounds; false when it holds more than `maxFrames`
    // frames or a read fails midway.
    bool ReadAll(std::vector<float>& interleaved, int64_t maxFrames);

private:
    SoundFile(sf_private_tag* file, int channels, int sampleRate, int64_t frames);
    sf_private_tag* file_;
    int channels_;
    int sampleRate_;
    int64_t frames_;
};

// Sample conversion for the device's 16-bit buffers (clipped to the 16-bit range).
int16_t ToPcm16(float sample);

} // namespace tw
