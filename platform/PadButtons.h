#pragma once
// A game pad's buttons by their place on the pad, whoever made it: A is the bottom one of the
// four face buttons, B the right one, X the left one, Y the top one. A pad's joystick record
// (InputDevices.h) holds button b in button slot b, so the input component reads it as the
// button state isButton1 + b. A controller of unknown layout numbers its buttons its own way
// and reads in the same slots.

#include <cstdint>

namespace tw {

// clang-format off
enum TPadButton : uint8_t {
    pbA, pbB, pbX, pbY, pbBack, pbGuide, pbStart, pbLeftStick, pbRightStick,
    pbLeftShoulder, pbRightShoulder, pbDpadUp, pbDpadDown, pbDpadLeft, pbDpadRight,
    pbMisc, pbPaddle1, pbPaddle2, pbPaddle3, pbPaddle4, pbTouchpad,
};
// clang-format on

inline constexpr int PadButtonCount = 21;

} // namespace tw
