#pragma once
// The keyboard through SDL's key state, which SDL keeps up to date as the game's event loop
// pumps events.

#include "platform/InputDevices.h"
#include "platform/sdl/SdlAcquisition.h"

namespace tw {

class SdlKeyboard : public KeyboardDevice {
public:
    explicit SdlKeyboard(const CooperativeLevel& level) : acquisition_(level.ForegroundOnly) {}

    bool Acquire() override { return acquisition_.Acquire(); }
    void Unacquire() override { acquisition_.Unacquire(); }
    DeviceRead Read(KeyStateTable& keys) override;

private:
    SdlAcquisition acquisition_;
};

} // namespace tw
