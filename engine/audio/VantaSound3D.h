#pragma once
// The sound-effect component. Audio paths are mixing channels with a volume, a frequency and,
// for 3D paths, a position; sounds are files loaded on their first play and played on a path,
// mixing with whatever already plays there; module entries are stored with the component and
// nothing more.
//
// The component plays through the AudioDevice it is given, which must outlive it. Its user
// creates the platform paths once, with CreateAudioPaths, after setting up the path list.
// A sound file name is looked up in the current folder first, then in the program's folder.

#include "engine/audio/AudioCollection.h"
#include "platform/AudioDevice.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace tw {

class TVantaSound3D;
class TSoundListItem;

enum TAudioPathType : int32_t { apt3D, aptMono, aptStereo };

enum TAudioPathPool : int32_t {
    appUseIndex, // the path at AudioPathIndex
    app3D,       // a pooled apt3D path
    appMono,     // a pooled aptMono path
    appStereo,   // a pooled aptStereo path
};

class TAudioPathListItem {
public:
    explicit TAudioPathListItem(TVantaSound3D& owner);
    ~TAudioPathListItem(); // stops everything playing on the path
    TAudioPathListItem(const TAudioPathListItem&) = delete;
    TAudioPathListItem& operator=(const TAudioPathListItem&) = delete;
    void Assign(const TAudioPathListItem& source); // the published properties

    // Published.
    std::string Name;
    TAudioPathType AudioPathType = apt3D;
    bool Pool = false; // the pool search may choose this path
    int32_t Channels = 16;
    int32_t Frequency = 22050; // Hz, 0 = each sound's own rate; write through SetFrequency

    // The path's state; write through the setters.
    int32_t Volume = 0; // hundredths of a decibel, 0 (full) to -10000 (silent)
    float SoundPositionX = 0;
    float SoundPositionY = 0;
    float SoundPositionZ = 0;

    // 0 to 100 (clamped), kept as hundredths of a decibel: 100 -> 0, 0 -> -10000.
    void SetVolume(int32_t volume);
    // Negative counts as 0; an unchanged value sends nothing.
    void SetFrequency(int32_t frequency);
    // Sent at once to a 3D path.
    void SetSoundPosition(float x, float y, float z);

    // Makes the platform path (again); the component's CreateAudioPaths does it for every item.
    void CreatePath();
    bool Created() const { return path_ != nullptr; }

    // True while the sound last started here still plays here: started less than 250 ms ago,
    // or reported playing by the device. A path found idle forgets that sound.
    bool Busy();
    TSoundListItem* LastStarted() const { return lastStarted_; }

private:
    friend class TSoundListItem; // starts sounds here and takes itself off when it goes
    void Start(TSoundListItem& item, AudioSound& sound);

    TVantaSound3D& owner_;
    std::unique_ptr<AudioPath> path_;
    TSoundListItem* lastStarted_ = nullptr;
    uint32_t startTime_ = 0; // device milliseconds
};

class TAudioPathListCollection : public TAudioCollection<TAudioPathListItem, TVantaSound3D> {
public:
    explicit TAudioPathListCollection(TVantaSound3D& owner) : TAudioCollection(owner) {}

    // Round robin over the pooled paths of the type, starting after the last one chosen: the
    // first idle one is taken (and remembered); when all are busy the last busy one met is
    // returned and the search position stays; nullptr when the type has no pooled path.
    TAudioPathListItem* SearchPool(TAudioPathType type);

    std::array<int32_t, 3> LastChosen{}; // per TAudioPathType
};

class TSoundListItem {
public:
    explicit TSoundListItem(TVantaSound3D& owner);
    ~TSoundListItem(); // unloads
    TSoundListItem(const TSoundListItem&) = delete;
    TSoundListItem& operator=(const TSoundListItem&) = delete;
    void Assign(const TSoundListItem& source); // the published properties

    // Published.
    std::string Name;
    std::string FileName;     // a new name takes effect once the sound is unloaded
    bool Loop = false;        // write through SetLoop
    uint32_t RepeatCount = 0; // write through SetRepeatCount
    int32_t Volume = 100;     // 0 to 100, given to the path at each play
    int32_t Frequency = 0;    // given to the path at each play (0 = the sound's own rate)
    int32_t Pan = 0;          // stored only
    float SoundPositionX = 0; // given to the path at each play
    float SoundPositionY = 0;
    float SoundPositionZ = 0;
    int32_t AudioPathIndex = 0;
    TAudioPathPool AudioPathPool = appUseIndex;

    bool Loaded() const { return loaded_; }
    void SetLoop(bool loop);
    void SetRepeatCount(uint32_t count);

    // Loads the sound if needed, chooses a path and plays on it. Returns the path, or nullptr
    // when the pool has none.
    TAudioPathListItem* Play();
    void Stop();
    void Unload();
    TAudioPathListItem* LastPath() const { return lastPath_; }

private:
    friend class TAudioPathListItem; // the busy test and paths going away
    void Load();
    TAudioPathListItem* ChoosePath();
    void ForgetOnPaths();

    TVantaSound3D& owner_;
    std::unique_ptr<AudioSound> sound_;
    bool loaded_ = false;
    TAudioPathListItem* lastPath_ = nullptr;
};

class TSoundListCollection : public TAudioCollection<TSoundListItem, TVantaSound3D> {
public:
    explicit TSoundListCollection(TVantaSound3D* owner)
        : TAudioCollection(
              Required(owner, "TSoundListCollection may only be created with TVantaSound3D as owner")) {}
};

// A tracker-module entry. The engine keeps these with the component but does not play them,
// so an entry is never loaded.
class TModListItem {
public:
    explicit TModListItem(TVantaSound3D&) {}
    void Assign(const TModListItem& source);

    std::string Name;
    std::string FileName;
    bool Loop = false;
    uint32_t RepeatCount = 0;
    int32_t Volume = 100;
    bool Loaded() const { return false; }
};

class TModListCollection : public TAudioCollection<TModListItem, TVantaSound3D> {
public:
    explicit TModListCollection(TVantaSound3D* owner)
        : TAudioCollection(
              Required(owner, "TModListCollection may only be created with TVantaSound3D as owner")) {}
};

class TVantaSound3D {
public:
    explicit TVantaSound3D(AudioDevice& device);
    ~TVantaSound3D(); // frees the paths, then the sounds, then the modules
    TVantaSound3D(const TVantaSound3D&) = delete;
    TVantaSound3D& operator=(const TVantaSound3D&) = delete;

    // Published.
    TAudioPathListCollection AudioPathList;
    TSoundListCollection SoundList;
    TModListCollection ModList;
    float ListenerPositionX = 0; // write through the setters
    float ListenerPositionY = 0;
    float ListenerPositionZ = 0;

    void SetAudioPathList(const TAudioPathListCollection& value) { AudioPathList.Assign(value); }
    void SetSoundList(const TSoundListCollection& value) { SoundList.Assign(value); }
    void SetModList(const TModListCollection& value) { ModList.Assign(value); }
    void SetListenerPositionX(float value);
    void SetListenerPositionY(float value);
    void SetListenerPositionZ(float value);

    void CreateAudioPaths();
    AudioDevice& Device() const { return device_; }

private:
    void SetListener(float& coordinate, float value);
    AudioDevice& device_;
};

} // namespace tw
