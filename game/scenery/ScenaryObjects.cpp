/*
 * Helpers for ground objects: ordering by nearness, visibility against a 640-wide screen, and
 * drawing on the ground.
 */
#include "game/scenery/ScenaryObjects.h"

#include "engine/graphics/VantaImageList.h"

#include <algorithm>

namespace tw {

namespace {
float Nearness(const TScenaryObject& object) {
    return static_cast<float>(object.Image ? object.Image->ImageHeight : 0) + object.Depth;
}
} // namespace

void SortByNearness(std::vector<TScenaryObject>& objects) {
    std::stable_sort(objects.begin(), objects.end(), [](const TScenaryObject& a, const TScenaryObject& b) {
        return Nearness(a) < Nearness(b);
    });
}

bool InView(float x, int32_t width, float worldX) {
    // A test for overlap with a screen 640 units wide: at x 700 with width 100, the picture is in
    // view for worldX strictly between 60 and 800.
    return worldX < x + width && worldX + 640 > x;
}

bool PassedLeftEdge(float x, int32_t width, float worldX) {
    return x + width <= worldX;
}

void DrawOnGround(TImageListItem& image, float screenX, float worldY, float depth, float scale) {
    // At depth 80, a picture 100 high is lifted (0.45 + 0.1) x 100 = 55.
    const float lift = (depth * 0.005625f + 0.1f) * image.ImageHeight;
    image.DrawRotated(0xFFFFFFFF, -1, screenX, worldY + depth + 320 - lift, 0, 0, 0, scale, scale, 0);
}

} // namespace tw
