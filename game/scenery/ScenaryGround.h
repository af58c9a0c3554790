#pragma once
// The ground strip: what covers each 320-unit tile of the Earth and of the Moon, how
// strongly the open sea heaves, and the perspective texture coordinates of the tile pictures.

#include <cstdint>

namespace tw {

class TImageListItem;

// What covers one ground tile.
enum TGroundTile : int32_t {
    gtTerrain = 0,
    gtTerrainWater = 1,
    gtWater = 2,
    gtWaterSand = 3,
    gtSand = 4,
    gtSandWater = 5,
    gtVoid = 6, // nothing is drawn
    gtLuna = 7,
    gtVoidLuna = 8,
    gtLunaVoid = 9,
};

inline constexpr float GroundTileWidth = 320;

// The tile number under world position x and the i-th tile to its right.
int64_t GroundTileAt(float worldX, int32_t i);

// The Earth is green up to tile 10, then sea, a desert from tile 29 to 41 and sea again, for
// ever. Tiles left of the start are green.
TGroundTile EarthTile(int64_t tile);
// The Moon is a strip of tiles 5 .. 17 in the void.
TGroundTile MoonTile(int64_t tile);

// The stretches of the Earth where the sea heaves: the first sea, whose waves swell towards its
// middle at 6400, and the open sea beyond 13440, where they build up over 2880 units.
bool OverOpenSea(float worldX);
// Strength 0 .. 1 of the waves at world position x on the Earth; 0 off the open sea.
float WaveStrength(float worldX);

// Makes the picture draw as a ground quad: its top edge shows the middle sixth of the picture,
// its bottom edge all of it.
void SetPerspectiveTexCoords(TImageListItem& item);

} // namespace tw
