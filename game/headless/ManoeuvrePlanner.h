#pragma once
// The built-in player's reflexes: a second ahead, where would each way of holding the keys take
// the machine, and what would it meet there? It tries a handful of ways (nose or gun up, level
// or down; left, nothing or right; a jump on foot), moves the machine along each as the game
// would, moves every threat along the way it is going, and keeps the way that costs the least
// shield, keeps off deadly ground, and ends nearest where the player wants to be.

#include "game/headless/PilotControls.h"
#include "game/headless/ThreatWatch.h"

#include <functional>
#include <vector>

namespace tw {

// The player's machine as the planner moves it.
struct TBody {
    TBox Box;            // the body, with the legs on foot, in the watch's coordinates
    float X = 0;         // screen x of its position
    float Altitude = 0;  // above the ground line
    float VelX = 0;      // pixels per second
    float VelY = 0;      // on foot: pixels per second, y down
    float Aim = 0;       // the fighter's pitch, degrees up
    bool Flying = false; // the fighter, else the walker
    bool NoFuel = false; // the fighter's nose drops by itself
};

// Where the player wants to be, and how much it matters against a shield point.
struct TGoal {
    float X = 0, Altitude = 0;
    float Weight = 1;
    float Floor = 30; // the fighter stays this high above deadly ground
};

// Whether the ground under screen x `x` will be deadly in `seconds`: land for the fighter on
// the Earth, water for the walker.
using TDeadlyGround = std::function<bool(float x, float seconds)>;

// A place to make for: the keys steer towards it, the fighter's nose pitched more steeply the
// farther away it is, as Steer and Cruise do.
struct TManoeuvre {
    float X = 0;        // screen x
    float Altitude = 0; // the fighter's
    bool Jump = false;  // on foot
    float Cost = 0;     // all told, in shield points
    float Danger = 0;   // of that, what threats and the ground would cost
};

class TManoeuvrePlanner {
public:
    TManoeuvre Plan(const TBody& body, const std::vector<TThreat>& threats, const TGoal& goal,
                    const TDeadlyGround& deadly);
    // The keys for the first moment of a manoeuvre.
    static void Hold(const TBody& body, const TManoeuvre& manoeuvre, TControls& c);

private:
    // Fills in the manoeuvre's cost and danger.
    void Cost(const TBody& body, TManoeuvre& manoeuvre, const std::vector<TThreat>& threats,
              const TGoal& goal, const TDeadlyGround& deadly) const;
    TManoeuvre last_;
    float lastDx_ = 0, lastDy_ = 0; // the last choice, relative to where the machine was
};

} // namespace tw
