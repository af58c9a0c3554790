#pragma once
// The base of every hostile object. An enemy dies in one touch of the player's fighter, its
// legs or any of its shots (kinds with hit points or immunities decide otherwise), explodes when
// the player destroyed it, vanishes without a trace when the terrain under it is wrong for it,
// and fires shots aimed at the player.

#include "game/player/uSprites.h"

#include <cstdint>

namespace tw {

class TKxEnemyShoot;

// Enemies come in at the screen's right edge.
constexpr float EnemyEntryX = 640;

class TKxEnemy : public TKXSprite {
public:
    using TKXSprite::TKXSprite;

    bool Killed = false;     // destroyed by the player: removal makes an explosion
    bool LandOnly = false;   // vanishes as soon as the ground under it is water
    bool WaterOnly = false;  // vanishes as soon as the ground under it is not water
    float ContactDamage = 0; // shield points the player loses when it touches this enemy

    // Removal; an enemy the player destroyed leaves an explosion.
    void Kill() override;
    void DoCollision(TSprite& Other, int32_t HitX, int32_t HitY) override;
    // The terrain check, then the game sprite's move step. Kinds run it before their own work.
    void DoMove(float Lag) override;

    // One shot from the enemy's centre, aimed at the player when it first moves.
    TKxEnemyShoot* Fire(uint32_t Color, float Speed, float Accuracy);

    // The player's fighter, its legs or one of its shots.
    static bool IsPlayerPart(const TSprite& Other);

    // The enemy's centre in ground coordinates, where its explosions go.
    float CentreX() const;
    float CentreY() const;
    // An explosion of the given kind and scale, opaque white, centred on (X, Y).
    void Explode(int32_t Kind, float X, float Y, float Scale, bool GroundFixed) const;

protected:
    // Moves left with the ground, which scrolls 4.8 times the world's scroll step at the
    // ground line.
    void ScrollWithGround();
};

} // namespace tw
