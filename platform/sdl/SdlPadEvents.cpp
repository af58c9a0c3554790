/*
 * Keeps a game-controller handle open, keyed by instance id, for every device SDL recognises as a
 * pad, so that the pads' button events arrive. Handle opens and closes pads as SDL reports them
 * and flags any controller being plugged in or pulled out. It also turns a pad's button press into
 * a form key and a button number.
 */
#include "platform/sdl/SdlPadEvents.h"

#include <SDL2/SDL.h>

namespace tw {

TSdlPadEvents::TSdlPadEvents() : started_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    if (!started_) return;
    // SDL also reports these as added; Open takes each pad once.
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count; ++index)
        Open(index);
}

TSdlPadEvents::~TSdlPadEvents() {
    for (const auto& [instance, pad] : pads_)
        SDL_GameControllerClose(pad);
    pads_.clear();
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void TSdlPadEvents::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A negative instance id means SDL failed. A pad that is already open, such as one opened by
    // the constructor and then reported as added, is not opened twice.
    if (instance < 0 || pads_.contains(instance)) return;
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) pads_[instance] = pad;
}

void TSdlPadEvents::Close(SDL_JoystickID instance) {
    const auto found = pads_.find(instance);
    if (found == pads_.end()) return;
    SDL_GameControllerClose(found->second);
    pads_.erase(found);
}

TPadEvent TSdlPadEvents::Handle(const SDL_Event& event, TPadUse use) {
    TPadEvent result;
    if (!started_) return result;
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        Open(event.cdevice.which); // a device index
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        Close(event.cdevice.which); // an instance id
        break;
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED:
        result.Replugged = true; // pads and raw joysticks alike
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        // Presses from a controller not held open here are ignored. Button is set only for numbers
        // that the engine's pad numbering covers.
        if (pads_.contains(event.cbutton.which)) {
            result.Key = PadFormKey(static_cast<SDL_GameControllerButton>(event.cbutton.button), use);
            if (event.cbutton.button < PadButtonCount) result.Button = event.cbutton.button;
        }
        break;
    default:
        break;
    }
    return result;
}

} // namespace tw
