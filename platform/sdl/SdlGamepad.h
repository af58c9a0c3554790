#pragma once
// A game pad that SDL knows (one in its game-controller database) read through SDL's
// game-controller interface (SdlPadMapping.h): whatever the make, the left stick is axes 0 and
// 1 and each button reads in the slot of its place on the pad. An unplugged pad reads InputLost; the
// program looks its pads up again when one is plugged in (TSdlGamepads).

#include "platform/InputDevices.h"
#include "platform/sdl/SdlAcquisition.h"

#include <SDL2/SDL_gamecontroller.h>
#include <memory>

namespace tw {

class SdlGamepad : public JoystickDevice {
public:
    // nullptr when the device is gone, is no game controller SDL knows, or cannot be opened.
    static std::unique_ptr<SdlGamepad> Open(const JoystickInstance& instance, const CooperativeLevel& level);

    ~SdlGamepad() override;
    SdlGamepad(const SdlGamepad&) = delete;
    SdlGamepad& operator=(const SdlGamepad&) = delete;

    bool Acquire() override;
    void Unacquire() override { acquisition_.Unacquire(); }
    JoystickCapabilities Capabilities() const override;
    void SetAutocenter(bool) override {} // pads have no centring spring
    void Poll() override;
    DeviceRead Read(JoystickDeviceState& state) override;

private:
    SdlGamepad(SDL_GameController* pad, const CooperativeLevel& level);

    SDL_GameController* pad_;
    SdlAcquisition acquisition_;
};

} // namespace tw
