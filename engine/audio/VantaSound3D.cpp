/*
 * Runs audio paths and the sounds played on them. A sound loads on its first Play, picks a path by
 * index or by pool search, pushes its volume, frequency and position onto that path, and starts
 * there. Paths and sounds point at each other without owning: a path remembers the sound last
 * started on it, for Busy, and a sound remembers the path it last played on. Each clears the
 * other's pointer when it stops or is destroyed. The component's destructor empties the path list
 * before the sound list because path destructors walk the sound list.
 */
#include "engine/audio/VantaSound3D.h"

#include "platform/ProgramPaths.h"

#include <algorithm>

namespace tw {

namespace {

// A sound started this recently counts as playing even before the device reports it.
constexpr uint32_t kStartingMilliseconds = 250;

// apt3D, and any value outside the enum, maps to a positional path.
AudioPathKind KindOf(TAudioPathType type) {
    switch (type) {
    case aptMono:
        return AudioPathKind::Mono;
    case aptStereo:
        return AudioPathKind::Stereo;
    case apt3D:
        break;
    }
    return AudioPathKind::Positional;
}

void Require(bool worked, const char* message) {
    if (!worked) throw EVantaError(message);
}

} // namespace

// ---- audio paths

TAudioPathListItem::TAudioPathListItem(TVantaSound3D& owner) : owner_(owner) {}

TAudioPathListItem::~TAudioPathListItem() {
    // Clears LastPath of every sound last played here, so no sound keeps pointing at a destroyed
    // path.
    owner_.SoundList.ForEach([this](TSoundListItem& sound) {
        if (sound.lastPath_ == this) sound.lastPath_ = nullptr;
    });
}

void TAudioPathListItem::Assign(const TAudioPathListItem& source) {
    Name = source.Name;
    AudioPathType = source.AudioPathType;
    Pool = source.Pool;
    Channels = source.Channels;
    Frequency = source.Frequency;
}

void TAudioPathListItem::SetVolume(int32_t volume) {
    // The scale is linear in hundredths of a decibel: 100 gives 0, 50 gives -5000, 0 gives -10000.
    Volume = std::clamp(volume, 0, 100) * 100 - 10000;
    if (path_) Require(path_->SetVolume(Volume), "Error setting volume");
}

void TAudioPathListItem::SetFrequency(int32_t frequency) {
    frequency = std::max(frequency, 0);
    // An unchanged frequency sends nothing, so a Play at the path's current frequency makes no
    // device call.
    if (frequency == Frequency) return;
    Frequency = frequency;
    if (path_) Require(path_->SetFrequency(static_cast<uint32_t>(Frequency)), "Error setting frequency");
}

void TAudioPathListItem::SetSoundPosition(float x, float y, float z) {
    SoundPositionX = x;
    SoundPositionY = y;
    SoundPositionZ = z;
    // The position is stored for any path but sent only to a created 3D path; CreatePath sends it
    // later to a path not yet created.
    if (path_ && AudioPathType == apt3D)
        Require(path_->SetPosition({x, y, z}), "Error setting sound position");
}

void TAudioPathListItem::CreatePath() {
    // The old path goes first, so if anything below throws, the item is left with no path and
    // Created is false.
    path_.reset();
    AudioOpened<AudioPath> opened = owner_.Device().CreatePath(KindOf(AudioPathType), Channels);
    Require(opened.Failure != AudioOpenFailure::NoChannel,
            "Failed to create standard audio path. DirectX 8 may not be installed");
    // The new path takes the state this item already holds.
    bool ready = opened.Object && opened.Object->SetVolume(Volume) &&
                 opened.Object->SetFrequency(static_cast<uint32_t>(Frequency));
    if (ready && AudioPathType == apt3D)
        ready = opened.Object->SetPosition({SoundPositionX, SoundPositionY, SoundPositionZ});
    // A missing object and any refused setting give this one error; path_ is set only after every
    // setting took.
    Require(ready, "Failed GetObjectInPath. DirectX 8 may not be installed");
    path_ = std::move(opened.Object);
}

// The sound last started here counts only while it is still loaded, still has its sound, and has
// not since been played on another path. A sound started 100 ms ago is busy whatever the device
// says; at 300 ms the device's playing report decides. Finding the path idle clears lastStarted_,
// so Busy also changes state.
bool TAudioPathListItem::Busy() {
    TSoundListItem* sound = lastStarted_;
    const bool busy =
        sound && sound->loaded_ && sound->sound_ && sound->lastPath_ == this &&
        (owner_.Device().Milliseconds() - startTime_ < kStartingMilliseconds || sound->sound_->IsPlaying());
    if (!busy) lastStarted_ = nullptr;
    return busy;
}

void TAudioPathListItem::Start(TSoundListItem& item, AudioSound& sound) {
    // A path not yet created throws here, just as a refused play does.
    Require(path_ && path_->Play(sound), "Error playing sound");
    lastStarted_ = &item;
    startTime_ = owner_.Device().Milliseconds();
}

TAudioPathListItem* TAudioPathListCollection::SearchPool(TAudioPathType type) {
    // A value outside the enum would index past LastChosen.
    if (type < apt3D || type > aptStereo) return nullptr;
    int32_t& last = LastChosen[type];
    const int32_t count = Count();
    TAudioPathListItem* lastBusy = nullptr;
    // Visits each index once, starting just after the last one chosen and wrapping around: with 4
    // paths and last at 1, the order is 2, 3, 0, 1. With no paths the loop does not run, so there
    // is no modulo by zero.
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t at = (last + i) % count;
        TAudioPathListItem* path = Items(at);
        if (!path->Pool || path->AudioPathType != type) continue;
        // Calling Busy on an idle path also makes that path forget its last sound.
        if (!path->Busy()) {
            last = at;
            return path;
        }
        lastBusy = path;
    }
    // Only an idle choice moves the search position; the busy path returned is the last busy one
    // in visiting order.
    return lastBusy;
}

// ---- sounds

TSoundListItem::TSoundListItem(TVantaSound3D& owner) : owner_(owner) {}

TSoundListItem::~TSoundListItem() {
    // Unload can throw from Stop. The throw is swallowed, and ForgetOnPaths runs afterwards so
    // that no path keeps a pointer to this item even when Stop failed.
    try {
        Unload();
    } catch (const EVantaError&) {
        // The device would not stop it; releasing the sound below silences it all the same.
    }
    ForgetOnPaths();
}

void TSoundListItem::Assign(const TSoundListItem& source) {
    Name = source.Name;
    FileName = source.FileName;
    Loop = source.Loop;
    RepeatCount = source.RepeatCount;
    Volume = source.Volume;
    Frequency = source.Frequency;
    Pan = source.Pan;
    SoundPositionX = source.SoundPositionX;
    SoundPositionY = source.SoundPositionY;
    SoundPositionZ = source.SoundPositionZ;
    AudioPathIndex = source.AudioPathIndex;
    AudioPathPool = source.AudioPathPool;
}

void TSoundListItem::SetLoop(bool loop) {
    // While the sound is unloaded only the flag changes; Load applies it later.
    if (loop == Loop) return;
    Loop = loop;
    if (!loaded_) return;
    if (Loop)
        Require(sound_->SetRepeats(kRepeatForever), "Error looping sound");
    else
        Require(sound_->SetRepeats(RepeatCount), "Error setting number of repeat counts");
}

void TSoundListItem::SetRepeatCount(uint32_t count) {
    if (count == RepeatCount) return;
    RepeatCount = count;
    // A looping sound keeps repeating forever; its count is sent when the loop is turned off.
    if (loaded_ && !Loop) Require(sound_->SetRepeats(RepeatCount), "Error setting number of repeat counts");
}

void TSoundListItem::Load() {
    sound_ = owner_.Device().LoadSound(FindDataFile(FileName));
    // The device returning no sound counts as a failed load.
    if (!sound_) throw EVantaError("Error loading sound: " + FileName);
    loaded_ = true;
    Require(sound_->Download(), "Error downloading sound");
    if (Loop)
        Require(sound_->SetRepeats(kRepeatForever), "Error looping sound");
    else
        sound_->SetRepeats(RepeatCount); // a sound that keeps its old repeats still plays
}

TAudioPathListItem* TSoundListItem::ChoosePath() {
    switch (AudioPathPool) {
    case appUseIndex:
        // Items throws EListError for an index outside the list.
        return owner_.AudioPathList.Items(AudioPathIndex);
    case app3D:
        return owner_.AudioPathList.SearchPool(apt3D);
    case appMono:
        return owner_.AudioPathList.SearchPool(aptMono);
    case appStereo:
        return owner_.AudioPathList.SearchPool(aptStereo);
    }
    // Any other pool value chooses no path.
    return nullptr;
}

TAudioPathListItem* TSoundListItem::Play() {
    if (!loaded_) Load();
    TAudioPathListItem* path = ChoosePath();
    // The path's settings are sent before the start, so the sound plays at this sound's level,
    // rate and position. The settings stay on the path for whatever else mixes there.
    if (path) {
        path->SetVolume(Volume);
        path->SetFrequency(Frequency);
        path->SetSoundPosition(SoundPositionX, SoundPositionY, SoundPositionZ);
        path->Start(*this, *sound_);
    }
    // Recorded even when null, so LastPath shows that this play found no path.
    lastPath_ = path;
    return path;
}

void TSoundListItem::Stop() {
    if (!loaded_) return;
    Require(sound_->Stop(), "Error stopping sound");
    // Paths that last started this sound stop counting it as busy.
    ForgetOnPaths();
}

void TSoundListItem::Unload() {
    if (!loaded_) return;
    Stop();
    // Releasing the sound and clearing loaded_ make the next Play load again, from FileName as it
    // then stands.
    sound_.reset();
    loaded_ = false;
}

void TSoundListItem::ForgetOnPaths() {
    owner_.AudioPathList.ForEach([this](TAudioPathListItem& path) {
        if (path.lastStarted_ == this) path.lastStarted_ = nullptr;
    });
}

// ---- modules

void TModListItem::Assign(const TModListItem& source) {
    Name = source.Name;
    FileName = source.FileName;
    Loop = source.Loop;
    RepeatCount = source.RepeatCount;
    Volume = source.Volume;
}

// ---- the component

TVantaSound3D::TVantaSound3D(AudioDevice& device)
    : AudioPathList(*this), SoundList(this), ModList(this), device_(device) {}

TVantaSound3D::~TVantaSound3D() {
    // Paths go first: their destructors walk SoundList, which must still hold its sounds. The
    // sounds' own ForgetOnPaths then walks an empty path list.
    AudioPathList.Clear();
    SoundList.Clear();
    ModList.Clear();
}

void TVantaSound3D::CreateAudioPaths() {
    // A throw from one path stops the pass, and later paths stay uncreated.
    AudioPathList.ForEach([](TAudioPathListItem& path) { path.CreatePath(); });
}

void TVantaSound3D::SetListenerPositionX(float value) {
    SetListener(ListenerPositionX, value);
}
void TVantaSound3D::SetListenerPositionY(float value) {
    SetListener(ListenerPositionY, value);
}
void TVantaSound3D::SetListenerPositionZ(float value) {
    SetListener(ListenerPositionZ, value);
}

void TVantaSound3D::SetListener(float& coordinate, float value) {
    // An unchanged coordinate sends nothing. A changed one is stored first, and then all three
    // coordinates go to the device together, so the field keeps the new value even when the device
    // refuses it.
    if (value == coordinate) return;
    coordinate = value;
    Require(device_.SetListenerPosition({ListenerPositionX, ListenerPositionY, ListenerPositionZ}),
            "Error setting listener position");
}

} // namespace tw
