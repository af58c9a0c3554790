#include "game/headless/ThreatWatch.h"

#include "game/enemies/uFinalBoss.h"
#include "game/enemies/uSpriteEnemy.h"
#include "game/enemies/uSpriteEnemyShoot.h"
#include "game/enemies/uSpriteLandMine.h"
#include "game/enemies/uSpriteLandTrap.h"
#include "game/enemies/uSpriteMoby.h"
#include "game/enemies/uSpriteScorpion.h"
#include "game/player/uSpriteRidu.h"

#include <cmath>

namespace tw {

namespace {

constexpr float EnemyShotDamage = 5;
constexpr float MaxStepPixels = 60; // farther in one frame is another sprite at the same address
// The escort ships cost no shield, but with the shield empty any touch is deadly.
constexpr float ShipDamage = 2;
// The final boss's two guns fire straight left, every half second or so, from these heights
// above its position; a person soon learns to keep out of their rows.
constexpr float GunRows[] = {-105, -20};
constexpr float GunShotSize = 16;
constexpr float GunRowDamage = 2.5f;
constexpr float FightingX = 400; // a boss to the right of this is still arriving

// The way a sprite seen for the first time moves: its own speed, and the ground's or the water's
// under it.
void FirstGuess(const TKxEnemy& enemy, float scrollSpeed, float& velX, float& velY) {
    velX = enemy.VelX;
    velY = enemy.VelY;
    if (dynamic_cast<const TKxLandMine*>(&enemy) || dynamic_cast<const TKxLandTrap*>(&enemy) ||
        dynamic_cast<const TKxScorpion*>(&enemy))
        velX -= GroundScrollFactor * scrollSpeed;
    else if (dynamic_cast<const TKxMoby*>(&enemy))
        velX -= 2 * scrollSpeed;
}

} // namespace

TBox BoxOf(const TSprite& sprite, float worldY) {
    const float y = sprite.Y - worldY;
    return {sprite.X, y, sprite.X + static_cast<float>(sprite.Width), y + static_cast<float>(sprite.Height)};
}

void TThreatWatch::Look(const TfrmInterface& form) {
    const TVantaSprite& sprites = form.Sprites;
    const TKxRidu* player = form.World.GamePlayer;
    // Frames without a turn (a skipped frame, a pause) show nothing moving: keep what was seen.
    const float aliveTime = player ? player->AliveTime : 0;
    const bool moved = sprites.WorldX != lastWorldX_ || aliveTime != lastAliveTime_;
    lastWorldX_ = sprites.WorldX;
    lastAliveTime_ = aliveTime;
    const float lag = form.DXTimer.DeltaTime;

    std::unordered_map<const TSprite*, TSeen> seen;
    threats_.clear();
    for (int32_t i = 0; i < sprites.Count(); ++i) {
        const TSprite* sprite = sprites.Items(i);
        if (sprite->Dead || !sprite->Collide) continue;
        TThreat threat;
        const auto* shot = dynamic_cast<const TKxEnemyShoot*>(sprite);
        const auto* enemy = dynamic_cast<const TKxEnemy*>(sprite);
        if (!shot && !enemy) continue;
        threat.Box = BoxOf(*sprite, sprites.WorldY);
        TSeen now{threat.Box.X1, threat.Box.Y1};
        if (shot) {
            threat.Shot = true;
            threat.Damage = EnemyShotDamage;
            float heading = shot->Heading;
            if (heading == TKxEnemyShoot::NotAimed && player) // it aims at the player next frame
                heading = std::atan2(player->Y + 40 - shot->Y, player->X + 40 - shot->X);
            now.VelX = std::cos(heading) * shot->Speed;
            now.VelY = std::sin(heading) * shot->Speed;
        } else {
            threat.Damage = dynamic_cast<const TKxFinalBossShip*>(enemy) ? ShipDamage : enemy->ContactDamage;
            const auto before = seen_.find(sprite);
            if (before == seen_.end() || std::abs(before->second.X - now.X) > MaxStepPixels ||
                std::abs(before->second.Y - now.Y) > MaxStepPixels) {
                FirstGuess(*enemy, form.ScrollSpeed, now.VelX, now.VelY);
            } else if (moved && lag > 0) {
                now.VelX = (now.X - before->second.X) / lag;
                now.VelY = (now.Y - before->second.Y) / lag;
            } else {
                now.VelX = before->second.VelX;
                now.VelY = before->second.VelY;
            }
        }
        threat.VelX = now.VelX;
        threat.VelY = now.VelY;
        seen.emplace(sprite, now);
        threats_.push_back(threat);
        if (const auto* boss = dynamic_cast<const TKxFinalBoss*>(sprite);
            boss && !boss->Destroyed && boss->AnimX <= FightingX)
            for (const float row : GunRows) {
                const float top = GroundLineY - GunShotSize + boss->AnimY + row;
                threats_.push_back({{0, top, boss->X, top + GunShotSize}, 0, 0, GunRowDamage, true});
            }
    }
    seen_ = std::move(seen);
}

} // namespace tw
