/*
 * A bookkeeping audio device: sounds, paths and songs register themselves with the device on
 * construction and remove themselves on destruction, so the device's lists always show the live
 * objects. Each play started on a path is recorded in the device's Plays with that path's settings
 * at that moment. Whether a play is still sounding is worked out from the device's clock, which
 * moves only through Advance. Every operation first asks the device whether it has been set to
 * fail, and returns false, nullptr or nullopt without changing any state if so.
 */
#include "platform/null/NullAudio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace tw {

namespace {

// True only for an existing regular file that also opens for reading; the error_code overload
// keeps a filesystem error from throwing.
bool Readable(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && std::ifstream(path).good();
}

template <class T> void Forget(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

// Stopped plays are silent at once; a play set with kRepeatForever never ends; otherwise it lasts
// its length once plus once per repeat.
bool NullAudioPlay::Sounding(uint32_t now, uint32_t lengthMs) const {
    if (Stopped) return false;
    if (Repeats == kRepeatForever) return true;
    const uint64_t lasts = uint64_t{lengthMs} * (uint64_t{Repeats} + 1);
    // The unsigned difference keeps working when the 32-bit clock wraps. Example: 500 ms with 2
    // repeats lasts 1500 ms, so a play started at 100 still sounds at 1599 and has ended at 1600.
    return uint32_t(now - StartedAt) < lasts;
}

// ---- sounds

NullAudioSound::NullAudioSound(NullAudioDevice& device, std::string file, uint32_t lengthMs)
    : File(std::move(file)), LengthMs(lengthMs), device_(device) {
    device_.Sounds.push_back(this);
}

NullAudioSound::~NullAudioSound() {
    // Stop runs first so the plays of this sound read as ended; then their Sound pointers are
    // cleared so no play refers to a destroyed sound.
    Stop();
    for (NullAudioPlay& play : device_.Plays)
        if (play.Sound == this) play.Sound = nullptr;
    Forget(device_.Sounds, this);
}

bool NullAudioSound::Download() {
    if (device_.Fails(NullAudioFailure::DownloadSound)) return false;
    Downloaded = true;
    return true;
}

bool NullAudioSound::SetRepeats(uint32_t repeats) {
    if (device_.Fails(NullAudioFailure::SetRepeats)) return false;
    Repeats = repeats;
    return true;
}

bool NullAudioSound::IsPlaying() const {
    const uint32_t now = device_.Milliseconds();
    return std::any_of(device_.Plays.begin(), device_.Plays.end(), [&](const NullAudioPlay& play) {
        return play.Sound == this && play.Sounding(now, LengthMs);
    });
}

bool NullAudioSound::Stop() {
    if (device_.Fails(NullAudioFailure::StopSound)) return false;
    for (NullAudioPlay& play : device_.Plays)
        if (play.Sound == this) play.Stopped = true;
    return true;
}

// ---- paths

NullAudioPath::NullAudioPath(NullAudioDevice& device, AudioPathKind kind, int32_t channels)
    : Kind(kind), Channels(channels), device_(device) {
    device_.Paths.push_back(this);
}

NullAudioPath::~NullAudioPath() {
    // Plays through a destroyed path end immediately and lose their path pointer.
    for (NullAudioPlay& play : device_.Plays)
        if (play.Path == this) {
            play.Stopped = true;
            play.Path = nullptr;
        }
    Forget(device_.Paths, this);
}

bool NullAudioPath::SetVolume(int32_t hundredthsOfDecibel) {
    if (device_.Fails(NullAudioFailure::SetVolume) || !IsAttenuation(hundredthsOfDecibel)) return false;
    Volume = hundredthsOfDecibel;
    ++VolumeSends;
    return true;
}

bool NullAudioPath::SetFrequency(uint32_t hertz) {
    if (device_.Fails(NullAudioFailure::SetFrequency)) return false;
    Frequency = hertz;
    ++FrequencySends;
    return true;
}

bool NullAudioPath::SetPosition(AudioVector position) {
    if (device_.Fails(NullAudioFailure::SetPosition) || Kind != AudioPathKind::Positional) return false;
    Position = position;
    ++PositionSends;
    return true;
}

bool NullAudioPath::Play(AudioSound& sound) {
    // Only sounds loaded by this backend can be played, and only after Download succeeded.
    auto* ours = dynamic_cast<NullAudioSound*>(&sound);
    if (device_.Fails(NullAudioFailure::PlaySound) || !ours || !ours->Downloaded) return false;
    if (device_.ForgetsEndedPlays) {
        const uint32_t now = device_.Milliseconds();
        // Before recording a new play, drops every play whose path or sound is gone or whose time
        // has run out, so a long run keeps the list short.
        std::erase_if(device_.Plays, [now](const NullAudioPlay& play) {
            return !play.Path || !play.Sound || !play.Sounding(now, play.Sound->LengthMs);
        });
    }
    // The record copies the sound's repeats and the path's volume, frequency and position, so
    // later setter calls do not change plays already started.
    device_.Plays.push_back(
        {this, ours, ours->File, device_.Milliseconds(), ours->Repeats, Volume, Frequency, Position});
    return true;
}

// ---- songs

NullAudioSong::NullAudioSong(NullAudioDevice& device, std::string file, uint32_t lengthMs)
    : File(std::move(file)), Length(lengthMs / 1000.0), device_(device) {
    device_.Songs.push_back(this);
}

NullAudioSong::~NullAudioSong() {
    Forget(device_.Songs, this);
}

double NullAudioSong::Now() const {
    // While running, the position is the last mark plus the device time since the mark, capped at
    // Length. Example: Length 3.0, position set to 2.5 at 1000 ms: at 1400 ms it reads 2.9, and at
    // 2000 ms it reads 3.0 rather than 3.5.
    if (!Running) return markPosition_;
    return std::min(Length, markPosition_ + uint32_t(device_.Milliseconds() - markMs_) / 1000.0);
}

bool NullAudioSong::Run() {
    if (device_.Fails(NullAudioFailure::RunSong)) return false;
    // Calling Run on a song that is already running keeps its mark, so its position keeps counting
    // from where it was.
    if (!Running) {
        markMs_ = device_.Milliseconds();
        Running = true;
    }
    return true;
}

bool NullAudioSong::Stop() {
    if (device_.Fails(NullAudioFailure::StopSong)) return false;
    // Stores the current position before Running is cleared, so a later Run resumes from there.
    markPosition_ = Now();
    Running = false;
    return true;
}

bool NullAudioSong::SetPosition(double seconds) {
    if (device_.Fails(NullAudioFailure::SongPosition) || !std::isfinite(seconds)) return false;
    // Out-of-range seconds are clamped into 0..Length. The clock mark moves too, so a running song
    // counts on from the new position.
    markPosition_ = std::clamp(seconds, 0.0, Length);
    markMs_ = device_.Milliseconds();
    return true;
}

std::optional<double> NullAudioSong::Position() {
    if (device_.Fails(NullAudioFailure::ReadPosition)) return std::nullopt;
    return Now();
}

std::optional<double> NullAudioSong::Duration() {
    if (device_.Fails(NullAudioFailure::ReadDuration)) return std::nullopt;
    return Length;
}

bool NullAudioSong::SetVolume(int32_t hundredthsOfDecibel) {
    if (device_.Fails(NullAudioFailure::SongVolume) || !IsAttenuation(hundredthsOfDecibel)) return false;
    Volume = hundredthsOfDecibel;
    ++VolumeSends;
    return true;
}

bool NullAudioSong::SetBalance(int32_t hundredthsOfDecibel) {
    if (device_.Fails(NullAudioFailure::SongBalance) || !IsBalance(hundredthsOfDecibel)) return false;
    Balance = hundredthsOfDecibel;
    return true;
}

// ---- the device

uint32_t NullAudioDevice::LengthOf(const std::string& file) const {
    const auto found = lengths_.find(file);
    // Files never given a length through SetLength last DefaultLengthMs.
    return found == lengths_.end() ? DefaultLengthMs : found->second;
}

std::unique_ptr<AudioSound> NullAudioDevice::LoadSound(const std::string& path) {
    if (Fails(NullAudioFailure::LoadSound) || !Readable(path)) return nullptr;
    return std::make_unique<NullAudioSound>(*this, path, LengthOf(path));
}

AudioOpened<AudioPath> NullAudioDevice::CreatePath(AudioPathKind kind, int32_t channels) {
    // A channel count below 1 is reported in the same way as a device set to fail the channel.
    if (Fails(NullAudioFailure::CreatePath) || channels < 1) return {nullptr, AudioOpenFailure::NoChannel};
    if (Fails(NullAudioFailure::PathControls)) return {nullptr, AudioOpenFailure::NoControl};
    return {std::make_unique<NullAudioPath>(*this, kind, channels)};
}

bool NullAudioDevice::SetListenerPosition(AudioVector position) {
    if (Fails(NullAudioFailure::SetListener)) return false;
    Listener = position;
    ++ListenerSends;
    return true;
}

AudioOpened<AudioSong> NullAudioDevice::OpenSong(const std::string& path) {
    // Every request is recorded, including the ones that fail below.
    SongRequests.push_back(path);
    if (Fails(NullAudioFailure::OpenPlayer)) return {nullptr, AudioOpenFailure::NoChannel};
    if (Fails(NullAudioFailure::PlayerControls)) return {nullptr, AudioOpenFailure::NoControl};
    // Readability is checked only after the injected failures, so Unreadable is reported only when
    // neither of those is set.
    if (!Readable(path)) return {nullptr, AudioOpenFailure::Unreadable};
    return {std::make_unique<NullAudioSong>(*this, path, LengthOf(path))};
}

} // namespace tw
