/*
 * Picks the game's sound device: the fed OpenAL output when it opens, otherwise a silent device,
 * and then output_ stays null so Feed and PageHidden do nothing. told_ lets the page hear of
 * allowed sound at most once, either here when silent or in the first Feed after the browser's
 * audio runs.
 */
#include "platform/web/WebSound.h"

#include "platform/openal/OpenALAudio.h"

#include <cstdio>
#include <emscripten.h>
#include <string>

namespace tw {

namespace {

// clang-format off
// Whether the browser lets the sound of emscripten's OpenAL context play yet.
EM_JS(int, BrowserSoundRuns, (), {
    return typeof AL !== 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx &&
           AL.currentCtx.audioCtx.state === 'running' ? 1 : 0;
});

EM_JS(void, TellPageSoundAllowed, (), {
    if (Module['onSoundAllowed']) Module['onSoundAllowed']();
});
// clang-format on

} // namespace

TWebSound::TWebSound() {
    std::string whyNot;
    if (auto output = OpenALFedAudio::Open(nullptr, whyNot)) {
        // The raw pointer is taken before the move, which leaves `output` empty.
        output_ = output.get();
        device_ = std::move(output);
        return;
    }
    std::fprintf(stderr, "Tarnwing: %s; the game runs without sound.\n", whyNot.c_str());
    device_ = CreateSilentAudioDevice();
    told_ = true;
    TellPageSoundAllowed(); // nothing to click for
}

TWebSound::~TWebSound() = default;

void TWebSound::Feed() {
    if (!output_) return;
    output_->Feed();
    // Polled every turn until the context's state reads running, after which told_ stops the
    // checks.
    if (!told_ && BrowserSoundRuns()) {
        told_ = true;
        TellPageSoundAllowed();
    }
}

void TWebSound::PageHidden(bool hidden) {
    if (output_) output_->Pause(hidden);
}

} // namespace tw
