/*
 * Reads a raw SDL joystick into the engine's joystick record and keeps the device usable across
 * unplugging. Each open device holds its own reference on SDL's joystick subsystem, taken in Open
 * and given back in the destructor, and likewise one on the haptic subsystem while a haptic handle
 * is open. Acquire reopens a detached controller by finding an unopened device with the same GUID,
 * then applies the last autocenter setting again. Read marks a detached controller lost before the
 * acquisition check, so it reports the loss instead of stale values.
 */
#include "platform/sdl/SdlJoystick.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cstring>

namespace tw {

namespace {

// The subsystem stays up while any controller is open, whoever else quits it.
bool StartJoysticks() {
    return SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
}

bool SameGuid(const SDL_JoystickGUID& a, const SDL_JoystickGUID& b) {
    return std::memcmp(a.data, b.data, sizeof(a.data)) == 0;
}

} // namespace

// Device indices shift as controllers come and go, so the index is looked up afresh from the
// instance id each time.
int SdlDeviceIndexOf(SDL_JoystickID instance) {
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count; ++index)
        if (SDL_JoystickGetDeviceInstanceID(index) == instance) return index;
    return -1;
}

int SdlReplugged(const SDL_JoystickGUID& guid) {
    // Refreshes SDL's device list so a controller plugged back in is counted. A device counts only
    // if no joystick is open on its instance, so another open controller of the same kind is never
    // taken.
    SDL_JoystickUpdate();
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count; ++index)
        if (SameGuid(SDL_JoystickGetDeviceGUID(index), guid) &&
            !SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index)))
            return index;
    return -1;
}

std::vector<JoystickInstance> SdlJoystick::Enumerate() {
    std::vector<JoystickInstance> instances;
    if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0) return instances;
    SDL_JoystickUpdate(); // notice controllers plugged in since the last look
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count; ++index) {
        const char* name = SDL_JoystickNameForIndex(index);
        instances.push_back({SDL_JoystickGetDeviceInstanceID(index), name ? name : ""});
    }
    return instances;
}

std::unique_ptr<SdlJoystick> SdlJoystick::Open(const JoystickInstance& instance,
                                               const CooperativeLevel& level) {
    // Takes this device's reference on the subsystem; the failure path below gives it back, and
    // the destructor gives it back otherwise.
    if (!StartJoysticks()) return nullptr;
    const int index = SdlDeviceIndexOf(static_cast<SDL_JoystickID>(instance.InstanceId));
    SDL_Joystick* joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    if (!joystick) {
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        return nullptr;
    }
    return std::unique_ptr<SdlJoystick>(new SdlJoystick(joystick, level));
}

SdlJoystick::SdlJoystick(SDL_Joystick* joystick, const CooperativeLevel& level)
    : joystick_(joystick), guid_(SDL_JoystickGetGUID(joystick)), acquisition_(level.ForegroundOnly) {}

SdlJoystick::~SdlJoystick() {
    CloseHaptic();
    SDL_JoystickClose(joystick_);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

bool SdlJoystick::Acquire() {
    // A detached controller is first sought again by GUID; if none is found, the acquisition is
    // marked lost and acquiring fails.
    if (!SDL_JoystickGetAttached(joystick_)) Reopen();
    if (!SDL_JoystickGetAttached(joystick_)) {
        acquisition_.Lose();
        return false;
    }
    return acquisition_.Acquire();
}

void SdlJoystick::Reopen() {
    const int index = SdlReplugged(guid_);
    if (SDL_Joystick* joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr) {
        // The haptic handle belongs to the old joystick, so it is closed before that joystick; the
        // stored autocenter setting then goes to the new one.
        CloseHaptic();
        SDL_JoystickClose(joystick_);
        joystick_ = joystick;
        SetAutocenter(autocenter_);
    }
}

JoystickCapabilities SdlJoystick::Capabilities() const {
    return {std::max(SDL_JoystickNumAxes(joystick_), 0), std::max(SDL_JoystickNumButtons(joystick_), 0),
            std::max(SDL_JoystickNumHats(joystick_), 0)};
}

void SdlJoystick::SetAutocenter(bool on) {
    // Stored even when the device has no haptics, so a reopened controller gets the same setting.
    autocenter_ = on;
    if (SDL_JoystickIsHaptic(joystick_) != SDL_TRUE) return;
    if (!haptic_) {
        if (!hapticSubsystem_) {
            if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
            hapticSubsystem_ = true;
        }
        haptic_ = SDL_HapticOpenFromJoystick(joystick_);
        if (!haptic_) return;
    }
    // On sets autocentering to 100 and off to 0; a device without the autocenter feature is left
    // alone.
    if (SDL_HapticQuery(haptic_) & SDL_HAPTIC_AUTOCENTER) SDL_HapticSetAutocenter(haptic_, on ? 100 : 0);
}

void SdlJoystick::CloseHaptic() {
    if (haptic_) SDL_HapticClose(haptic_);
    haptic_ = nullptr;
    if (hapticSubsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    hapticSubsystem_ = false;
}

void SdlJoystick::Poll() {
    SDL_JoystickUpdate();
}

DeviceRead SdlJoystick::Read(JoystickDeviceState& state) {
    if (!SDL_JoystickGetAttached(joystick_)) acquisition_.Lose();
    const DeviceRead check = acquisition_.Check();
    if (check != DeviceRead::Ok) return check;

    // Only the record's slots are filled: extra axes, hats or buttons are dropped, and slots past
    // the controller's counts keep what the caller left. SDL's axes reach -32768, and readings
    // below -JoystickAxisLimit are raised to it.
    const int axes = std::min(SDL_JoystickNumAxes(joystick_), JoystickAxisSlots);
    for (int axis = 0; axis < axes; ++axis)
        state.Axes[axis] = std::max<int32_t>(SDL_JoystickGetAxis(joystick_, axis), -JoystickAxisLimit);
    const int hats = std::min(SDL_JoystickNumHats(joystick_), JoystickPovSlots);
    for (int hat = 0; hat < hats; ++hat)
        state.Povs[hat] = SdlHatToPov(SDL_JoystickGetHat(joystick_, hat));
    const int buttons = std::min(SDL_JoystickNumButtons(joystick_), JoystickButtonSlots);
    for (int button = 0; button < buttons; ++button)
        state.Buttons[button] = SDL_JoystickGetButton(joystick_, button) ? InputDownBit : 0;
    return DeviceRead::Ok;
}

uint32_t SdlHatToPov(Uint8 hat) {
    // Each of SDL's eight directions is 4500 on from the last, clockwise from up at 0: right is
    // 9000, left-down 22500. Centred, and any mask not listed, gives JoystickPovCentred.
    switch (hat) {
    case SDL_HAT_UP:
        return 0;
    case SDL_HAT_RIGHTUP:
        return 4500;
    case SDL_HAT_RIGHT:
        return 9000;
    case SDL_HAT_RIGHTDOWN:
        return 13500;
    case SDL_HAT_DOWN:
        return 18000;
    case SDL_HAT_LEFTDOWN:
        return 22500;
    case SDL_HAT_LEFT:
        return 27000;
    case SDL_HAT_LEFTUP:
        return 31500;
    default:
        return JoystickPovCentred;
    }
}

} // namespace tw
