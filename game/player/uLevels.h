#pragma once
// The level: what the player meets on the way, by the distance flown (the engine's WorldX).
// A fuel canister every 1000 units; waves of one kind of enemy after random gaps that shrink
// with the difficulty; the first boss at the end of the Earth stretch and, once it is destroyed,
// the climb to the Moon; the final boss at the end of the Moon stretch, then the end message and
// the countdown to a harder new game. It also tells where there is water under the screen and
// which stretch of the world the scroll is in.

#include <array>
#include <cstdint>

namespace tw {

class TVantaSprite;

enum TKXWave : int32_t {
    wvLandMine = 0,
    wvLandTrap = 1,
    wvScorpion = 2,
    wvBomber = 3,
    wvOvni = 4,
    wvShadow = 5,
    wvMagno = 6,
};

inline constexpr int32_t WaveKindCount = 7;

class TKxLevel {
public:
    explicit TKxLevel(TVantaSprite& Engine);

    TVantaSprite* Engine;
    int32_t NextWaveX = 320;  // WorldX beyond which the next wave comes
    int32_t NextFuelX = 1000; // WorldX beyond which the next fuel canister comes
    bool Boss1Spawned = false;
    bool Boss1Destroyed = false; // set by the first boss
    bool FinalBossSpawned = false;
    bool FinalBossDestroyed = false;                  // set by the final boss
    int32_t Difficulty = 1;                           // 1 .. 5
    float EndCountdown = -99;                         // seconds to the automatic restart; -99: idle
    std::array<int32_t, WaveKindCount> WaveWeights{}; // bag weights of the wave choice, by TKXWave

    // Water under screen x ScreenX: the sea stretches on the Earth, the void on the Moon.
    bool IsWaterAt(float ScreenX) const;
    // The stretch of the world: 0 .. 5 on the Earth, 6 .. 8 on the Moon.
    int32_t TerrainKind() const;
    // Once per game frame with the engine's WorldX.
    void Advance(float X);
    // One wave of enemies entering from the right edge.
    void SpawnWave();

private:
    void AdvanceEarthEnd(float X);
    void SwitchToMoon();
    void AdvanceWaves(float X);
    void AdvanceMoonEnd();
    int32_t WaveGap();
    TKXWave DrawWaveKind();
    int32_t WaveSize(TKXWave Kind);
};

} // namespace tw
