#pragma once
// The animated sprite: a sprite with a row of animation players that run in its DoMove. Its
// position, angle, scale and alpha each have a base part, the game's, and an animation part,
// written by the players (and by the game); the sprite shows their combination:
// position = base + animation, angle = base + animation, scale = animation x base,
// alpha = base x animation / 255.

#include "engine/core/VantaAnimationList.h"
#include "engine/core/VantaSprite.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tw {

class TAdvancedAnimationSprite : public TSprite {
public:
    explicit TAdvancedAnimationSprite(TVantaSprite& engine) : TSprite(engine) {}
    ~TAdvancedAnimationSprite() override;

    int32_t PlayerCount = 0;
    int32_t BaseAlpha = 255;
    float BaseX = 0, BaseY = 0;
    float BaseAngle = 0;
    float BaseScaleX = 1, BaseScaleY = 1;
    int32_t AnimAlpha = 0;
    float AnimX = 0, AnimY = 0;
    float AnimRotation = 0;
    float AnimScaleX = 0, AnimScaleY = 0;

    // A new set of n players, each reset without an animation; the old ones and their progress
    // are gone. The same count again changes nothing.
    void SetPlayerCount(int32_t n);
    // The player at Index (0 .. PlayerCount-1); EListError otherwise.
    TVantaAnimationPlayer* Players(int32_t Index) const;

    void SetAnimX(float x);
    void SetAnimY(float y);
    void SetBaseX(float x);
    void SetBaseY(float y);
    void SetAnimRotation(float r);
    void SetAnimAlpha(int32_t a);
    void SetAnimScaleX(float s);
    void SetAnimScaleY(float s);

    // From another animated sprite: its players' animations, each started afresh (the counts
    // must match). From any other sprite: the plain sprite copy.
    void Assign(const TSprite& source) override;
    // Runs the players in order, so where two set the same property the higher index wins.
    void DoMove(float lag) override;

private:
    std::vector<std::unique_ptr<TVantaAnimationPlayer>> players_;
};

} // namespace tw
