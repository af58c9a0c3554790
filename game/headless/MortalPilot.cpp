#include "game/headless/MortalPilot.h"

#include "game/effects/uSpriteFuel.h"
#include "game/enemies/uSpriteBomber.h"
#include "game/enemies/uSpriteLandMine.h"
#include "game/enemies/uSpriteLandTrap.h"
#include "game/enemies/uSpriteMoby.h"
#include "game/enemies/uSpriteOvni.h"
#include "game/enemies/uSpriteScorpion.h"
#include "game/enemies/uSpriteShadow.h"
#include "game/headless/BossTargets.h"
#include "game/headless/FuelPlan.h"
#include "game/player/uLevels.h"
#include "game/player/uSpriteRidu.h"
#include "game/scenery/uScenary.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

constexpr float PixelsPerUnit = 4.2f;
constexpr float WalkX = 120; // where the walker keeps to: room to see what comes
constexpr float FlyX = 70;   // where the fighter keeps to
constexpr float CruiseAltitude = 140;
constexpr float LowestCruise = 50, HighestCruise = 420;
constexpr float FullEnough = 92;              // fuel above which a canister is not worth a dive
constexpr float TakeOffLead = 90;             // units before the water where the walker must take off
constexpr float LandingLead = 450;            // units of land ahead that a landing needs
constexpr float FuelReserve = 12;             // fuel kept back for what the plan cannot foresee
constexpr float WalkHysteresis = 3;           // fuel either side of the reserve: no dithering
constexpr float CanisterOverlap = 12;         // pixels of a canister the fighter's belly must reach
constexpr float BossLow = 80, BossHigh = 320; // the heights the fighter fights a boss at
constexpr float AimBeforeShot = 0.15f;        // seconds before a charged shot to aim it
constexpr float FarStandX = 20;               // away from a boss: more time to see its shots come
constexpr float CalmDanger = 1.5f;            // a manoeuvre's danger below which nothing threatens
constexpr float AnticipateUnits = 250;        // a canister's coming, to be low when it passes
constexpr float CanisterWeight = 6;           // a canister matters more than a few shield points

bool Moon(const TfrmInterface& form) {
    return form.World.GameScenary && form.World.GameScenary->Moon;
}

// Where Ridu stands on the way, in the level's units.
float PositionOf(const TfrmInterface& form, const TKxRidu& player) {
    return form.Sprites.WorldX + player.X / PixelsPerUnit;
}

// Whether the level's water test will hold under screen x `x` in `seconds`, the scroll going on
// as it goes now.
bool WaterThen(const TfrmInterface& form, float x, float seconds) {
    const TKxLevel* level = form.World.GameLevel;
    return level && level->IsWaterAt(x + PixelsPerUnit * form.ScrollSpeed * seconds);
}

// Canisters on the screen still to be picked up: the nearest one, and the fuel in them all.
const TKxFuel* NextCanister(const TfrmInterface& form, const TKxRidu& player, float& inSight) {
    const TKxFuel* nearest = nullptr;
    inSight = 0;
    const TVantaSprite& sprites = form.Sprites;
    for (int32_t i = 0; i < sprites.Count(); ++i) {
        const auto* fuel = dynamic_cast<const TKxFuel*>(sprites.Items(i));
        if (!fuel || fuel->Dead || fuel->Taken || fuel->X + fuel->Width < player.X) continue;
        inSight += 10;
        if (!nearest || fuel->X < nearest->X) nearest = fuel;
    }
    return nearest;
}

bool OnGround(const TSprite& sprite) {
    return dynamic_cast<const TKxLandMine*>(&sprite) || dynamic_cast<const TKxLandTrap*>(&sprite) ||
           dynamic_cast<const TKxScorpion*>(&sprite);
}

bool InTheAir(const TSprite& sprite) {
    if (const auto* shadow = dynamic_cast<const TKxShadow*>(&sprite)) return shadow->Solid();
    if (const auto* moby = dynamic_cast<const TKxMoby*>(&sprite)) return moby->Altitude > 0;
    return dynamic_cast<const TKxOvni*>(&sprite) || dynamic_cast<const TKxBomber*>(&sprite);
}

// The nearest enemy ahead that `wanted` accepts.
template <class Wanted>
const TKxEnemy* NearestAhead(const TVantaSprite& sprites, float fromX, Wanted wanted) {
    const TKxEnemy* nearest = nullptr;
    for (int32_t i = 0; i < sprites.Count(); ++i) {
        const auto* enemy = dynamic_cast<const TKxEnemy*>(sprites.Items(i));
        if (!enemy || enemy->Dead || enemy->X < fromX || enemy->X > 640 || !wanted(*enemy)) continue;
        if (!nearest || enemy->X < nearest->X) nearest = enemy;
    }
    return nearest;
}

// Fire bursts of plain shots: the key goes up before a shot would be charged.
bool Burst(const TKxRidu& player) {
    return player.FireHold < 0.8f;
}

} // namespace

TBody TMortalPilot::BodyOf(const TfrmInterface& form, const TKxRidu& player) const {
    TBody body;
    body.Box = BoxOf(player, form.Sprites.WorldY);
    if (!player.Flying && player.Legs) {
        const TBox legs = BoxOf(*player.Legs, form.Sprites.WorldY);
        body.Box = {std::min(body.Box.X1, legs.X1), std::min(body.Box.Y1, legs.Y1),
                    std::max(body.Box.X2, legs.X2), std::max(body.Box.Y2, legs.Y2)};
    }
    body.X = player.AnimX;
    body.Altitude = player.Altitude;
    body.VelX = player.VelX;
    body.VelY = player.VelY;
    body.Aim = player.Aim;
    body.Flying = player.Flying;
    body.NoFuel = player.Flying && player.Fuel <= 0;
    return body;
}

TControls TMortalPilot::Decide(const TfrmInterface& form, const TKxRidu& player) {
    watch_.Look(form);
    TControls c;
    if (player.AliveTime < 5 || player.Transforming || player.AutoPilot) return c;
    const bool walk = WantsToWalk(form, player);
    if (!player.Flying) {
        if (walk || player.Fuel <= 0)
            Walk(form, player, c);
        else
            TakeOff(player, c);
    } else {
        Fly(form, player, walk, c);
    }
    return c;
}

bool TMortalPilot::WantsToWalk(const TfrmInterface& form, const TKxRidu& player) {
    const TKxLevel* level = form.World.GameLevel;
    if (!level || FindTarget(form.Sprites)) return walking_ = false;
    const bool moon = Moon(form);
    TFuelState state;
    state.WorldX = form.Sprites.WorldX;
    state.Position = PositionOf(form, player);
    state.Fuel = player.Fuel;
    state.NextFuelX = level->NextFuelX;
    state.Moon = moon;
    // A walker lets a canister in sight come to it before it thinks again.
    if (NextCanister(form, player, state.InSight) && walking_ && !player.Flying) return true;
    const float room = NextWaterAt(state.Position, moon) - state.Position;
    if (!LandAt(state.Position, moon).Valid || room < (player.Flying ? LandingLead : TakeOffLead))
        return walking_ = false;
    const float shortBy = FuelShort(state) + FuelReserve;
    walking_ = walking_ ? shortBy > -WalkHysteresis : shortBy > WalkHysteresis;
    return walking_;
}

void TMortalPilot::Walk(const TfrmInterface& form, const TKxRidu& player, TControls& c) {
    const float drawnOffset = player.X - player.AnimX;
    const TBody body = BodyOf(form, player);
    TGoal goal{WalkX, 0, 1, 0};
    const TManoeuvre m = planner_.Plan(body, watch_.Threats(), goal,
                                       [&](float x, float t) { return WaterThen(form, x + drawnOffset, t); });
    TManoeuvrePlanner::Hold(body, m, c);
    c.Jump = m.Jump && player.Altitude <= 0; // pressed for the jump only: held, it would transform

    // The gun at the nearest enemy ahead, along the nearest of its five barrels' angles.
    const TKxEnemy* enemy = NearestAhead(form.Sprites, player.X + 30,
                                         [](const TKxEnemy& e) { return OnGround(e) || InTheAir(e); });
    float aim = 0;
    if (enemy) {
        const float gunX = player.AnimX + 60, gunY = form.Sprites.WorldY + 420 + player.AnimY - 60;
        const float angle = Degrees(
            std::atan2(gunY - (enemy->Y + enemy->Height / 2.0f), enemy->X + enemy->Width / 2.0f - gunX));
        // The gun's positions and the angles they fire at.
        constexpr float Aims[] = {-37, -22, 0, 22, 37};
        constexpr float Angles[] = {-30, -15, 0, 30, 45};
        size_t best = 2;
        for (size_t i = 0; i < 5; ++i)
            if (std::abs(Angles[i] - angle) < std::abs(Angles[best] - angle)) best = i;
        aim = Aims[best];
    }
    Pitch(player, aim, 4, c);
    // Scorpions shrug off plain shots: a charged one for them.
    c.Fire = enemy && dynamic_cast<const TKxScorpion*>(enemy) ? true : Burst(player);
}

void TMortalPilot::TakeOff(const TKxRidu& player, TControls& c) {
    // Z held: the jump, then the transformation near its top.
    c.Jump = true;
    Steer(player, WalkX, c);
    c.Fire = Burst(player);
}

void TMortalPilot::Fly(const TfrmInterface& form, const TKxRidu& player, bool land, TControls& c) {
    const TVantaSprite& sprites = form.Sprites;
    const bool moon = Moon(form);
    const float drawnOffset = player.X - player.AnimX;
    const TBody body = BodyOf(form, player);
    TGoal goal{FlyX, CruiseAltitude, 1, 30};
    const auto levelWith = [&](float screenY) {
        const TMuzzle muzzle = FighterMuzzle(form, player, 0);
        return player.Altitude + (muzzle.Y - screenY);
    };
    c.Fire = Burst(player);
    float inSight = 0;
    const TKxFuel* canister = NextCanister(form, player, inSight);
    const TKxLevel* level = form.World.GameLevel;
    const bool canisterDue = level && level->NextFuelX - sprites.WorldX < AnticipateUnits &&
                             LandAt(level->NextFuelX + 760 / PixelsPerUnit, moon).Valid;
    std::optional<TTarget> aimAt;
    if (const std::optional<TTarget> target = FindTarget(sprites)) {
        const TMuzzle muzzle = FighterMuzzle(form, player, 0);
        const float flight = std::max(target->X - muzzle.X, 1.0f) / PlayerShotSpeed;
        // The boss drifts towards the fighter's height: the fighter keeps to a band of heights
        // and lets it come.
        goal = {target->PointBlank ? target->StandX : FarStandX,
                std::clamp(levelWith(target->Y + target->VelY * flight), BossLow, BossHigh), 3, 30};
        c.Fire = true;
        aimAt = target;
    } else if (land) {
        goal = {FlyX, 60, 1, 30};
    } else if (player.Fuel < FullEnough && (canister || canisterDue)) {
        const float top = canister ? BoxOf(*canister, sprites.WorldY).Y1 : GroundLineY - 30;
        const float skim = std::max(GroundLineY - top - CanisterOverlap, 6.0f);
        goal = {FlyX, skim, CanisterWeight, std::max(skim - 8, 3.0f)};
    } else if (const TKxEnemy* enemy = NearestAhead(sprites, player.X + 80, InTheAir)) {
        goal.Altitude = std::clamp(levelWith(enemy->Y + enemy->Height / 2.0f), LowestCruise, HighestCruise);
    }
    const TManoeuvre m = planner_.Plan(body, watch_.Threats(), goal, [&](float x, float t) {
        return !moon || !WaterThen(form, x + drawnOffset, t);
    });
    TManoeuvrePlanner::Hold(body, m, c);
    // The fire key stays down at a boss: a charged shot leaves every second. Just before it
    // does, the nose turns to the weak spot, unless something is coming.
    if (aimAt && player.FireHold > 0.5f && player.FireTimer > 1 - AimBeforeShot && m.Danger < CalmDanger)
        FighterAttack(form, player, *aimAt, c);
    if (land && player.Altitude <= 100 && player.TransformTimer > 1) c.Jump = true;
}

} // namespace tw
