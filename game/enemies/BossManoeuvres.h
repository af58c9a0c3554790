#pragma once
// What the two bosses do alike: the entry above the right edge, the approach, following the
// player's height, turning redder with every hit, the sinking in a chain of blasts, and the
// sound of their removal (the final boss's escort ships share the last two).

#include <cstdint>

namespace tw {

class TKxEnemy;

// Left of this x a boss fights and can be hurt; right of it, it is still arriving.
constexpr float BossFightingX = 400;

// A boss's start: above the right edge, first animation, deadly to touch.
void EnterAsBoss(TKxEnemy& Boss);
// The approach: -90 pixels a second at x 640, easing to -10 at x 400.
float BossArrivalSpeed(float AnimX);
// Drifts towards the player's height, gaining speed, but climbs away from the ground.
void FollowPlayerHeight(TKxEnemy& Boss);
// Opaque red, whiter the more hit points are left: green and blue are HitPoints x Step.
uint32_t HitPointColor(int32_t HitPoints, float Step);
// One hit that counts: a hit point less, and the colour for those left. True when none is left.
bool TakeBossHit(TKxEnemy& Boss, int32_t& HitPoints, float ColorStep);
// One frame of the dying sequence: the boss sinks, with a blast every BlastInterval seconds at a
// random scale from 0.5 to 1.5, drawn every frame or only for a blast. True once it has lasted
// four seconds; the boss then goes with FinalBlast.
bool SinkInBlasts(TKxEnemy& Boss, float Lag, float& BlastTimer, float& DyingTime, float BlastInterval,
                  bool ScaleDrawnEveryFrame);
// The sound of a boss or an escort ship leaving.
void PlayBossRemovalSound();
// A blast of random kind at a random point of the boss's image.
void DyingBlast(const TKxEnemy& Boss, float Scale);
// The last, big blast at the boss's centre.
void FinalBlast(const TKxEnemy& Boss);

} // namespace tw
