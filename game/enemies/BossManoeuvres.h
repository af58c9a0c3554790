#pragma once
// What the two bosses do alike: the approach from the right edge, following the player's
// height, turning redder with every hit, and the blasts of their dying.

#include <cstdint>

namespace tw {

class TKxEnemy;

// Left of this x a boss fights and can be hurt; right of it, it is still arriving.
constexpr float BossFightingX = 400;

// The approach: -90 pixels a second at x 640, easing to -10 at x 400.
float BossArrivalSpeed(float AnimX);
// Drifts towards the player's height, gaining speed, but climbs away from the ground.
void FollowPlayerHeight(TKxEnemy& Boss);
// Opaque red, whiter the more hit points are left: green and blue are HitPoints x Step.
uint32_t HitPointColor(int32_t HitPoints, float Step);
// A blast of random kind at a random point of the boss's image.
void DyingBlast(const TKxEnemy& Boss, float Scale);
// The last, big blast at the boss's centre.
void FinalBlast(const TKxEnemy& Boss);

} // namespace tw
