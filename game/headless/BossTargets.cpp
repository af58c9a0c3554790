#include "game/headless/BossTargets.h"

#include "engine/graphics/VantaImageList.h"
#include "game/enemies/uBoss1.h"
#include "game/enemies/uFinalBoss.h"
#include "game/player/uSpriteRidu.h"

#include <algorithm>
#include <cmath>

namespace tw {

std::optional<TTarget> FindTarget(const TVantaSprite& sprites) {
    if (const TKxBoss* boss = FindSprite<TKxBoss>(sprites, [](const TKxBoss& b) { return !b.Destroyed; }))
        return TTarget{boss->X + 20, boss->Y + 45, boss->VelY}; // the dome: its top 80 rows count
    const TKxFinalBoss* boss =
        FindSprite<TKxFinalBoss>(sprites, [](const TKxFinalBoss& b) { return !b.Destroyed; });
    if (!boss) return std::nullopt;
    // The lower ship's hull shows below the boss's.
    if (boss->LowerAlive && boss->LowerShip)
        return TTarget{boss->LowerShip->X + 10, boss->LowerShip->Y + 30, boss->VelY};
    // The upper ship lies on the boss's deck, which turns every shot from the left away before
    // it reaches the ship: the shots start inside the ship.
    if (boss->UpperAlive && boss->UpperShip) {
        const TKxFinalBossShip& ship = *boss->UpperShip;
        return TTarget{ship.X + 50, ship.Y + 34, boss->VelY, ship.X - 80, true};
    }
    return TTarget{boss->X + 40, boss->Y + 90, boss->VelY};
}

TMuzzle FighterMuzzle(const TfrmInterface& form, const TKxRidu& player, float shotAngle) {
    const TImageListItem* shot = form.ImgSpriteRidu.ImageList.Items(ChargedShotImage);
    // The fighter fires from 100 pixels right of its position and 30 up; a game sprite's
    // picture stands on the ground line at 420 plus the camera height, and the shot 10 pixels
    // lower.
    return {player.AnimX + 100 + shot->ImageWidth / 2.0f,
            form.Sprites.WorldY + 430 + player.AnimY - 30 - shotAngle - shot->ImageHeight / 2.0f};
}

void FighterAttack(const TfrmInterface& form, const TKxRidu& player, const TTarget& target, TControls& c) {
    const TMuzzle muzzle = FighterMuzzle(form, player, player.Aim);
    if (target.PointBlank) {
        Cruise(player, player.Altitude + (muzzle.Y - target.Y), c);
        return;
    }
    const float flight = std::max(target.X - muzzle.X, 1.0f) / PlayerShotSpeed;
    const float aim = Degrees(std::atan2(muzzle.Y - (target.Y + target.VelY * flight), target.X - muzzle.X));
    Pitch(player, std::clamp(aim, -30.0f, 30.0f), 1, c);
}

} // namespace tw
