/*
 * Functions the scenery uses to pick each ground tile's picture, to tell where and how strongly
 * the sea heaves, and to set a tile picture's texture coordinates for its perspective quad.
 */
#include "game/scenery/ScenaryGround.h"

#include "engine/core/Rounding.h"
#include "engine/graphics/VantaImageList.h"

#include <algorithm>
#include <cmath>

namespace tw {

int64_t GroundTileAt(float worldX, int32_t i) {
    // worldX 700 gives 700 / 320 = 2.1875, truncated to tile 2; with i = 1 the result is tile 3.
    return Trunc(worldX / GroundTileWidth) + i;
}

TGroundTile EarthTile(int64_t tile) {
    if (tile <= 10) return gtTerrain;
    if (tile == 11) return gtTerrainWater;
    if (tile <= 28) return gtWater;
    if (tile == 29) return gtWaterSand;
    if (tile <= 40) return gtSand;
    if (tile == 41) return gtSandWater;
    return gtWater;
}

TGroundTile MoonTile(int64_t tile) {
    if (tile < 5 || tile > 17) return gtVoid;
    if (tile == 5) return gtVoidLuna;
    if (tile == 17) return gtLunaVoid;
    return gtLuna;
}

bool OverOpenSea(float worldX) {
    return (worldX > 3840 && worldX < 9600) || worldX > 13440;
}

float WaveStrength(float worldX) {
    const double x = worldX;
    if (x > 3840 && x < 9600)
        return static_cast<float>(std::clamp((1 - std::abs(x - 6400) / 2560) * 1.5, 0.0, 1.0));
    if (x > 13440) return static_cast<float>(std::clamp((x - 13440) / 2880, 0.0, 1.0));
    return 0;
}

void SetPerspectiveTexCoords(TImageListItem& item) {
    // The fractions of the texture the picture fills (textures have power-of-two sides).
    const float w = static_cast<float>(item.ImageWidth) / std::max(item.TextureWidth, 1);
    const float h = static_cast<float>(item.ImageHeight) / std::max(item.TextureHeight, 1);
    item.SetCustomTexCoords(5 * w / 12, 0, 7 * w / 12, 0, w, h, 0, h);
}

} // namespace tw
