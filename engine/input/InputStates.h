#pragma once
// The 32 logical input states every device is read into: the four directions and up to 28
// buttons. A set of them is 32 bits, state i being bit i.

#include <cstdint>

namespace tw {

// clang-format off
enum TInputState : uint8_t {
    isUp, isDown, isLeft, isRight,
    isButton1, isButton2, isButton3, isButton4, isButton5, isButton6, isButton7,
    isButton8, isButton9, isButton10, isButton11, isButton12, isButton13, isButton14,
    isButton15, isButton16, isButton17, isButton18, isButton19, isButton20, isButton21,
    isButton22, isButton23, isButton24, isButton25, isButton26, isButton27, isButton28,
};
// clang-format on

inline constexpr int InputStateCount = 32;
inline constexpr int InputButtonCount = 28;

class TInputStates {
public:
    constexpr TInputStates() = default;
    constexpr explicit TInputStates(uint32_t bits) : Bits(bits) {}

    // States outside 0 .. 31 are never members and cannot be added.
    constexpr bool Contains(int state) const {
        return state >= 0 && state < InputStateCount && (Bits >> state) & 1u;
    }
    constexpr void Include(int state) {
        if (state >= 0 && state < InputStateCount) Bits |= 1u << state;
    }
    constexpr void Exclude(int state) {
        if (state >= 0 && state < InputStateCount) Bits &= ~(1u << state);
    }
    constexpr void Clear() { Bits = 0; }
    constexpr bool Empty() const { return Bits == 0; }

    // The members of this set that are not in other.
    constexpr TInputStates operator-(TInputStates other) const { return TInputStates(Bits & ~other.Bits); }
    constexpr bool operator==(const TInputStates&) const = default;

    uint32_t Bits = 0;
};

} // namespace tw
