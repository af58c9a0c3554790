#include "game/headless/AutoPlayer.h"

#include "engine/graphics/VantaImageList.h"
#include "game/effects/uSpriteFuel.h"
#include "game/enemies/uBoss1.h"
#include "game/enemies/uFinalBoss.h"
#include "game/player/uLevels.h"
#include "game/player/uSpriteRidu.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

namespace tw {

namespace {

constexpr std::string_view ImmortalityCode = "falcondrifts";
constexpr int32_t MenuKeyGap = 12;   // frames between two menu keys, as a person's fingers go
constexpr float MenuVisible = 15.5f; // intro seconds after which the menu shows
constexpr float NextGameSeen = 40;   // world units the game after the last one runs

// The fighter's ways: where it waits, how high it cruises, and the charged shot's picture in
// the fighter's image list (its size places the shot).
constexpr float StandX = 100;
constexpr float CruiseAltitude = 110;
constexpr float SkimAltitude = 6; // low enough to touch a canister passing on the ground
constexpr float LowFuel = 20;
constexpr float TakeOffX = 100; // steps on foot before the first jump
constexpr int32_t ChargedShotImage = 60;
constexpr float ShotSpeed = 640;

// The controls held in a frame.
struct TControls {
    bool Left = false, Right = false, Up = false, Down = false, Jump = false, Fire = false;
};

void Hold(THeadlessKeys& keys, uint16_t key, bool down) {
    if (down && !keys.IsDown(key)) keys.Down(key);
    if (!down && keys.IsDown(key)) keys.Up(key);
}

void Apply(THeadlessKeys& keys, const TControls& c) {
    Hold(keys, vkLeft, c.Left);
    Hold(keys, vkRight, c.Right);
    Hold(keys, vkUp, c.Up);
    Hold(keys, vkDown, c.Down);
    Hold(keys, 'Z', c.Jump);
    Hold(keys, 'X', c.Fire);
}

// The first live sprite of class T that `wanted` accepts.
template <class T, class Wanted> const T* Find(const TVantaSprite& sprites, Wanted wanted) {
    for (int32_t i = 0; i < sprites.Count(); ++i) {
        const auto* sprite = dynamic_cast<const T*>(sprites.Items(i));
        if (sprite && !sprite->Dead && wanted(*sprite)) return sprite;
    }
    return nullptr;
}

float Degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

// Turns the gun (the walker) or the nose (the fighter) towards `aim` degrees.
void Pitch(const TKxRidu& player, float aim, float tolerance, TControls& c) {
    c.Up = player.Aim < aim - tolerance;
    c.Down = player.Aim > aim + tolerance;
}

// Runs or flies towards the screen x `x`.
void Steer(const TKxRidu& player, float x, TControls& c) {
    const float speed = std::clamp((x - player.AnimX) * 2, -150.0f, 150.0f);
    c.Right = player.VelX < speed - 10;
    c.Left = player.VelX > speed + 10;
}

// The fighter climbs or dives towards an altitude, steeper the farther it is.
void Cruise(const TKxRidu& player, float altitude, TControls& c) {
    Pitch(player, std::clamp((altitude - player.Altitude) * 0.5f, -30.0f, 30.0f), 1, c);
}

// What to shoot at: a point on the screen and how fast it sinks, and where to be meanwhile.
struct TTarget {
    float X = 0, Y = 0, VelY = 0;
    float StandX = tw::StandX;
    bool PointBlank = false; // the shots must start inside the target
};

// The bosses' weak spots, in the order they have to fall.
std::optional<TTarget> FindTarget(const TVantaSprite& sprites) {
    if (const TKxBoss* boss = Find<TKxBoss>(sprites, [](const TKxBoss& b) { return !b.Destroyed; }))
        return TTarget{boss->X + 20, boss->Y + 45, boss->VelY}; // the dome: its top 80 rows count
    const TKxFinalBoss* boss =
        Find<TKxFinalBoss>(sprites, [](const TKxFinalBoss& b) { return !b.Destroyed; });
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

// The screen point where a shot fired now from the player's gun would start: its centre.
struct TMuzzle {
    float X = 0, Y = 0;
};

TMuzzle Muzzle(const TfrmInterface& form, const TKxRidu& player, float shotAngle, float gunX, float gunY) {
    const TImageListItem* shot = form.ImgSpriteRidu.ImageList.Items(ChargedShotImage);
    // A game sprite's picture stands on the ground line at 420 plus the camera height; the shot
    // stands 10 pixels lower.
    return {player.AnimX + gunX + shot->ImageWidth / 2.0f,
            form.Sprites.WorldY + 430 + player.AnimY + gunY - shotAngle - shot->ImageHeight / 2.0f};
}

// The fighter points its nose, and with it the shot's path, at the target; diving or
// climbing that way also brings it level with the target.
void FighterAttack(const TfrmInterface& form, const TKxRidu& player, const TTarget& target, TControls& c) {
    const TMuzzle muzzle = Muzzle(form, player, player.Aim, 100, -30);
    if (target.PointBlank) {
        Cruise(player, player.Altitude + (muzzle.Y - target.Y), c);
        return;
    }
    const float flight = std::max(target.X - muzzle.X, 1.0f) / ShotSpeed;
    const float aim = Degrees(std::atan2(muzzle.Y - (target.Y + target.VelY * flight), target.X - muzzle.X));
    Pitch(player, std::clamp(aim, -30.0f, 30.0f), 1, c);
}

bool FuelComing(const TVantaSprite& sprites) {
    return Find<TKxFuel>(sprites, [](const TKxFuel& fuel) { return !fuel.Taken && fuel.X > 40; }) != nullptr;
}

} // namespace

TAutoPlayer::TAutoPlayer(int32_t difficulty, int32_t games) : difficulty_(difficulty), games_(games) {}

void TAutoPlayer::Act(const TfrmInterface& form, THeadlessKeys& keys) {
    CountGames(form);
    if (done_) return;
    if (form.InMenu) {
        Apply(keys, TControls{}); // a game key held into the menu would move its cursor
        UseMenu(form, keys);
    } else {
        Play(form, keys);
    }
}

// A game ends with its end message; the game that starts by itself after it is the next one.
void TAutoPlayer::CountGames(const TfrmInterface& form) {
    const TKxLevel* level = form.World.GameLevel;
    ++framesInGame_;
    if (level && level != level_) {
        if (ending_) ++gamesFinished_;
        level_ = level;
        ending_ = false;
        framesInGame_ = 0;
    }
    if (level && level->EndCountdown > -99) ending_ = true;
    if (gamesFinished_ >= games_ && form.Sprites.WorldX > NextGameSeen) done_ = true;
}

void TAutoPlayer::UseMenu(const TfrmInterface& form, THeadlessKeys& keys) {
    if (form.IntroTime < MenuVisible) return;
    if (menuWait_ > 0) {
        --menuWait_;
        return;
    }
    int32_t line = 0; // the line to choose on this page
    switch (form.MenuPage) {
    case mpMain:
        break;
    case mpDifficulty:
        line = difficulty_ - 1;
        break;
    case mpStarting:
    case mpStart:
        return;
    default: // instructions, options, credits: back to the main menu
        keys.Press(vkEscape);
        menuWait_ = MenuKeyGap;
        return;
    }
    if (form.MenuCursor != line)
        keys.Press(form.MenuCursor < line ? vkDown : vkUp);
    else
        keys.Press(vkReturn);
    menuWait_ = MenuKeyGap;
}

void TAutoPlayer::Play(const TfrmInterface& form, THeadlessKeys& keys) {
    const TKxRidu* player = form.World.GamePlayer;
    if (!player || form.SkipFrame) return; // the frame after a start is skipped
    if (!player->Immortal && cheated_ != player) {
        for (const char c : ImmortalityCode)
            keys.Type(c);
        cheated_ = player;
    }
    TControls c;
    const TVantaSprite& sprites = form.Sprites;
    const std::optional<TTarget> target = FindTarget(sprites);
    if (player->Transforming) {
        // Nothing to steer while the machine changes its form.
    } else if (!player->Flying) {
        // A few steps, then a jump with the key held to transform at the top of it. Without fuel
        // it walks on and picks up the canisters on the way.
        Steer(*player, TakeOffX + 20, c);
        c.Jump = player->Fuel > 0 && (player->AnimX > TakeOffX || sprites.WorldX > 60 || player->AutoPilot);
    } else if (player->AutoPilot) {
        // The level lifts the fighter to the Moon.
    } else if (target) {
        // Charged shots: the fire key stays down, one shot a second.
        c.Fire = true;
        Steer(*player, target->StandX, c);
        FighterAttack(form, *player, *target, c);
    } else {
        // On the way: bursts of plain shots. Where a fuel canister comes, and whenever the tank
        // runs low, down to the ground: a boss can only be beaten with fuel to climb, and the
        // canisters lie on the ground.
        c.Fire = player->FireHold < 0.8f;
        Steer(*player, StandX, c);
        Cruise(*player, FuelComing(sprites) ? 0 : player->Fuel < LowFuel ? SkimAltitude : CruiseAltitude, c);
    }
    Apply(keys, c);
}

} // namespace tw
