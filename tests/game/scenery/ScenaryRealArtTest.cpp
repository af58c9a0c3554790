// The scenery with the game's own pictures from the build's GameData.qdb: every picture it
// looks up is there, and each stretch of the journey shows the ground and sky it should.

#include "game/scenery/uScenary.h"
#include "tests/game/scenery/ScenaryTestWorld.h"
#include "tests/game/support/GameTestWorld.h"

#include <functional>
#include <gtest/gtest.h>

namespace tw::test {
namespace {

struct TChannels {
    int32_t R, G, B;
};

TChannels Split(uint32_t argb) {
    return {static_cast<int32_t>(argb >> 16 & 0xFF), static_cast<int32_t>(argb >> 8 & 0xFF),
            static_cast<int32_t>(argb & 0xFF)};
}

const std::function<bool(TChannels)> Grass = [](TChannels c) { return c.G > c.R && c.G > c.B; };
const std::function<bool(TChannels)> Sea = [](TChannels c) { return c.B > c.R && c.B > c.G; };
const std::function<bool(TChannels)> Sand = [](TChannels c) { return c.R > c.G && c.G > c.B; };
const std::function<bool(TChannels)> DaySky = [](TChannels c) {
    return c.R == 0 && c.G == 188 && c.B == 255;
};
const std::function<bool(TChannels)> Dark = [](TChannels c) { return c.R < 40 && c.G < 40 && c.B < 40; };
const std::function<bool(TChannels)> Regolith = [](TChannels c) {
    return c.R > 40 && std::abs(c.R - c.G) < 20 && std::abs(c.G - c.B) < 20;
};

struct TStretch {
    const char* What;
    bool Moon;
    float WorldX, WorldY;
    int32_t Row; // of the screen, looked at left of the sun's glow (x 0 .. 399)
    const std::function<bool(TChannels)>* Looks;
};

TEST(ScenaryRealArt, EachStretchShowsItsGroundAndSky) {
    TGameTestWorld w;
    ASSERT_TRUE(w.DataLoaded());
    TScenary scenary(&w.Components.ScenaryImages);
    const TStretch stretches[] = {
        {"the sky of the green start", false, 300, 0, 180, &DaySky},
        {"the green start", false, 300, 0, 360, &Grass},
        {"the grass band in front", false, 300, 0, 470, &Grass},
        {"the first sea", false, 6000, 0, 400, &Sea},
        {"the desert", false, 11000, 0, 400, &Sand},
        {"the second sea", false, 15000, 0, 400, &Sea},
        {"space above the second sea", false, 16000, 4800, 300, &Dark},
        {"the Moon's sky", true, 3000, 0, 200, &Dark},
        {"the Moon", true, 3000, 0, 420, &Regolith},
        {"the void past the Moon", true, 5900, 0, 420, &Dark},
    };
    for (const TStretch& s : stretches) {
        scenary.Moon = s.Moon;
        DrawStillScenaryFrame(w.Screen(), scenary, s.WorldX, s.WorldY);
        int32_t matching = 0;
        for (int32_t x = 0; x < 400; ++x)
            matching += (*s.Looks)(Split(w.Pixel(x, s.Row)));
        EXPECT_GT(matching, 200) << s.What; // most of it, between clouds, rocks and dust
        // The sun sphere stands in every sky.
        if (s.Row < 320) {
            const TChannels sun = Split(w.Pixel(560, 120));
            EXPECT_GT(sun.R, 230) << s.What;
            EXPECT_GT(sun.G, 220) << s.What;
        }
    }
}

} // namespace
} // namespace tw::test
