#pragma once
// Ridu, the player's machine. It walks, jumps and aims its gun on the ground, and after a
// transformation in the air it flies, climbs and dives. It fires normal shots, and charged
// shots once the fire key has been held for a second; its shield absorbs hits and slowly
// regrows; flying burns fuel, which canisters refill. It dies when a hit finds the shield
// empty, when the fighter touches the ground or the walker steps into water, and comes back
// five seconds later while lives remain, safe from death for three more seconds.
//
// The body is this sprite (the walker's torso, or the whole fighter); the walker's legs and the
// flash of the shield are sprites of their own in the engine.

#include "game/player/uSprites.h"

#include <cstdint>
#include <functional>

namespace tw {

class TKxRiduLegs : public TKXSprite {
public:
    TKxRiduLegs(TVantaSprite& Engine, TVantaAnimationList* AnimList);

    // Set by the body: a hit on the legs counts as a hit on the body.
    std::function<void(TSprite& Other, int32_t HitX, int32_t HitY)> OnHit;

    void DoMove(float Lag) override;
    void DoCollision(TSprite& Other, int32_t HitX, int32_t HitY) override;
};

class TKxRidu : public TKXSprite {
public:
    TKxRidu(TVantaSprite& Engine, TVantaAnimationList* AnimList);

    TKxRiduLegs* Legs;         // belongs to the engine
    float Aim = 0;             // walker: gun angle -45 .. 45; fighter: pitch -30 .. 30 (degrees, up)
    TKXSprite* ShieldFlash;    // belongs to the engine
    float AliveTime = 99;      // seconds since the last death, at most 99
    bool Flying = false;       // fighter form
    bool Transforming = false; // a transformation animation plays
    bool Reverting = false;    // that transformation is fighter to walker
    float TransformTimer = 99; // seconds since a transformation began or ended
    float FireTimer = 99;      // seconds since the last shot
    float FireHold = 0;        // seconds the fire key has been held
    float Shield = 100;        // 0 .. 100; empty below 1
    float Fuel = 100;          // 0 .. 100
    bool RespawnPending = false;
    int32_t Lives = 3;            // including the current one
    bool Immortal = false;        // cheat: Die does nothing
    bool InfiniteShields = false; // cheat: hits leave the shield as it is
    bool AutoPilot = false;       // set by the level after the first boss: the fighter climbs alone

    // The controls and everything that follows from them, once per frame.
    void DoMove(float Lag) override;
    // Fuel canisters, enemies and enemy shots; hit point relative to this sprite.
    void DoCollision(TSprite& Other, int32_t HitX, int32_t HitY) override;

    // One shot from the gun: charged once the fire key has been held for a second.
    void Fire();
    // Places and fades the shield flash; hides it when its animation has played.
    void UpdateShieldFlash();
    // Explodes, hides, clears the screen of ordinary enemies and enemy shots, loses a life.
    // Nothing happens while immortal or within 8 seconds of the previous death.
    void Die();
    // Back at the left edge with a full shield: as the fighter in the air if it died flying or
    // over water, else as the walker on the ground.
    void Respawn();

private:
    void MoveHorizontally(float Lag);
    void SteerAim(float Lag);
    void JumpAndFall(float Lag);
    void ShowLegs();
    void Transform();
    void MatchLegsToForm();
    void PlaceAfterMove();
    void ReadFireKey();
    void BurnFuel(float Lag);
    void TouchGround();
    void KeepInBounds();
    bool Held(int32_t State) const;
};

} // namespace tw
