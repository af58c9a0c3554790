/*
 * Plays sounds on a fixed pool of OpenAL sources, one per channel, and pushes the path's gain,
 * pitch and position to every source. A play takes a voice, silences it, queues the sound's buffer
 * once per run (or once with looping for endless repeats), sets the pitch and starts the source.
 * The context's service then calls Service, which unqueues finished runs and queues more, so no
 * voice ever has more than kQueuedRuns buffers queued. Each public method takes the context's lock
 * and clears any pending OpenAL error first, so ALSucceeded judges only its own calls.
 */
#include "platform/openal/OpenALPath.h"

#include "platform/openal/OpenALSound.h"

#include <algorithm>

namespace tw {

namespace {

// Runs of a repeating sound kept queued ahead; the service tops them up.
constexpr ALint kQueuedRuns = 8;

// The playback rates a sound card's mixing buffer takes.
constexpr uint32_t kMinFrequency = 100;
constexpr uint32_t kMaxFrequency = 200000;

// The value starts at 0, so a query that writes nothing reads as no buffers and not playing.
ALint SourceInt(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

// The game's z points into the screen; OpenAL's listener looks down its negative z axis.
void SetSourcePosition(ALuint source, AudioVector p) {
    alSource3f(source, AL_POSITION, p.X, p.Y, -p.Z);
}

} // namespace

AudioOpened<AudioPath> OpenALPath::Create(std::shared_ptr<OpenALContext> context, AudioPathKind kind,
                                          int32_t channels) {
    // Refused before anything is generated.
    if (channels < 1) return {nullptr, AudioOpenFailure::NoChannel};
    auto lock = context->Lock();
    // Clears any earlier error so each ALSucceeded below judges only this path's calls.
    alGetError();
    std::unique_ptr<OpenALPath> path(new OpenALPath(context, kind));
    for (int32_t i = 0; i < channels; ++i) {
        Voice voice;
        alGenSources(1, &voice.Source);
        // Returning drops the path, whose destructor deletes the sources already pushed; the
        // source that failed was never added.
        if (!ALSucceeded()) return {nullptr, AudioOpenFailure::NoChannel};
        path->voices_.push_back(voice);
    }
    for (Voice& voice : path->voices_)
        if (!path->SetUp(voice)) return {nullptr, AudioOpenFailure::NoControl};
    // Registered only once fully set up, so the service never walks a half-built path.
    context->Add(path.get());
    return {std::move(path)};
}

OpenALPath::OpenALPath(std::shared_ptr<OpenALContext> context, AudioPathKind kind)
    : context_(std::move(context)), kind_(kind) {}

OpenALPath::~OpenALPath() {
    auto lock = context_->Lock();
    // Unregistered first so the context keeps no pointer to a path being destroyed.
    context_->Remove(this);
    for (Voice& voice : voices_) {
        // Stopping and unbinding leaves no sound's buffer queued on a source when it is deleted.
        Silence(voice);
        alDeleteSources(1, &voice.Source);
    }
    // Teardown errors are dropped; no caller can act on them.
    alGetError();
}

bool OpenALPath::SetUp(Voice& voice) const {
    const ALuint s = voice.Source;
    // Every voice starts with the path's current gain.
    alSourcef(s, AL_GAIN, gain_);
    alSourcef(s, AL_REFERENCE_DISTANCE, 1.0f);
    // Under the inverse-distance model these two give a gain of 1/d beyond distance 1; for
    // example, a quarter of the gain at distance 4.
    alSourcef(s, AL_ROLLOFF_FACTOR, 1.0f);
    if (kind_ == AudioPathKind::Positional) {
        alSourcei(s, AL_SOURCE_RELATIVE, AL_FALSE);
        SetSourcePosition(s, position_);
    } else {
        // Centred on the listener wherever it stands, both sides played as they are.
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(s, AL_POSITION, 0, 0, 0);
        // Without the extension, stereo still passes through OpenAL's panning at the listener.
        if (context_->HasDirectChannels()) alSourcei(s, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    return ALSucceeded();
}

bool OpenALPath::SetVolume(int32_t hundredthsOfDecibel) {
    // An out-of-range value is refused before anything changes.
    if (!IsAttenuation(hundredthsOfDecibel)) return false;
    auto lock = context_->Lock();
    alGetError();
    gain_ = GainOf(hundredthsOfDecibel);
    for (const Voice& voice : voices_)
        alSourcef(voice.Source, AL_GAIN, gain_);
    return ALSucceeded();
}

bool OpenALPath::SetFrequency(uint32_t hertz) {
    // 0 means each sound plays at its own rate; any other value must lie from 100 to 200000 Hz.
    if (hertz != 0 && (hertz < kMinFrequency || hertz > kMaxFrequency)) return false;
    auto lock = context_->Lock();
    alGetError();
    frequency_ = hertz;
    for (const Voice& voice : voices_)
        if (voice.Sound) ApplyPitch(voice);
    return ALSucceeded();
}

bool OpenALPath::SetPosition(AudioVector position) {
    // Mono and stereo paths sit on the listener and have no position to set.
    if (kind_ != AudioPathKind::Positional) return false;
    auto lock = context_->Lock();
    alGetError();
    position_ = position;
    for (const Voice& voice : voices_)
        SetSourcePosition(voice.Source, position_);
    return ALSucceeded();
}

bool OpenALPath::Play(AudioSound& sound) {
    auto* ours = dynamic_cast<OpenALSound*>(&sound);
    // Only this backend's sounds, and only once their buffers exist.
    if (!ours || !ours->Downloaded()) return false;
    auto lock = context_->Lock();
    alGetError();
    Voice& voice = VoiceForNewPlay();
    // Clears whatever the voice held, including an oldest play being cut off.
    Silence(voice);
    // Endless repeats queue one run and let the source loop it. Otherwise the sound plays
    // Repeats() + 1 times: with repeats 2, three runs are queued.
    const bool forever = ours->Repeats() == kRepeatForever;
    voice.Sound = ours;
    // A counter rather than a time, so the oldest play always has the smallest value.
    voice.Started = ++plays_;
    voice.RunsLeft = forever ? 1 : ours->Repeats() + 1;
    alSourcei(voice.Source, AL_LOOPING, forever ? AL_TRUE : AL_FALSE);
    QueueRuns(voice);
    ApplyPitch(voice);
    alSourcePlay(voice.Source);
    if (ALSucceeded()) return true;
    // Frees the voice so a failed play does not count as sounding.
    Silence(voice);
    return false;
}

bool OpenALPath::IsSounding(const Voice& voice) const {
    // A voice with runs still to queue counts as sounding even while its source has stopped
    // between services, so it is not taken as idle.
    return voice.Sound && (voice.RunsLeft > 0 || SourceInt(voice.Source, AL_SOURCE_STATE) == AL_PLAYING);
}

bool OpenALPath::Plays(const OpenALSound& sound) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& voice) { return voice.Sound == &sound && IsSounding(voice); });
}

void OpenALPath::StopPlaysOf(const OpenALSound& sound) {
    for (Voice& voice : voices_)
        if (voice.Sound == &sound) Silence(voice);
}

void OpenALPath::Service() {
    for (Voice& voice : voices_) {
        // A looping voice has RunsLeft 0 after its single run is queued and repeats without help.
        if (!voice.Sound || voice.RunsLeft == 0) continue;
        QueueRuns(voice);
        // A voice that ran dry between two services carries on with its next runs.
        if (SourceInt(voice.Source, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(voice.Source);
    }
    alGetError();
}

OpenALPath::Voice& OpenALPath::VoiceForNewPlay() {
    // The first silent voice; when none is silent, the one started earliest is cut off.
    auto idle = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return !IsSounding(v); });
    if (idle != voices_.end()) return *idle;
    return *std::min_element(voices_.begin(), voices_.end(),
                             [](const Voice& a, const Voice& b) { return a.Started < b.Started; });
}

void OpenALPath::QueueRuns(Voice& voice) const {
    // Played runs are unqueued first, so the queued count below holds only runs still to play.
    ALint processed = SourceInt(voice.Source, AL_BUFFERS_PROCESSED);
    while (processed-- > 0) {
        ALuint done = 0;
        alSourceUnqueueBuffers(voice.Source, 1, &done);
    }
    // The same buffer is queued again for each run. With repeats 20, 21 runs are due: 8 are queued
    // now and 13 are left for the service to add as runs finish.
    const ALuint buffer = voice.Sound->BufferFor(kind_);
    ALint queued = SourceInt(voice.Source, AL_BUFFERS_QUEUED);
    while (voice.RunsLeft > 0 && queued < kQueuedRuns) {
        alSourceQueueBuffers(voice.Source, 1, &buffer);
        --voice.RunsLeft;
        ++queued;
    }
}

void OpenALPath::ApplyPitch(const Voice& voice) const {
    // Pitch is the path's rate over the sound's rate: 22050 Hz on a 44100 Hz sound gives 0.5, an
    // octave down.
    const float pitch = frequency_ == 0
                            ? 1.0f
                            : static_cast<float>(frequency_) / static_cast<float>(voice.Sound->SampleRate());
    alSourcef(voice.Source, AL_PITCH, pitch);
}

void OpenALPath::Silence(Voice& voice) {
    alSourceStop(voice.Source);
    // Unbinding after the stop empties the queue, so the next play starts from a clean queue.
    alSourcei(voice.Source, AL_BUFFER, 0);
    voice.Sound = nullptr;
    voice.RunsLeft = 0;
}

} // namespace tw
