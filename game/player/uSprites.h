#pragma once
// The base of every game object: the fighter and its parts, shots, enemies, effects, pickups.
//
// Game sprites live in ground coordinates. AnimX is pixels from the screen's left edge; AnimY is
// 0 on the ground line and negative above it. The ground line is at screen y 420 while the
// camera (the engine's WorldY) is at height 0, and moves down the screen as the camera rises.
// Every move step puts the base point there, less the height of the sprite's image and its Lift,
// so a sprite at AnimY 0 stands with its lower edge on the ground line. Game sprites ignore the
// engine's world offset and scroll themselves with the engine's DeltaX.

#include "engine/core/uAnimLib.h"

#include <cstdint>
#include <string>

namespace tw {

class TImageListItem;
class TVantaAnimationList;

// At the ground line the ground scrolls this many times the world's scroll step (the engine's
// DeltaX), the water this many times.
constexpr float GroundScrollFactor = 4.8f;
constexpr float WaterScrollFactor = 2.6f;

class TKXSprite : public TAdvancedAnimationSprite {
public:
    // The sprite joins the engine; AnimList is the list whose animations and images it uses
    // (not owned; may be empty for a sprite that shows nothing).
    TKXSprite(TVantaSprite& Engine, TVantaAnimationList* AnimList);
    // Leaves the shadow device first, so no shadow of this frame refers to a freed sprite.
    ~TKXSprite() override;

    int32_t Lift = 0; // pixels the sprite stands above its ground position (negative: below it)
    TVantaAnimationList* AnimList;
    TVantaSprite* SpriteEngine; // the owning engine, the same object as Engine
    bool Landed = true;         // Altitude <= 0 after the last move step
    bool Splashes = true;       // comes down onto water with a splash
    float VelX = 0, VelY = 0;   // pixels per second
    float Altitude = 0;         // height above the ground line after the last move step

    // Animations, velocity, placement on the ground line, altitude and the splash test.
    void DoMove(float Lag) override;
    void DoCollision(TSprite& Other, int32_t HitX, int32_t HitY) override;

    // V moved towards 0 by Rate x Lag, never past it.
    static float Decelerate(float V, float Rate, float Lag);

    // The full size of the current image; 0 without one.
    int32_t ImageWidth() const;
    int32_t ImageHeight() const;
    // Image number Index of the animation list's image list.
    TImageListItem* ListImage(int32_t Index) const;
    // Player 0 plays animation number Index, or the animation of that name (none if the list
    // has no such name). The sprite must have a player.
    void PlayAnimation(int32_t Index);
    void PlayAnimation(const std::string& Name);

private:
    bool ComesDownOntoWater() const;
};

} // namespace tw
