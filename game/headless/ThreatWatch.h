#pragma once
// What the built-in player without cheats sees coming: every enemy and enemy shot on the screen
// as a box and the way it is moving, as a person reads them off the screen from one frame to the
// next. Boxes are in screen pixels with the camera's height taken out (the ground line is at
// y 420 however high the camera has risen), so a box and its speed do not change when the camera
// follows the fighter.

#include "game/shell/uInterface.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tw {

class TSprite;

// The ground line in the watch's coordinates.
inline constexpr float GroundLineY = 420;

struct TBox {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0; // left, top, right, bottom
};

struct TThreat {
    TBox Box;
    float VelX = 0, VelY = 0; // pixels per second, y down
    float Damage = 0;         // shield points a touch costs
    bool Shot = false;        // an enemy shot, not an enemy
};

// A sprite's box in the watch's coordinates.
TBox BoxOf(const TSprite& sprite, float worldY);

class TThreatWatch {
public:
    // Once a frame, before the player acts: reads the screen.
    void Look(const TfrmInterface& form);
    const std::vector<TThreat>& Threats() const { return threats_; }

private:
    struct TSeen {
        float X = 0, Y = 0;
        float VelX = 0, VelY = 0;
    };
    std::vector<TThreat> threats_;
    std::unordered_map<const TSprite*, TSeen> seen_; // by the last frame's sprites
    float lastWorldX_ = 0;
    float lastAliveTime_ = 0;
};

} // namespace tw
