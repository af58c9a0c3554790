#pragma once
// A mixing path: a fixed set of OpenAL sources (its channels), each playing one sound at a
// time. A new play takes a silent source, or the one playing longest when all are busy. The
// path's gain, pitch and position are set on all its sources, so they reach what already plays.

#include "platform/AudioDevice.h"
#include "platform/openal/OpenALContext.h"

namespace tw {

class OpenALSound;

class OpenALPath final : public AudioPath {
public:
    static AudioOpened<AudioPath> Create(std::shared_ptr<OpenALContext> context, AudioPathKind kind,
                                         int32_t channels);
    ~OpenALPath() override;

    bool SetVolume(int32_t hundredthsOfDecibel) override;
    bool SetFrequency(uint32_t hertz) override;
    bool SetPosition(AudioVector position) override;
    bool Play(AudioSound& sound) override;

    // Called under the context's lock.
    bool Plays(const OpenALSound& sound) const;
    void StopPlaysOf(const OpenALSound& sound);
    void Service(); // keeps repeating plays queued

private:
    struct Voice {
        ALuint Source = 0;
        const OpenALSound* Sound = nullptr;
        uint32_t RunsLeft = 0; // runs of the sound still to be queued
        uint64_t Started = 0;  // play counter, to find the oldest play
    };

    OpenALPath(std::shared_ptr<OpenALContext> context, AudioPathKind kind);
    bool SetUp(Voice& voice) const;
    bool IsSounding(const Voice& voice) const;
    Voice& VoiceForNewPlay();
    void QueueRuns(Voice& voice) const;
    void ApplyPitch(const Voice& voice) const;
    static void Silence(Voice& voice);

    std::shared_ptr<OpenALContext> context_;
    AudioPathKind kind_;
    std::vector<Voice> voices_;
    float gain_ = 1.0f;
    uint32_t frequency_ = 0;
    AudioVector position_;
    uint64_t plays_ = 0;
};

} // namespace tw
