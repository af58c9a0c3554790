#pragma once
// A game controller through SDL's joystick interface: up to eight axes, four hats and 32
// buttons of the record the engine reads. An unplugged controller reads InputLost; acquiring it
// again finds the same kind of controller (by its GUID) once it is plugged back in.

#include "platform/InputDevices.h"
#include "platform/sdl/SdlAcquisition.h"

#include <SDL2/SDL_haptic.h>
#include <SDL2/SDL_joystick.h>
#include <memory>
#include <vector>

namespace tw {

class SdlJoystick : public JoystickDevice {
public:
    // The attached controllers, by SDL's device order; none while SDL's joystick subsystem is
    // down (the input system keeps it up).
    static std::vector<JoystickInstance> Enumerate();
    // nullptr when the controller is no longer attached or cannot be opened.
    static std::unique_ptr<SdlJoystick> Open(const JoystickInstance& instance, const CooperativeLevel& level);

    ~SdlJoystick() override;
    SdlJoystick(const SdlJoystick&) = delete;
    SdlJoystick& operator=(const SdlJoystick&) = delete;

    bool Acquire() override;
    void Unacquire() override { acquisition_.Unacquire(); }
    JoystickCapabilities Capabilities() const override;
    void SetAutocenter(bool on) override;
    void Poll() override;
    DeviceRead Read(JoystickDeviceState& state) override;

private:
    SdlJoystick(SDL_Joystick* joystick, const CooperativeLevel& level);
    void Reopen();
    void CloseHaptic();

    SDL_Joystick* joystick_;
    SDL_JoystickGUID guid_;
    SdlAcquisition acquisition_;
    SDL_Haptic* haptic_ = nullptr;
    bool hapticSubsystem_ = false;
    bool autocenter_ = true;
};

// The device index of an attached joystick; -1 when it is gone.
int SdlDeviceIndexOf(SDL_JoystickID instance);

// The device index of a joystick of this kind (GUID) that nobody has open: the same one,
// plugged back in. -1 when there is none.
int SdlReplugged(const SDL_JoystickGUID& guid);

// The hat position of an SDL hat mask, as the record holds it.
uint32_t SdlHatToPov(Uint8 hat);

} // namespace tw
