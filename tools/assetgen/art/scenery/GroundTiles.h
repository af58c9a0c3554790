#pragma once
// The ground tiles: 1024 x 128 textures that the game draws as perspective quads. A tile's
// top edge shows the middle sixth of the texture (5/12 .. 7/12) and its bottom edge all of it,
// so each texel row is painted as one world period squeezed into that row's visible span;
// the world wraps at the tile's edges, which makes every tile join its neighbours exactly.

#include "tools/assetgen/art/ArtList.h"

namespace tw::art {

inline constexpr int GroundTileWidth = 1024, GroundTileHeight = 128;

// Appends "Terrain.png", "Terrain_Water.png", "Water.png", "Water_Sand.png", "Sand.png",
// "Sand_Water.png", "Luna.png", "Void_Luna.png" and "Luna_Void.png".
void AddGroundTiles(ArtList& list);

// Texture x of the right edge (left = false) or left edge (left = true) of a drawn tile at
// texture row fraction v: tiles meet where one's right edge touches the next one's left.
double TileEdgeU(double v, bool left);

} // namespace tw::art
