#pragma once
// Acquisition as the SDL input devices share it. A device for the foreground only cannot be
// acquired while no window of the game has the keyboard focus, and loses its acquisition when
// the focus goes; its next read reports InputLost (and keeps doing so while the focus is away,
// so the reader's re-acquire brings it back as soon as the window returns).

#include "platform/InputDevices.h"

namespace tw {

// True while a window of the game has the keyboard focus, or when SDL video is not running
// (then there is no window to be in front of).
bool SdlWindowInFront();

class SdlAcquisition {
public:
    explicit SdlAcquisition(bool foregroundOnly) : foregroundOnly_(foregroundOnly) {}

    bool Acquire();
    void Unacquire();
    // The device lost its input (unplugged, say): reads report InputLost until acquired again.
    void Lose();
    // Whether the device may be read now.
    DeviceRead Check();

private:
    bool foregroundOnly_;
    bool acquired_ = false;
    bool lost_ = false;
};

} // namespace tw
