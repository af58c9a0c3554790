/*
 * Turns wanted controls into keys and keeps the steering habits: Apply passes each control through
 * Hold, which presses or releases a key only when its state has to change, and Pitch, Steer and
 * Cruise set a pair of opposing keys from a band around a target.
 */
#include "game/headless/PilotControls.h"

#include "game/player/uSpriteRidu.h"

#include <algorithm>
#include <numbers>

namespace tw {

namespace {

void Hold(THeadlessKeys& keys, uint16_t key, bool down) {
    if (down && !keys.IsDown(key)) keys.Down(key);
    if (!down && keys.IsDown(key)) keys.Up(key);
}

} // namespace

void Apply(THeadlessKeys& keys, const TControls& c) {
    Hold(keys, vkLeft, c.Left);
    Hold(keys, vkRight, c.Right);
    Hold(keys, vkUp, c.Up);
    Hold(keys, vkDown, c.Down);
    Hold(keys, 'Z', c.Jump);
    Hold(keys, 'X', c.Fire);
}

float Degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

void Pitch(const TKxRidu& player, float aim, float tolerance, TControls& c) {
    c.Up = player.Aim < aim - tolerance;
    c.Down = player.Aim > aim + tolerance;
}

void Steer(const TKxRidu& player, float x, TControls& c) {
    // The wanted speed is twice the distance, capped at 150: 40 pixels short gives 80, and within
    // 10 of it both keys stay up.
    const float speed = std::clamp((x - player.AnimX) * 2, -150.0f, 150.0f);
    c.Right = player.VelX < speed - 10;
    c.Left = player.VelX > speed + 10;
}

void Cruise(const TKxRidu& player, float altitude, TControls& c) {
    // The wanted pitch is half the altitude gap, capped at 30 either way: 100 below the target
    // gives 30 up.
    Pitch(player, std::clamp((altitude - player.Altitude) * 0.5f, -30.0f, 30.0f), 1, c);
}

} // namespace tw
