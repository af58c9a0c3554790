#include "game/scenery/uScenary.h"

#include "engine/core/Random.h"
#include "engine/core/Rounding.h"
#include "engine/core/VantaErrors.h"
#include "engine/graphics/VantaImageList.h"
#include "game/scenery/ScenaryGround.h"
#include "game/shell/GameWorld.h"

#include <cmath>
#include <numbers>

namespace tw {

namespace {
// The horizon is on the screen while the camera is lower than this; above it nothing of the
// ground plane is drawn, though its objects keep moving.
constexpr float GroundVisibleBelow = 160;
// The far mountain rows show while the camera is lower than this.
constexpr float MountainsVisibleBelow = 300;

// Where the stretches of the Earth begin and end, in world units.
constexpr float GreenEnd = 3840;        // rocks, dust and grass stop here
constexpr float RocksRecycleEnd = 2880; // no new rocks from here on
constexpr float DustRecycleEnd = 3040;  // no new dust from here on
constexpr float MountainsEnd = 1920;    // the far mountains of the start
constexpr float DunesStart = 8320;      // the far dunes of the desert
constexpr float DunesEnd = 11520;
constexpr float DesertStart = 8960; // palms, pyramids and sphinxes
constexpr float DesertEnd = 13440;
constexpr float DesertRecycleEnd = 12480;
// The Moon's stones roll by between these, and are renewed up to MoonRecycleEnd.
constexpr float MoonStonesStart = 1280;
constexpr float MoonStonesEnd = 5760;
constexpr float MoonRecycleEnd = 4800;

// Of twelve kinds, eight are the first picture, two the second and two the third.
TImageListItem* OfTwelveKinds(int32_t kind, TImageListItem* common, TImageListItem* rarer,
                              TImageListItem* rarest) {
    return kind < 8 ? common : kind < 10 ? rarer : rarest;
}

// `count` objects of random kind scattered over 640 units from firstX, in drawing order.
template <class ImageOf>
std::vector<TScenaryObject> PlaceObjects(int32_t count, int32_t kinds, float firstX, int32_t depths,
                                         ImageOf imageOf) {
    TRandom& random = Game().Random;
    std::vector<TScenaryObject> objects(count);
    for (TScenaryObject& object : objects) {
        object.Kind = random.Random(kinds);
        object.X = firstX + random.Random(640);
        object.Depth = static_cast<float>(random.Random(depths));
        object.Image = imageOf(object.Kind);
    }
    SortByNearness(objects);
    return objects;
}

// Moves, draws and recycles each object in turn, then sorts the list again if anything was
// recycled. `move` also refreshes the picture where the kind decides it; `renew` gives a
// recycled object, already put back at the right edge, its new kind and depth.
template <class Move, class Renew>
void StepObjects(std::vector<TScenaryObject>& objects, float X, float Y, float recycleBefore,
                 float (*scale)(float), Move move, Renew renew) {
    bool recycled = false;
    for (TScenaryObject& object : objects) {
        move(object);
        const int32_t width = object.Image->ImageWidth;
        if (Y < GroundVisibleBelow && InView(object.X, width, X))
            DrawOnGround(*object.Image, object.X - X, Y, object.Depth, scale(object.Depth));
        if (X < recycleBefore && PassedLeftEdge(object.X, width, X)) {
            object.X = X + 640;
            renew(object);
            recycled = true;
        }
    }
    if (recycled) SortByNearness(objects);
}
} // namespace

TScenary::TScenary(TVantaImageList* imageList) : ImageList(imageList) {
    if (!ImageList) throw EVantaError("The scenery needs an image list");
    TRandom& random = Game().Random;
    LookUpImages();
    BuildRow(Mountains, 0, MountainsEnd, *MountainImage);
    BuildRow(SandMountains, 9600, DunesEnd, *SandMountainImage);
    Rocks = PlaceObjects(35, 7, 0, 160, [this](int32_t kind) { return RockImages[kind]; });
    for (TScenaryDust& puff : DustPuffs) {
        puff.X = static_cast<float>(random.Random(640));
        puff.Depth = static_cast<float>(random.Random(160));
    }
    BuildClouds();
    DesertObjects = PlaceObjects(12, 12, 9920, 30, [this](int32_t kind) { return DesertImage(kind); });
    BuildStars();
    MoonStones = PlaceObjects(12, 12, 2240, 160, [this](int32_t kind) { return MoonStoneImageOf(kind); });
    SunAlpha = 255;
}

TImageListItem* TScenary::Image(const char* name) const {
    TImageListItem* item = ImageList->ImageList.Find(name);
    if (!item) throw EVantaError(std::string("The scenery's image list has no picture \"") + name + "\"");
    return item;
}

void TScenary::LookUpImages() {
    MountainImage = Image("Mountain1.png");
    TerrainImage = Image("Terrain.png");
    GrassImage = Image("Grass.png");
    const char* const rocks[7] = {"Rock1.png",  "Rock2.png",  "Rock3.png", "Rock4.png",
                                  "Grass1.png", "Grass2.png", "Rock5.png"};
    for (int32_t kind = 0; kind < 7; ++kind)
        RockImages[kind] = Image(rocks[kind]);
    DustImage = Image("Dust.png");
    CloudImages = {Image("Cloud1.png"), Image("Cloud2.png"), Image("Cloud3.png")};
    SunImage = Image("Sun.png");
    SunSphereImage = Image("SunSphere.png");
    WaterImage = Image("Water.png");
    TerrainWaterImage = Image("Terrain_Water.png");
    SandImage = Image("Sand.png");
    WaterSandImage = Image("Water_Sand.png");
    SandMountainImage = Image("SandMountain.png");
    SandWaterImage = Image("Sand_Water.png");
    DesertImages = {Image("Palm.png"), Image("Pyramid.png"), Image("Esfinge.png")};
    StarImage = Image("Star.png");
    MoonImages = {Image("Luna.png"), Image("Void_Luna.png"), Image("Luna_Void.png")};
    MoonMountainImages = {Image("Luna_Mountain.png"), Image("Luna_Moutain2.png")};
    MoonStoneImage = Image("Luna_Stone.png");
    for (TImageListItem* tile : {TerrainImage, TerrainWaterImage, WaterImage, SandImage, WaterSandImage,
                                 SandWaterImage, MoonImages[0], MoonImages[1], MoonImages[2]})
        SetPerspectiveTexCoords(*tile);
}

TImageListItem* TScenary::TileImage(int64_t tile) const {
    switch (Moon ? MoonTile(tile) : EarthTile(tile)) {
    case gtTerrain:
        return TerrainImage;
    case gtTerrainWater:
        return TerrainWaterImage;
    case gtWater:
        return WaterImage;
    case gtWaterSand:
        return WaterSandImage;
    case gtSand:
        return SandImage;
    case gtSandWater:
        return SandWaterImage;
    case gtLuna:
        return MoonImages[0];
    case gtVoidLuna:
        return MoonImages[1];
    case gtLunaVoid:
        return MoonImages[2];
    case gtVoid:
        break;
    }
    return nullptr;
}

TImageListItem* TScenary::DesertImage(int32_t kind) const {
    return OfTwelveKinds(kind, DesertImages[0], DesertImages[1], DesertImages[2]);
}

TImageListItem* TScenary::MoonStoneImageOf(int32_t kind) const {
    return OfTwelveKinds(kind, MoonStoneImage, MoonMountainImages[0], MoonMountainImages[1]);
}

// Two overlapping rows of copies of a range, from a little left of `start` to `end`, spaced by
// random gaps of up to one and a half widths.
void TScenary::BuildRow(std::vector<TScenaryRowItem>& row, float start, float end,
                        const TImageListItem& image) {
    TRandom& random = Game().Random;
    const int32_t width = image.ImageWidth;
    for (const float rowNumber : {-1.0f, 0.0f}) {
        float x = start - random.Random(600);
        while (x < end - width) {
            row.push_back({x, rowNumber});
            // A picture narrower than 2 pixels would never move on.
            if (width < 2) break;
            const int32_t gap = random.Random(width / 2);
            x += static_cast<float>(gap + random.Random(width));
        }
    }
}

void TScenary::Update(float WorldX, float WorldY, float Lag) {
    StepX = WorldX - LastWorldX;
    StepY = WorldY - LastWorldY;
    LastWorldX = WorldX;
    LastWorldY = WorldY;
    DrawSky(WorldX, WorldY);
    DrawGround(WorldX, WorldY, Lag);
    if (Moon) {
        if (WorldX > MoonStonesStart && WorldX < MoonStonesEnd) UpdateMoonStones(WorldX, WorldY);
    } else {
        if (WorldX < MountainsEnd && WorldY < MountainsVisibleBelow)
            DrawMountainRow(Mountains, *MountainImage, WorldX, WorldY);
        if (WorldX > DunesStart && WorldX < DunesEnd && WorldY < MountainsVisibleBelow)
            DrawMountainRow(SandMountains, *SandMountainImage, WorldX, WorldY);
        if (WorldX < GreenEnd) {
            UpdateDust(WorldX, WorldY);
            UpdateRocks(WorldX, WorldY);
        }
        if (WorldX > DesertStart && WorldX < DesertEnd) UpdateDesert(WorldX, WorldY);
    }
    DrawSunGlow(Lag);
}

// Three tiles from GroundOffset on, each a quad from the horizon (1x) to the near edge (7x,
// spread about the screen's middle). Where the sea is open, neighbouring tiles lift and drop
// their near corners in turn.
void TScenary::DrawGround(float X, float Y, float Lag) {
    GroundOffset -= StepX;
    if (GroundOffset < -GroundTileWidth) GroundOffset += GroundTileWidth;
    if (Y >= GroundVisibleBelow) return;
    float waves = 0;
    if (Moon) {
        WavePhase = 0;
    } else {
        WavePhase += Lag * 90;
        if (WavePhase > 360) WavePhase -= 360;
        if (!OverOpenSea(X)) WavePhase = 0;
        waves = WaveStrength(X);
    }
    const float heave = 120 * waves * static_cast<float>(std::sin(WavePhase * std::numbers::pi / 180));
    const float horizon = Y + 320;
    const float nearEdge = Y + 480 + 120 * waves;
    for (int32_t i = 0; i < 3; ++i) {
        const int64_t tile = GroundTileAt(X, i);
        TImageListItem* image = TileImage(tile);
        if (!image) continue;
        const float sign = waves == 0 ? 0.0f : (tile % 2 != 0 ? 1.0f : -1.0f);
        const float x1 = GroundOffset + GroundTileWidth * i;
        const float x2 = x1 + GroundTileWidth;
        image->DrawQuad(0xFFFFFFFF, 0xFFFFFFFF, x1, horizon, x2, horizon, x2 + (x2 - 320) * 6,
                        nearEdge - sign * heave, x1 + (x1 - 320) * 6, nearEdge + sign * heave, 0, 0, 0, 1, 1,
                        0xFFFFFFFF, 0xFFFFFFFF, -1, 0);
    }
}

void TScenary::UpdateMoonStones(float X, float Y) {
    TRandom& random = Game().Random;
    TImageListItem* const farMountain = MoonMountainImages[1];
    StepObjects(
        MoonStones, X, Y, MoonRecycleEnd, GroundScale,
        [&](TScenaryObject& stone) {
            stone.Image = MoonStoneImageOf(stone.Kind);
            if (stone.Image == farMountain) {
                // The great mountain stays near the horizon and sweeps by faster than its depth.
                if (stone.Depth > 30) stone.Depth *= 0.2f;
                stone.X -= stone.Depth / 15 * StepX;
            } else {
                stone.X -= stone.Depth / 26 * StepX;
            }
        },
        [&](TScenaryObject& stone) {
            stone.Kind = random.Random(12);
            stone.Depth = static_cast<float>(random.Random(160));
        });
}

void TScenary::DrawMountainRow(const std::vector<TScenaryRowItem>& row, TImageListItem& image, float X,
                               float Y) {
    for (const TScenaryRowItem& mountain : row) {
        if (InView(mountain.X, image.ImageWidth, X))
            image.Draw(-1, mountain.X - X, Y + 320 - image.ImageHeight);
    }
}

void TScenary::UpdateDust(float X, float Y) {
    TRandom& random = Game().Random;
    for (TScenaryDust& puff : DustPuffs) {
        puff.X -= (puff.Depth / 26 + 0.8f) * StepX;
        if (Y < GroundVisibleBelow) DrawOnGround(*DustImage, puff.X, Y, puff.Depth, GroundScale(puff.Depth));
        if (X < DustRecycleEnd && puff.X < 0) {
            puff.X = 640;
            puff.Depth = static_cast<float>(random.Random(160));
        }
    }
}

void TScenary::UpdateRocks(float X, float Y) {
    TRandom& random = Game().Random;
    StepObjects(
        Rocks, X, Y, RocksRecycleEnd, GroundScale,
        [&](TScenaryObject& rock) { rock.X -= rock.Depth / 26 * StepX; },
        [&](TScenaryObject& rock) {
            rock.Kind = random.Random(7);
            rock.Image = RockImages[rock.Kind];
            rock.Depth = static_cast<float>(random.Random(160));
        });
}

void TScenary::UpdateDesert(float X, float Y) {
    TRandom& random = Game().Random;
    StepObjects(
        DesertObjects, X, Y, DesertRecycleEnd, DesertScale,
        [&](TScenaryObject& object) {
            object.Image = DesertImage(object.Kind);
            object.X -= object.Depth / 18 * StepX;
        },
        [&](TScenaryObject& object) {
            object.Kind = random.Random(12);
            object.Depth = static_cast<float>(random.Random(30));
        });
}

// The grass band races by at seven times the horizon's speed and sinks out of view over the
// last 1280 units of the green stretch.
void TScenary::DrawForeground(float WorldX, float WorldY) {
    if (Moon || WorldX >= GreenEnd) return;
    GrassOffset -= StepX * 7;
    if (GrassOffset < -640) GrassOffset += 640;
    if (WorldY >= 70) return;
    const float sink = WorldX > 2560 ? static_cast<float>(Round((WorldX - 2560) * 0.109375)) : 0.0f;
    const float y = WorldY + 490 - GrassImage->ImageHeight + sink;
    GrassImage->Draw(-1, GrassOffset, y);
    GrassImage->Draw(-1, GrassOffset + 640, y);
}

} // namespace tw
