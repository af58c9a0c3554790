#pragma once
// The built-in player's tactics when it plays without cheats, one frame at a time: whether Ridu
// walks or flies (walking saves the fuel the water stretches need, and it takes off before the
// water and lands on land only), where it wants to be (level with the next enemy to shoot it
// down, low over a fuel canister, level with a boss's weak spot), and which keys get it there
// while its reflexes keep it out of the way of enemies, their shots and deadly ground.

#include "game/headless/ManoeuvrePlanner.h"
#include "game/headless/PilotControls.h"
#include "game/headless/ThreatWatch.h"
#include "game/shell/uInterface.h"

namespace tw {

class TKxRidu;

class TMortalPilot {
public:
    // The keys for this frame of a game.
    TControls Decide(const TfrmInterface& form, const TKxRidu& player);

private:
    bool WantsToWalk(const TfrmInterface& form, const TKxRidu& player);
    void Walk(const TfrmInterface& form, const TKxRidu& player, TControls& c);
    void TakeOff(const TKxRidu& player, TControls& c);
    void Fly(const TfrmInterface& form, const TKxRidu& player, bool land, TControls& c);
    TBody BodyOf(const TfrmInterface& form, const TKxRidu& player) const;

    TThreatWatch watch_;
    TManoeuvrePlanner planner_;
    bool walking_ = true; // the last decision between walking and flying
};

} // namespace tw
