#pragma once
// The game's sound in a browser: emscripten's OpenAL, fed from the program's loop (there are
// no threads), paused while the page is hidden. A browser starts sound only after the player
// has pressed a key or clicked on the page; until then the game plays on silently and the
// page shows its "click or press a key for sound" line, which this takes away once the sound
// runs (the page's Module.onSoundAllowed()).

#include "platform/AudioDevice.h"

#include <memory>

namespace tw {

class OpenALFedAudio;

class TWebSound {
public:
    // Opens the browser's sound output; without one the game runs silent (said once on
    // standard error) and the page is told there is nothing to wait for.
    TWebSound();
    ~TWebSound();
    TWebSound(const TWebSound&) = delete;
    TWebSound& operator=(const TWebSound&) = delete;

    // The device the game plays through.
    AudioDevice& Device() { return *device_; }

    // Once per turn of the program's loop.
    void Feed();
    // The page was hidden or shown again.
    void PageHidden(bool hidden);

private:
    std::unique_ptr<AudioDevice> device_;
    OpenALFedAudio* output_ = nullptr; // device_, when it is the real output
    bool told_ = false;                // the page knows sound runs (or never will)
};

} // namespace tw
