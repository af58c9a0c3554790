#include "program/SdlFormEvents.h"

#include "platform/sdl/SdlFormKeys.h"
#include "platform/sdl/SdlInput.h"

namespace tw {

void TSdlFormEvents::Handle(const SDL_Event& event) {
    const TfrmInterface& form = events_.Form();
    // A game runs and is not paused: the pads are its controls.
    const bool playing = !form.InMenu && !form.SkipFrame;
    const TPadEvent pad = pads_.Handle(event, playing ? TPadUse::Game : TPadUse::Menus);
    if (pad.Replugged) events_.PadsReplugged();
    // Taken when bound on the controls page, or the game's pause button.
    const bool padTaken = pad.Button >= 0 && events_.PadButton(pad.Button);
    if (pad.Key && !padTaken) events_.KeyDown(pad.Key, 0);
    if (playing && event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
         (event.window.event == SDL_WINDOWEVENT_HIDDEN && hidden_ == TWhenHidden::Pauses)))
        events_.PauseGame();
    if (auto message = SdlWindowMessage(event)) events_.Message(*message);
    if (auto key = SdlKeyDown(event)) events_.KeyDown(*key);
    for (char typed : SdlKeyPresses(event))
        events_.KeyPress(typed);
}

} // namespace tw
