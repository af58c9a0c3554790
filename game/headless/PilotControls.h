#pragma once
// The built-in players' hands: the game keys held in a frame, and the small steering habits both
// players share (turning the gun or the nose, running or flying towards a place, climbing to a
// height). They press keys only; the game decides what the keys do.

#include "game/headless/HeadlessKeys.h"

#include <cstdint>

namespace tw {

class TKxRidu;
class TSprite;
class TVantaSprite;

// The controls held in a frame.
struct TControls {
    bool Left = false, Right = false, Up = false, Down = false, Jump = false, Fire = false;
};

// Holds exactly the keys of `c` down: the arrows, Z and X.
void Apply(THeadlessKeys& keys, const TControls& c);

// The first live sprite of class T that `wanted` accepts.
template <class T, class Wanted> const T* FindSprite(const TVantaSprite& sprites, Wanted wanted);

float Degrees(float radians);

// Turns the gun (the walker) or the nose (the fighter) towards `aim` degrees.
void Pitch(const TKxRidu& player, float aim, float tolerance, TControls& c);
// Runs or flies towards the screen x `x`.
void Steer(const TKxRidu& player, float x, TControls& c);
// The fighter climbs or dives towards an altitude, steeper the farther it is.
void Cruise(const TKxRidu& player, float altitude, TControls& c);

} // namespace tw

#include "engine/core/VantaSprite.h"

namespace tw {

template <class T, class Wanted> const T* FindSprite(const TVantaSprite& sprites, Wanted wanted) {
    for (int32_t i = 0; i < sprites.Count(); ++i) {
        const auto* sprite = dynamic_cast<const T*>(sprites.Items(i));
        if (sprite && !sprite->Dead && wanted(*sprite)) return sprite;
    }
    return nullptr;
}

} // namespace tw
