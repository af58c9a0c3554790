#include "game/player/uLevels.h"

#include "engine/core/Rounding.h"
#include "engine/core/VantaSprite.h"
#include "game/effects/uSpriteFuel.h"
#include "game/enemies/uBoss1.h"
#include "game/enemies/uFinalBoss.h"
#include "game/enemies/uSpriteBomber.h"
#include "game/enemies/uSpriteLandMine.h"
#include "game/enemies/uSpriteLandTrap.h"
#include "game/enemies/uSpriteMoby.h"
#include "game/enemies/uSpriteOvni.h"
#include "game/enemies/uSpriteScorpion.h"
#include "game/enemies/uSpriteShadow.h"
#include "game/player/uSpriteRidu.h"
#include "game/scenery/uScenary.h"
#include "game/shell/GameWorld.h"
#include "game/shell/uSound.h"
#include "game/shell/uTextDisplay.h"

#include <vector>

namespace tw {

namespace {

// Terrain kinds: the Earth's stretches 0 .. 5, the Moon's 6 .. 8.
constexpr int32_t EarthWater = 2, EarthEnd = 5, MoonEnd = 8;

// The world scrolls 4.2 units for every screen pixel at the ground line.
constexpr double PixelsPerUnit = 4.2;

// The camera height at which the climb after the first boss reaches the Moon.
constexpr float MoonHeight = 4800;
constexpr float Boss1X = 13600;

constexpr int32_t FlyingSong = 2;
constexpr float FlyingSongFade = 3.0f;

// A wave enters at the right edge, its members this far apart.
constexpr int32_t WaveEntryX = 640;
constexpr int32_t WaveSpacing = 60;
constexpr int32_t BomberWaveSize = 6;
// Weights stop rising here, which keeps the choice close to uniform.
constexpr int32_t MaxWaveWeight = 3;

// What the difficulty (1 .. 5) changes: the gap to the next wave is Base + Random(Range), and a
// ground or air wave has 1 + Random(Extra) members in one case out of OneIn, else one.
struct TDifficultyRule {
    int32_t GapBase, GapRange;
    int32_t OneIn, Extra;
};
constexpr TDifficultyRule DifficultyRules[] = {
    {50, 150, 10, 2}, {50, 120, 9, 2}, {30, 100, 7, 3}, {30, 80, 5, 3}, {10, 60, 4, 3}};
// Outside the five difficulties: a fixed gap, single enemies.
constexpr int32_t DefaultGap = 100;

const TDifficultyRule* RuleFor(int32_t difficulty) {
    if (difficulty < 1 || difficulty > 5) return nullptr;
    return &DifficultyRules[difficulty - 1];
}

bool OnTheMoon() {
    return Game().GameScenary && Game().GameScenary->Moon;
}

} // namespace

TKxLevel::TKxLevel(TVantaSprite& Engine) : Engine(&Engine) {}

bool TKxLevel::IsWaterAt(float ScreenX) const {
    const double p = static_cast<double>(Engine->WorldX) + ScreenX / PixelsPerUnit;
    if (OnTheMoon()) return (p > 0 && p < 1400) || p > 5500; // the void where nothing is drawn
    return (p > 3500 && p < 9200) || p > 13200;
}

int32_t TKxLevel::TerrainKind() const {
    const int64_t x = Round(Engine->WorldX);
    if (OnTheMoon()) {
        if (x >= 0 && x < 1280) return 6;
        if (x >= 1280 && x < 5120) return 7;
        return MoonEnd;
    }
    static constexpr int64_t starts[] = {0, 1280, 3200, 8960, 10880, 12800};
    for (int32_t kind = 0; kind < EarthEnd; ++kind)
        if (x >= starts[kind] && x < starts[kind + 1]) return kind;
    return EarthEnd;
}

void TKxLevel::Advance(float X) {
    if (static_cast<double>(NextFuelX) < X) {
        new TKxFuel(*Engine, Game().AnimSpriteFuel);
        NextFuelX += 1000;
    }
    if (TerrainKind() >= EarthEnd && !OnTheMoon())
        AdvanceEarthEnd(X);
    else if (TerrainKind() != MoonEnd && static_cast<double>(NextWaveX) < X)
        AdvanceWaves(X);
    if (OnTheMoon() && TerrainKind() == MoonEnd) AdvanceMoonEnd();
}

// The first boss; once it is destroyed the fighter climbs by itself to the Moon. No waves here.
void TKxLevel::AdvanceEarthEnd(float X) {
    if (X > Boss1X && !Boss1Spawned) {
        new TKxBoss(*Engine, Game().AnimSpriteBoss1);
        Boss1Spawned = true;
    }
    if (!Boss1Destroyed) return;
    if (Game().GamePlayer) Game().GamePlayer->AutoPilot = true;
    // Asked every frame: a song that already plays or fades in is left alone.
    if (Game().GameMusic) Game().GameMusic->PlaySong(FlyingSong, 0, FlyingSongFade);
    if (Engine->WorldY > MoonHeight) SwitchToMoon();
}

// The Moon's stretch starts from the beginning; the player stays where it was on the screen.
void TKxLevel::SwitchToMoon() {
    if (TScenary* scenary = Game().GameScenary) {
        scenary->Moon = true;
        scenary->LastWorldX = 0;
        scenary->LastWorldY = 0;
        scenary->GroundOffset = 0;
    }
    Engine->WorldX = 0;
    Engine->WorldY = 0;
    Engine->DeltaX = 0;
    if (TKxRidu* player = Game().GamePlayer) {
        player->SetAnimY(player->AnimY + MoonHeight);
        player->AutoPilot = false;
        player->Aim = 0;
    }
    NextWaveX = 160;
    NextFuelX = 1000;
}

void TKxLevel::AdvanceWaves(float X) {
    NextWaveX = static_cast<int32_t>(Round(static_cast<double>(X) + WaveGap()));
    SpawnWave();
}

// The gap to the next wave shrinks with the difficulty. In the air, where the scroll is about
// three times faster, waves come three times farther apart; on the Moon a little closer.
int32_t TKxLevel::WaveGap() {
    const TDifficultyRule* rule = RuleFor(Difficulty);
    int32_t gap = rule ? rule->GapBase + Game().Random.Random(rule->GapRange) : DefaultGap;
    if (Game().GamePlayer && Game().GamePlayer->Flying) gap *= 3;
    if (OnTheMoon()) gap = static_cast<int32_t>(Round(gap * 7 / 10.0)); // 0.7 of the gap, exactly
    return gap;
}

void TKxLevel::AdvanceMoonEnd() {
    if (!FinalBossSpawned) {
        new TKxFinalBoss(*Engine, Game().AnimSpriteFinalBoss);
        FinalBossSpawned = true;
    }
    if (FinalBossDestroyed && EndCountdown == -99) {
        if (Game().GameTexts)
            Game().GameTexts->Add(320, 240, 0xFFFF0000, 1.0f, 1.0f, "Congratulations Vardo Fighter Ridu", 6,
                                  2, 0, pmCenter);
        EndCountdown = 10;
    }
}

// Every kind is in the bag once, and again once more than its weight. The kinds not drawn grow
// heavier (up to a limit), so a kind that has not come for a while becomes likelier.
TKXWave TKxLevel::DrawWaveKind() {
    std::vector<TKXWave> bag;
    for (int32_t kind = 0; kind < WaveKindCount; ++kind)
        bag.push_back(static_cast<TKXWave>(kind));
    for (int32_t kind = 0; kind < WaveKindCount; ++kind)
        for (int32_t i = 0; i <= WaveWeights[static_cast<size_t>(kind)]; ++i)
            bag.push_back(static_cast<TKXWave>(kind));

    const TKXWave drawn = bag[static_cast<size_t>(Game().Random.Random(static_cast<int32_t>(bag.size())))];
    for (int32_t kind = 0; kind < WaveKindCount; ++kind) {
        int32_t& weight = WaveWeights[static_cast<size_t>(kind)];
        if (kind != drawn && weight < MaxWaveWeight) weight += 1;
    }
    return drawn;
}

// Bombers come six at a time; other waves are mostly single, with a chance of a few more that
// grows with the difficulty.
int32_t TKxLevel::WaveSize(TKXWave Kind) {
    if (Kind == wvBomber || Kind == wvMagno) return BomberWaveSize;
    const TDifficultyRule* rule = RuleFor(Difficulty);
    if (!rule) return 1;
    TRandom& random = Game().Random;
    return random.Random(rule->OneIn) == 0 ? 1 + random.Random(rule->Extra) : 1;
}

void TKxLevel::SpawnWave() {
    const TKXWave kind = DrawWaveKind();
    const int32_t count = WaveSize(kind);
    TRandom& random = Game().Random;
    // Flying waves share one height, drawn whatever the kind.
    const int32_t height = random.Random(320);
    const float y = static_cast<float>(Round(static_cast<double>(-height) - Engine->WorldY));

    const bool moon = OnTheMoon();
    const int32_t terrain = TerrainKind();
    const TGameWorld& game = Game();
    // Over the water stretches a sea creature comes instead of a ground enemy.
    const bool water = terrain == EarthWater || terrain == EarthEnd;
    const auto onGround = [&](auto make) -> TKXSprite* {
        if (water) return new TKxMoby(*Engine, game.AnimSpriteMoby);
        return make();
    };
    for (int32_t i = 1; i <= count; ++i) {
        TKXSprite* sprite = nullptr;
        switch (kind) {
        case wvLandMine:
            sprite = onGround([&] { return new TKxLandMine(*Engine, game.AnimSpriteMine); });
            break;
        case wvLandTrap:
            sprite = onGround([&] { return new TKxLandTrap(*Engine, game.AnimSpriteLandTrap); });
            break;
        case wvScorpion:
            sprite = onGround([&] { return new TKxScorpion(*Engine, game.AnimSpriteScorpion); });
            break;
        case wvBomber:
            sprite = new TKxBomber(*Engine, game.AnimSpriteBomber, moon ? 0 : 2, random.Random(400), y);
            break;
        case wvOvni:
            sprite = new TKxOvni(*Engine, game.AnimSpriteOvni, moon);
            break;
        case wvShadow:
            sprite = new TKxShadow(*Engine, game.AnimSpriteShadow);
            break;
        case wvMagno:
            sprite = new TKxBomber(*Engine, game.AnimSpriteBomber, 1, random.Random(400), y);
            break;
        }
        sprite->SetAnimX(static_cast<float>((i - 1) * WaveSpacing + WaveEntryX));
    }
}

} // namespace tw
