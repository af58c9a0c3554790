#pragma once
// Where the built-in players shoot the bosses: the weak spots in the order they have to fall,
// the point where a shot leaves the fighter's gun, and the pitch that sends a shot from there
// into a weak spot. Only charged shots hurt a boss.

#include "game/headless/PilotControls.h"
#include "game/shell/uInterface.h"

#include <optional>

namespace tw {

// The charged shot's picture in the fighter's image list (its size places the shot) and its speed.
inline constexpr int32_t ChargedShotImage = 60;
inline constexpr float PlayerShotSpeed = 640;
// Where the fighter waits while it shoots at a boss.
inline constexpr float BossStandX = 100;

// What to shoot at: a point on the screen and how fast it sinks, and where to be meanwhile.
struct TTarget {
    float X = 0, Y = 0, VelY = 0;
    float StandX = BossStandX;
    bool PointBlank = false; // the shots must start inside the target
};

// The weak spot of the boss now on the screen, if one is there and still standing.
std::optional<TTarget> FindTarget(const TVantaSprite& sprites);

// The screen point where a shot fired now from the fighter's gun at `shotAngle` would start:
// its centre.
struct TMuzzle {
    float X = 0, Y = 0;
};
TMuzzle FighterMuzzle(const TfrmInterface& form, const TKxRidu& player, float shotAngle);

// The fighter points its nose, and with it the shot's path, at the target; diving or climbing
// that way also brings it level with the target.
void FighterAttack(const TfrmInterface& form, const TKxRidu& player, const TTarget& target, TControls& c);

} // namespace tw
