/*
 * Streams a song through one source and kBlocks buffers that move between free_ and queued_. Fill
 * decodes a block per free buffer, converts it to 16-bit stereo with the balance gains and queues
 * it. ReclaimPlayed returns played blocks and advances firstQueuedFrame_, which together with the
 * source's sample offset gives the play position. While running_ is set, the context's service
 * keeps calling Service. Stop, SetPosition and SetBalance all go through RestartAt, which drops
 * every queued block and refills from a given frame.
 */
#include "platform/openal/OpenALSong.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {
// Four blocks of 4096 frames: about 370 ms queued at 44.1 kHz, refilled every 10 ms or so.
constexpr int kBlocks = 4;
constexpr size_t kBlockFrames = 4096;
} // namespace

AudioOpened<AudioSong> OpenALSong::Open(std::shared_ptr<OpenALContext> context, const std::string& path) {
    auto file = SoundFile::Open(path);
    // An unreadable file fails before the lock is taken.
    if (!file) return {nullptr, AudioOpenFailure::Unreadable};
    auto lock = context->Lock();
    alGetError();
    std::unique_ptr<OpenALSong> song(new OpenALSong(context, std::move(file)));
    alGenSources(1, &song->source_);
    if (!ALSucceeded()) {
        // Zeroed so the destructor neither stops nor deletes a source that was never made.
        song->source_ = 0;
        return {nullptr, AudioOpenFailure::NoChannel};
    }
    // The destructor then deletes the source and any buffers generated.
    if (!song->SetUp()) return {nullptr, AudioOpenFailure::NoControl};
    context->Add(song.get());
    return {std::move(song)};
}

OpenALSong::OpenALSong(std::shared_ptr<OpenALContext> context, std::unique_ptr<SoundFile> file)
    : context_(std::move(context)), file_(std::move(file)) {
    // decoded_ holds one block in the file's own channel layout; pcm_ holds the same block as
    // stereo.
    decoded_.resize(kBlockFrames * file_->Channels());
    pcm_.resize(kBlockFrames * 2);
}

bool OpenALSong::SetUp() {
    free_.resize(kBlocks);
    alGenBuffers(kBlocks, free_.data());
    if (!ALSucceeded()) {
        // Emptied so the destructor deletes no buffers that were never generated.
        free_.clear();
        return false;
    }
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source_, AL_POSITION, 0, 0, 0);
    alSourcei(source_, AL_LOOPING, AL_FALSE);
    if (context_->HasDirectChannels()) alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    return ALSucceeded();
}

OpenALSong::~OpenALSong() {
    auto lock = context_->Lock();
    context_->Remove(this);
    if (source_) {
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
        alDeleteSources(1, &source_);
    }
    // Queued buffers go back to free_ so that one call deletes all of them.
    for (const Block& block : queued_)
        free_.push_back(block.Buffer);
    if (!free_.empty()) alDeleteBuffers(static_cast<ALsizei>(free_.size()), free_.data());
    alGetError();
}

void OpenALSong::Fill() {
    const int channels = file_->Channels();
    // Decodes one block per free buffer; at the end of the file the remaining buffers stay free.
    while (!free_.empty() && !endOfFile_) {
        const size_t frames = file_->Read(decoded_.data(), kBlockFrames);
        if (frames == 0) {
            endOfFile_ = true;
            break;
        }
        for (size_t f = 0; f < frames; ++f) {
            const float left = decoded_[f * channels];
            // A mono file plays its one channel on both sides; channels past the second are
            // ignored.
            const float right = channels > 1 ? decoded_[f * channels + 1] : left;
            pcm_[2 * f] = ToPcm16(left * leftGain_);
            pcm_[2 * f + 1] = ToPcm16(right * rightGain_);
        }
        const ALuint buffer = free_.back();
        free_.pop_back();
        alBufferData(buffer, AL_FORMAT_STEREO16, pcm_.data(),
                     static_cast<ALsizei>(frames * 2 * sizeof(int16_t)), file_->SampleRate());
        alSourceQueueBuffers(source_, 1, &buffer);
        // The frame count is kept per block because the last block can be short.
        queued_.push_back({buffer, static_cast<int64_t>(frames)});
    }
}

void OpenALSong::ReclaimPlayed() {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    // Finished buffers leave the queue in order, so the front of the deque is the buffer unqueued
    // here.
    while (processed-- > 0 && !queued_.empty()) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        // For example, two full blocks played from frame 0 bring it to 8192.
        firstQueuedFrame_ += queued_.front().Frames;
        free_.push_back(queued_.front().Buffer);
        queued_.pop_front();
    }
}

int64_t OpenALSong::PlayedFrame() {
    ReclaimPlayed();
    // With nothing queued, everything queued has played and the position is where queueing
    // resumes.
    if (queued_.empty()) return firstQueuedFrame_;
    ALint offset = 0;
    // The offset counts from the oldest unplayed buffer: firstQueuedFrame_ 8192 with offset 1000
    // gives frame 9192.
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    return firstQueuedFrame_ + offset;
}

void OpenALSong::Service() {
    // A stopped song is neither refilled nor restarted.
    if (!running_) return;
    ReclaimPlayed();
    Fill();
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // Starts the first blocks, and picks up again after running dry.
    if (!queued_.empty() && state != AL_PLAYING) alSourcePlay(source_);
    alGetError();
}

bool OpenALSong::RestartAt(int64_t frame) {
    alSourceStop(source_);
    // Unbinding empties the source's queue, so every block can return to free_.
    alSourcei(source_, AL_BUFFER, 0);
    for (const Block& block : queued_)
        free_.push_back(block.Buffer);
    queued_.clear();
    // The position moves to the target even if the seek below fails.
    firstQueuedFrame_ = frame;
    const bool sought = file_->Seek(frame);
    endOfFile_ = !sought; // nothing more can be read from a file that lost its place
    // Refills only when running_ is set, so a stopped song holds no blocks until Run.
    Service();
    return sought && ALSucceeded();
}

bool OpenALSong::Run() {
    auto lock = context_->Lock();
    alGetError();
    // A second Run leaves playback as it is.
    if (running_) return true;
    running_ = true;
    Service();
    return true;
}

bool OpenALSong::Stop() {
    auto lock = context_->Lock();
    alGetError();
    // The position is read before the stop, and the file is rewound to it so that Run resumes
    // there.
    const int64_t frame = PlayedFrame();
    running_ = false;
    return RestartAt(frame);
}

bool OpenALSong::SetPosition(double seconds) {
    if (!std::isfinite(seconds)) return false;
    auto lock = context_->Lock();
    alGetError();
    // For example, 2.5 s at 44100 Hz is frame 110250; a negative time becomes 0 and a time past
    // the end becomes the header's length.
    const double frame = std::clamp(seconds * file_->SampleRate(), 0.0, static_cast<double>(file_->Frames()));
    return RestartAt(std::llround(frame));
}

std::optional<double> OpenALSong::Position() {
    auto lock = context_->Lock();
    alGetError();
    const int64_t frame = PlayedFrame();
    // A song played out to the end of its file is at its end, even if the file held a few
    // frames less than its header promised.
    if (endOfFile_ && queued_.empty()) return Duration();
    return static_cast<double>(frame) / file_->SampleRate();
}

std::optional<double> OpenALSong::Duration() {
    return static_cast<double>(file_->Frames()) / file_->SampleRate();
}

bool OpenALSong::SetVolume(int32_t hundredthsOfDecibel) {
    if (!IsAttenuation(hundredthsOfDecibel)) return false;
    auto lock = context_->Lock();
    alGetError();
    alSourcef(source_, AL_GAIN, GainOf(hundredthsOfDecibel));
    return ALSucceeded();
}

bool OpenALSong::SetBalance(int32_t hundredthsOfDecibel) {
    if (!IsBalance(hundredthsOfDecibel)) return false;
    auto lock = context_->Lock();
    alGetError();
    // A positive balance lowers the left side and a negative one the right: 300 sets the left gain
    // to GainOf(-300) and keeps the right at 1.
    leftGain_ = hundredthsOfDecibel > 0 ? GainOf(-hundredthsOfDecibel) : 1.0f;
    rightGain_ = hundredthsOfDecibel < 0 ? GainOf(hundredthsOfDecibel) : 1.0f;
    // The gains are baked into decoded blocks, so the queued ones are decoded again from the
    // current frame.
    return RestartAt(PlayedFrame());
}

} // namespace tw
