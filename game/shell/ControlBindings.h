#pragma once
// The game's actions and the key and pad button the player gave each of them. Every action has
// a key and a pad button of its own: binding one that another action uses swaps the two, so no
// action is ever left without one. The keys reach the game through the keyboard's key table
// (Assigns) and the pad buttons through the game's controls (uInput.h); the menus keep their
// own fixed keys whatever is bound here.

#include "engine/input/InputStates.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tw {

enum TGameAction : uint8_t { gaLeft, gaRight, gaUp, gaDown, gaJump, gaFire, gaPause };
inline constexpr int GameActionCount = 7;

// The input state each action drives: the four directions, button 1 (jump and transform),
// button 2 (fire) and button 27 (pause, Escape in the keyboard's own default table).
inline constexpr std::array<TInputState, GameActionCount> ActionStates = {
    isLeft, isRight, isUp, isDown, isButton1, isButton2, isButton27};

// "Left", ..., "Jump / transform", "Fire", "Pause": as the controls page lists them.
std::string_view ActionTitle(TGameAction action);
// "left", ..., "jump", "fire", "pause": as the settings file and the state line name them.
std::string_view ActionName(TGameAction action);

struct TControlBindings {
    std::array<int32_t, GameActionCount> Keys;       // device key codes (KeyCodes.h)
    std::array<int32_t, GameActionCount> PadButtons; // pad buttons (PadButtons.h)

    // The arrow keys, Z, X and Escape; the d-pad, A, B and Start.
    static TControlBindings Defaults();

    // Gives the action this key (or button); an action that had it takes the action's old one.
    void BindKey(TGameAction action, int32_t key);
    void BindPadButton(TGameAction action, int32_t button);

    bool operator==(const TControlBindings&) const = default;
};

} // namespace tw
