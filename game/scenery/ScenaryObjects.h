#pragma once
// The things that stand on the ground plane (rocks, desert monuments, moon stones, dust): how
// they are kept in drawing order, when they are in view and where their pictures go.
//
// An object at depth d pixels below the horizon is drawn scaled with the depth and lifted by
// (d x 0.005625 + 0.1) of its picture's height, which for the usual scale (d x 0.01125 + 0.2)
// is half the drawn height: the picture's middle row lands on the ground line at that depth.

#include <cstdint>
#include <vector>

namespace tw {

class TImageListItem;

// A rock, a desert object or a moon stone.
struct TScenaryObject {
    float X = 0;     // world units
    float Depth = 0; // pixels below the horizon
    int32_t Kind = 0;
    TImageListItem* Image = nullptr; // the picture of Kind
};

// One copy of a far mountain range on the horizon.
struct TScenaryRowItem {
    float X = 0; // world units
    float Row = 0;
};

// A dust puff drifting over the green stretch.
struct TScenaryDust {
    float X = 0; // screen pixels
    float Depth = 0;
};

// The scale of rocks, dust and moon stones at a depth, and the larger one of desert objects.
inline float GroundScale(float depth) {
    return depth * 0.01125f + 0.2f;
}
inline float DesertScale(float depth) {
    return depth * 0.0175f + 0.2f;
}

// Ascending by picture height plus depth: nearer and taller objects come later and are drawn
// over the others. Equal keys keep their order.
void SortByNearness(std::vector<TScenaryObject>& objects);

// A picture `width` wide at world x shows on a screen whose left edge is at worldX.
bool InView(float x, int32_t width, float worldX);
// The picture has left the screen over its left edge.
bool PassedLeftEdge(float x, int32_t width, float worldX);

// Draws the whole picture, opaque, at screen x, standing at `depth` below the horizon of a
// camera at height worldY.
void DrawOnGround(TImageListItem& image, float screenX, float worldY, float depth, float scale);

} // namespace tw
