#pragma once
// The program's side of game pads: it keeps every pad SDL knows open, so that their buttons
// arrive as events, turns those buttons into the form's keys (SdlPadMapping.h), and tells the
// program when controllers come and go so the game can look up its pad again.
//
// Wiring, with an event listener:
//   const TPadEvent pad = pads.Handle(event, inMenusOrPaused ? TPadUse::Menus : TPadUse::Game);
//   if (pad.Replugged) ...look up the game's pad again...
//   if (pad.Button >= 0 && ...the game takes the button itself (its pause, a binding)...) return;
//   if (pad.Key) form.FormKeyDown(pad.Key, 0);

#include "platform/sdl/SdlPadMapping.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>
#include <cstdint>
#include <map>

namespace tw {

struct TPadEvent {
    uint16_t Key = 0;       // the form key a pad button typed (virtual-key code); 0 for none
    int16_t Button = -1;    // the pad button that went down (PadButtons.h); -1 for none
    bool Replugged = false; // a controller was plugged in or pulled out
};

class TSdlPadEvents {
public:
    // Starts SDL's game-controller subsystem and opens the pads already plugged in.
    TSdlPadEvents();
    ~TSdlPadEvents();
    TSdlPadEvents(const TSdlPadEvents&) = delete;
    TSdlPadEvents& operator=(const TSdlPadEvents&) = delete;

    TPadEvent Handle(const SDL_Event& event, TPadUse use);

    // How many pads are open for their events.
    int Pads() const { return static_cast<int>(pads_.size()); }

private:
    void Open(int deviceIndex);
    void Close(SDL_JoystickID instance);

    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    bool started_ = false;
};

} // namespace tw
