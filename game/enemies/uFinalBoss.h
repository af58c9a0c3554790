#pragma once
// The final boss, at the end of the Moon stage, and its two escort ships. While either ship
// lives the boss cannot be hurt; it fires twin shots, rings of coloured shots and aimed volleys.

#include "game/enemies/uSpriteEnemy.h"

#include <cstdint>

namespace tw {

class TKxFinalBoss;

// The colour of the shot at 10 x Step degrees in the boss's rings: the hue goes once round the
// colour circle, at half saturation and half lightness.
uint32_t RingShotColor(int32_t Step);

class TKxFinalBossShip : public TKxEnemy {
public:
    // Kind 1 is the upper ship, 0 the lower one.
    TKxFinalBossShip(TVantaSprite& Engine, TVantaAnimationList* AnimList, uint8_t Kind, TKxFinalBoss* Owner);
    ~TKxFinalBossShip() override;

    TKxFinalBoss* Owner; // places the ship every frame; nullptr once the boss is gone
    int32_t HitPoints = 3;
    uint8_t Kind;

    void Kill() override;
    void DoCollision(TSprite& Other, int32_t HitX, int32_t HitY) override;
};

class TKxFinalBoss : public TKxEnemy {
public:
    TKxFinalBoss(TVantaSprite& Engine, TVantaAnimationList* AnimList);
    ~TKxFinalBoss() override;

    float BlastTimer = 0;  // while dying, seconds since the last blast
    float FireTimer = 0;   // seconds since the last twin-shot chance
    float RingTimer = 0;   // seconds since the last ring chance
    float VolleyTimer = 0; // seconds since the last volley chance
    int32_t HitPoints = 6;
    bool Destroyed = false;
    float DyingTime = 0;
    TKxFinalBossShip* UpperShip = nullptr; // belong to the sprite engine; nullptr once freed
    TKxFinalBossShip* LowerShip = nullptr;
    bool UpperAlive = true;
    bool LowerAlive = true;

    void Kill() override;
    void DoCollision(TSprite& Other, int32_t HitX, int32_t HitY) override;
    void DoMove(float Lag) override;

    // From the ships: one has been shot down, or is being freed.
    void ShipDestroyed(const TKxFinalBossShip* Ship);
    void ShipFreed(const TKxFinalBossShip* Ship);

private:
    TKxEnemyShoot* Shoot(float Speed, uint32_t Color, float X, float Y, float Heading);
    void FireTwinShots(float Lag);
    void FireRings(float Lag);
    void FireVolley(float Lag);
    void PlaceShips();
};

} // namespace tw
