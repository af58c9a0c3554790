#pragma once
// A song streamed from its file: libsndfile decodes a few blocks ahead into a ring of OpenAL
// buffers queued on one source, and the device's service refills them as they are played.
// The song always sounds in stereo (a mono file on both sides), so that its balance can
// attenuate one side; balance is applied as blocks are decoded, and a change re-decodes the
// queued blocks from the current position so it is heard at once.

#include "platform/AudioDevice.h"
#include "platform/openal/OpenALContext.h"
#include "platform/openal/SoundFile.h"

#include <deque>

namespace tw {

class OpenALSong final : public AudioSong {
public:
    static AudioOpened<AudioSong> Open(std::shared_ptr<OpenALContext> context, const std::string& path);
    ~OpenALSong() override;

    bool Run() override;
    bool Stop() override;
    bool SetPosition(double seconds) override;
    std::optional<double> Position() override;
    std::optional<double> Duration() override;
    bool SetVolume(int32_t hundredthsOfDecibel) override;
    bool SetBalance(int32_t hundredthsOfDecibel) override;

    void Service(); // called under the context's lock

private:
    struct Block {
        ALuint Buffer;
        int64_t Frames;
    };

    OpenALSong(std::shared_ptr<OpenALContext> context, std::unique_ptr<SoundFile> file);
    bool SetUp();
    void Fill();
    void ReclaimPlayed();
    int64_t PlayedFrame();
    bool RestartAt(int64_t frame);

    std::shared_ptr<OpenALContext> context_;
    std::unique_ptr<SoundFile> file_;
    ALuint source_ = 0;
    std::vector<ALuint> free_;
    std::deque<Block> queued_;
    std::vector<float> decoded_;
    std::vector<int16_t> pcm_;
    int64_t firstQueuedFrame_ = 0; // the song frame where the oldest queued block begins
    bool endOfFile_ = false;
    bool running_ = false;
    float leftGain_ = 1.0f;
    float rightGain_ = 1.0f;
};

} // namespace tw
