#include "game/headless/AutoPlayer.h"

#include "game/effects/uSpriteFuel.h"
#include "game/headless/BossTargets.h"
#include "game/headless/MortalPilot.h"
#include "game/headless/PilotControls.h"
#include "game/player/uLevels.h"
#include "game/player/uSpriteRidu.h"
#include "game/scenery/uScenary.h"

#include <optional>
#include <string_view>

namespace tw {

namespace {

constexpr std::string_view ImmortalityCode = "falcondrifts";
constexpr int32_t MenuKeyGap = 12;   // frames between two menu keys, as a person's fingers go
constexpr float MenuVisible = 15.5f; // intro seconds after which the menu shows
constexpr float NextGameSeen = 40;   // world units the game after the last one runs

// The immortal fighter's ways: where it waits, how high it cruises.
constexpr float StandX = 100;
constexpr float CruiseAltitude = 110;
constexpr float SkimAltitude = 6; // low enough to touch a canister passing on the ground
constexpr float LowFuel = 20;
constexpr float TakeOffX = 100; // steps on foot before the first jump

bool FuelComing(const TVantaSprite& sprites) {
    return FindSprite<TKxFuel>(sprites, [](const TKxFuel& fuel) { return !fuel.Taken && fuel.X > 40; }) !=
           nullptr;
}

const char* StageOf(const TfrmInterface& form) {
    return form.World.GameScenary && form.World.GameScenary->Moon ? "the Moon" : "the Earth";
}

} // namespace

TAutoPlayer::TAutoPlayer(int32_t difficulty, int32_t games, bool mortal, std::FILE* report)
    : difficulty_(difficulty), games_(games), mortal_(mortal), report_(report) {}

TAutoPlayer::~TAutoPlayer() = default;

void TAutoPlayer::Act(const TfrmInterface& form, THeadlessKeys& keys) {
    ++frame_;
    CountGames(form);
    if (done_) return;
    if (form.InMenu) {
        Apply(keys, TControls{}); // a game key held into the menu would move its cursor
        UseMenu(form, keys);
    } else {
        Play(form, keys);
    }
}

// A game ends with its end message (the game that starts by itself after it is the next one),
// or, for a mortal player, with the way back to the menu after the last life.
void TAutoPlayer::CountGames(const TfrmInterface& form) {
    const TKxLevel* level = form.World.GameLevel;
    ++framesInGame_;
    if (level && level != level_) {
        if (ending_) ++gamesFinished_;
        level_ = level;
        ending_ = false;
        over_ = false;
        played_ = false;
        framesInGame_ = 0;
        pilot_.reset();
    }
    if (level && level->EndCountdown > -99 && !ending_) {
        ending_ = true;
        if (mortal_ && report_)
            std::fprintf(report_, "tarnwing: autoplay: game %d at difficulty %d finished (frame %lld)\n",
                         gamesFinished_ + gamesLost_ + 1, level->Difficulty, static_cast<long long>(frame_));
    }
    if (level && !form.InMenu) played_ = true;
    if (mortal_) WatchLives(form);
    if (played_ && form.InMenu && !over_ && !ending_) {
        over_ = true;
        ++gamesLost_;
        if (mortal_ && report_)
            std::fprintf(report_,
                         "tarnwing: autoplay: game %d at difficulty %d lost on %s at x %.0f (frame %lld)\n",
                         gamesFinished_ + gamesLost_, level->Difficulty, StageOf(form),
                         static_cast<double>(form.Sprites.WorldX), static_cast<long long>(frame_));
    }
    if (gamesFinished_ + gamesLost_ >= games_ && played_ && !form.InMenu && !over_ && !ending_ &&
        form.Sprites.WorldX > NextGameSeen)
        done_ = true;
}

// Each life lost, where and how: the ground under the machine or a hit with the shield empty.
void TAutoPlayer::WatchLives(const TfrmInterface& form) {
    const TKxRidu* player = form.World.GamePlayer;
    if (!player || form.InMenu) return;
    if (player != watched_) {
        watched_ = player;
        lives_ = player->Lives;
        return;
    }
    if (player->Lives < lives_ && report_)
        std::fprintf(
            report_,
            "tarnwing: autoplay: a life lost on %s at x %.0f, %s at altitude %.0f with shield %.0f and "
            "fuel %.0f (frame %lld)\n",
            StageOf(form), static_cast<double>(form.Sprites.WorldX), player->Flying ? "flying" : "walking",
            static_cast<double>(player->Altitude), static_cast<double>(player->Shield),
            static_cast<double>(player->Fuel), static_cast<long long>(frame_));
    lives_ = player->Lives;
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
    if (mortal_) {
        if (!pilot_) pilot_ = std::make_unique<TMortalPilot>();
        Apply(keys, pilot_->Decide(form, *player));
        return;
    }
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
