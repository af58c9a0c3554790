#pragma once
// A headless world for the scenery: a 640 x 480 screen over the software rasterizer that also
// logs every quad it draws with the picture it came from, an image list holding every scenery
// picture at its real size as a flat colour of its own, and the game's random generator at a
// known seed.

#include "engine/graphics/VantaImageList.h"
#include "engine/graphics/VantaScreen.h"
#include "game/scenery/uScenary.h"
#include "game/shell/GameWorld.h"
#include "platform/raster/RasterDevice.h"

#include <memory>
#include <string>
#include <vector>

namespace tw::test {

// One frame of the scenery on a screen: Update, then DrawForeground. A still frame is one at
// (worldX, worldY) as if the world had stood still there: nothing scrolls.
void DrawScenaryFrame(TVantaScreen& screen, TScenary& scenary, float worldX, float worldY, float lag = 0.01f);
void DrawStillScenaryFrame(TVantaScreen& screen, TScenary& scenary, float worldX, float worldY,
                           float lag = 0.01f);

// Nothing in front of the ground and the sky: no rocks, and the dust far off to the right.
void ClearForeground(TScenary& scenary);

struct TDrawnQuad {
    std::string Image; // the picture's name; empty for an untextured quad
    TVertex Corners[4];
    float Top() const;
    float Bottom() const;
};

class TScenaryTestWorld {
public:
    explicit TScenaryTestWorld(uint32_t seed = 1);
    ~TScenaryTestWorld();

    TGameWorld World;
    TGameWorldScope Scope{World};
    TVantaScreen& Screen() { return *screen_; }
    TVantaImageList Images;

    // Every quad drawn since the last Frame began.
    std::vector<TDrawnQuad> Drawn;

    std::unique_ptr<TScenary> MakeScenary();
    // The frames above, with the quads of this one alone in Drawn.
    void Frame(TScenary& scenary, float worldX, float worldY, float lag = 0.01f);
    void StillFrame(TScenary& scenary, float worldX, float worldY, float lag = 0.01f);
    // How many quads of the picture the last frames drew.
    int32_t Count(const std::string& image) const;
    // The first drawn quad of the picture (fails the test if there is none).
    const TDrawnQuad& First(const std::string& image) const;

    uint32_t Pixel(int32_t x, int32_t y) const;
    // The pixel is the colour, give or take the two steps that drawing through a white vertex
    // (254 in every channel) and its blend with what lay below may cost.
    bool PixelNear(int32_t x, int32_t y, uint32_t colour) const;
    // The flat colour the world gave a picture (opaque).
    static uint32_t ColorOf(const std::string& image);
    // A vertex colour as the screen hands it on: each byte times 255, shifted down by 8.
    static uint32_t ThroughScreen(uint32_t argb);
    TImageListItem& Item(const std::string& image) { return *Images.ImageList.Find(image); }

private:
    class TRecordingSystem;
    std::unique_ptr<TRecordingSystem> system_;
    std::unique_ptr<TVantaScreen> screen_;
};

} // namespace tw::test
