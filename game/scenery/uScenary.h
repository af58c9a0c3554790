#pragma once
// The landscape behind and in front of the sprites: the sky with its clouds, sun and stars, a
// ground plane in perspective made of scrolling tiles, far mountain rows, rocks, dust, the
// palms and monuments of the desert, the stones of the Moon, and a band of grass in front.
//
// The horizon lies at screen y WorldY + 320 and the near edge of the ground 160 pixels lower.
// Something standing d pixels below the horizon scrolls 1 + d/26 times as fast as the horizon.
// The scenery keeps no game logic; the game reads Moon, and the level writes Moon and resets
// LastWorldX, LastWorldY and GroundOffset when it switches to the Moon.
//
// Every random draw goes through the game's shared generator in a fixed order, so one seed
// always builds and recycles the same landscape.

#include "game/scenery/ScenaryObjects.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tw {

class TImageListItem;
class TVantaImageList;

// A cloud of the sky, drawn at 1 / Depth of the world's scroll.
struct TScenaryCloud {
    float X = 0; // world units
    float Y = 0;
    float Depth = 0;  // 2 (near), 3 or 4 (far)
    int32_t Kind = 0; // "Cloud1.png" .. "Cloud3.png"
};

struct TScenaryStar {
    float X = 0; // screen pixels
    float Y = 0;
    float Layer = 0;    // 1 (near, bright) .. 4 (far, faint)
    uint32_t Color = 0; // white; only the alpha changes
    float Size = 0;     // the sparkle picture's scale; 0 for a plain pixel
};

class TScenary {
public:
    static constexpr int32_t StarCount = 401;

    // Looks up every picture (a missing one raises EVantaError naming it) and draws the
    // landscape from the game's random generator.
    explicit TScenary(TVantaImageList* imageList);
    TScenary(const TScenary&) = delete;
    TScenary& operator=(const TScenary&) = delete;

    // Once a frame before the sprites move: the sky, the ground and its objects, and last the
    // sun's glow.
    void Update(float WorldX, float WorldY, float Lag);
    // Once a frame after the sprites: the grass band in front.
    void DrawForeground(float WorldX, float WorldY);

    // The sky layer (the first thing Update draws) and its star field.
    void DrawSky(float WorldX, float WorldY);
    void DrawStars(float NightLevel);

    TVantaImageList* ImageList;
    float StepX = 0; // change of WorldX and WorldY since the previous Update
    float StepY = 0;
    std::vector<TScenaryRowItem> Mountains;
    TImageListItem* MountainImage = nullptr;
    TImageListItem* TerrainImage = nullptr;
    TImageListItem* GrassImage = nullptr;
    float GrassOffset = 0; // -640 .. 0
    std::vector<TScenaryObject> Rocks;
    std::array<TImageListItem*, 7> RockImages{};
    std::array<TScenaryDust, 100> DustPuffs{};
    TImageListItem* DustImage = nullptr;
    std::array<TImageListItem*, 3> CloudImages{};
    std::array<float, 3> CloudRadius{}; // per cloud kind, grown by the sun sphere's radius
    std::vector<TScenaryCloud> Clouds;
    TImageListItem* SunImage = nullptr;
    TImageListItem* SunSphereImage = nullptr;
    TImageListItem* WaterImage = nullptr;
    TImageListItem* TerrainWaterImage = nullptr;
    TImageListItem* SandImage = nullptr;
    TImageListItem* WaterSandImage = nullptr;
    std::vector<TScenaryRowItem> SandMountains;
    TImageListItem* SandMountainImage = nullptr;
    TImageListItem* SandWaterImage = nullptr;
    float WavePhase = 0;                           // degrees, 0 .. 360
    std::array<TImageListItem*, 3> DesertImages{}; // palm, pyramid, sphinx
    std::vector<TScenaryObject> DesertObjects;
    std::array<TScenaryStar, StarCount> Stars{};
    std::array<uint32_t, StarCount> BigStarColors{};
    TImageListItem* StarImage = nullptr;
    std::array<TImageListItem*, 3> MoonImages{}; // the ground, its start from the void, its end
    std::array<TImageListItem*, 2> MoonMountainImages{};
    uint32_t SkyColor = 0;
    TImageListItem* MoonStoneImage = nullptr;
    std::vector<TScenaryObject> MoonStones;
    float LastWorldX = 0;
    float LastWorldY = 0;
    float GroundOffset = 0; // -320 .. 0
    bool Moon = false;
    float SunTarget = 0; // the glow's wanted and current alpha, 0 .. 255
    float SunAlpha = 0;

private:
    TImageListItem* Image(const char* name) const;
    TImageListItem* TileImage(int64_t tile) const;
    TImageListItem* DesertImage(int32_t kind) const;
    TImageListItem* MoonStoneImageOf(int32_t kind) const;

    void LookUpImages();
    void BuildRow(std::vector<TScenaryRowItem>& row, float start, float end, const TImageListItem& image);
    void BuildClouds();
    void BuildStars();
    void NewBigStarColor(int32_t star);

    void DrawGround(float X, float Y, float Lag);
    void UpdateMoonStones(float X, float Y);
    void DrawMountainRow(const std::vector<TScenaryRowItem>& row, TImageListItem& image, float X, float Y);
    void UpdateDust(float X, float Y);
    void UpdateRocks(float X, float Y);
    void UpdateDesert(float X, float Y);
    void DrawEarthSky(float X, float Y);
    void FillScreen(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t argb) const;
    void DrawClouds(float X, float Y);
    void DrawSunGlow(float Lag);
};

} // namespace tw
