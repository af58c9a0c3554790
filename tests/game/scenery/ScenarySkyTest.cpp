// The sky: its colour with the camera's height, the haze, the sun's glow behind clouds, and
// the stars that come out during the climb and fill the Moon's black sky.

#include "tests/game/scenery/ScenaryTestWorld.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tw::test {
namespace {

constexpr uint32_t Rgb(uint32_t red, uint32_t green, uint32_t blue) {
    return 0xFF000000u | red << 16 | green << 8 | blue;
}

// Every star but the first parked plain and still in the middle of the screen.
void ParkStars(TScenary& s) {
    for (TScenaryStar& star : s.Stars)
        star = {320, 240, 1, 0x00FFFFFF, 0};
}

int32_t PixelsInRow(const TScenaryTestWorld& w, int32_t y, uint32_t colour) {
    int32_t count = 0;
    for (int32_t x = 0; x < 640; ++x)
        count += w.Pixel(x, y) == colour;
    return count;
}

// A depth-2 "Cloud1.png" (200 x 100, drawn full size) whose centre is on the sun's.
TScenaryCloud CloudOnTheSun(float worldX, float worldY) {
    return {worldX + 2 * (560 - 100), 2 * (120 - 50) - worldY, 2, 0};
}

TEST(ScenarySky, ColourDarkensWithTheCameraAndStarsComeOut) {
    struct TCase {
        float WorldY;
        uint32_t Sky;
        bool Stars;
    };
    const TCase cases[] = {{0, Rgb(0, 188, 255), false},
                           {2400, Rgb(0, 188, 255), false},
                           {3600, Rgb(0, 94, 128), true},
                           {4800, Rgb(0, 0, 0), true},
                           {9000, Rgb(0, 0, 0), true}};
    for (const TCase& c : cases) {
        TScenaryTestWorld w;
        const auto s = w.MakeScenary();
        s->Clouds.clear();
        ParkStars(*s);
        w.StillFrame(*s, 2000, c.WorldY);
        EXPECT_EQ(s->SkyColor, c.Sky) << c.WorldY;
        // Row 200 is sky left of the sun's glow.
        EXPECT_EQ(PixelsInRow(w, 200, c.Sky), 400) << c.WorldY;
        // The parked stars show once the sky darkens.
        EXPECT_EQ(w.Pixel(320, 240) != c.Sky, c.Stars) << c.WorldY;
    }
}

TEST(ScenarySky, BigStarsSparkleOnlyAtNight) {
    for (const auto& [worldY, shown] : {std::pair{2400.0f, false}, std::pair{2401.0f, true}}) {
        TScenaryTestWorld w;
        const auto s = w.MakeScenary();
        w.StillFrame(*s, 2000, worldY);
        EXPECT_EQ(w.Count("Star.png") > 0, shown) << worldY;
    }
}

TEST(ScenarySky, HazeLiesOverTheHorizonWhileTheCameraIsBelow170) {
    const uint32_t haze = Rgb(0, 62, 162);
    TScenaryTestWorld w;
    const auto s = w.MakeScenary();
    ClearForeground(*s);
    w.StillFrame(*s, 2000, 0);
    EXPECT_EQ(w.Pixel(5, 309), Rgb(0, 188, 255));
    EXPECT_EQ(w.Pixel(5, 310), haze);
    EXPECT_EQ(w.Pixel(5, 318), haze);
    w.StillFrame(*s, 2000, 169);
    EXPECT_EQ(w.Pixel(5, 479), haze);
    w.StillFrame(*s, 2000, 170);
    EXPECT_EQ(w.Pixel(5, 479), Rgb(0, 188, 255));
}

TEST(ScenarySky, CloudsOverTheSunDimItsGlowExceptInSpace) {
    struct TCase {
        const char* What;
        float WorldY;
        int32_t CloudsOnTheSun;
        float Target;
    };
    const TCase cases[] = {
        {"clear day", 0, 0, 255},
        {"one cloud centred on the sun", 0, 1, 0},
        {"two clouds take it below 0", 0, 2, 0},
        {"clear dusk at 3600", 3600, 0, 128},
        {"clouded dusk keeps 125", 3600, 2, 125},
        {"space at 4800", 4800, 2, 125},
    };
    for (const TCase& c : cases) {
        TScenaryTestWorld w;
        const auto s = w.MakeScenary();
        s->Clouds.assign(c.CloudsOnTheSun, CloudOnTheSun(2000, c.WorldY));
        w.StillFrame(*s, 2000, c.WorldY);
        EXPECT_FLOAT_EQ(s->SunTarget, c.Target) << c.What;
    }

    // A cloud that only grazes the sun adds to the target.
    TScenaryTestWorld w;
    const auto s = w.MakeScenary();
    TScenaryCloud grazing = CloudOnTheSun(2000, 0);
    grazing.X -= 2 * 112; // its right edge one pixel over the sun sphere's left
    s->Clouds = {grazing};
    w.StillFrame(*s, 2000, 0);
    EXPECT_GT(s->SunTarget, 255);
    EXPECT_EQ(s->SunAlpha, 255);
}

TEST(ScenarySky, CloudsDriftAtTheirDepthAndShrinkWithIt) {
    TScenaryTestWorld w;
    const auto s = w.MakeScenary();
    s->Clouds = {{2000 + 3 * 100, 3 * 50 - 30, 3, 2}}; // "Cloud3.png", 250 x 120, at depth 3
    w.StillFrame(*s, 2000, 30);
    const TDrawnQuad& cloud = w.First("Cloud3.png");
    // Half size round its top-left corner at (100, 50).
    EXPECT_FLOAT_EQ(cloud.Corners[0].X, 99.75f);
    EXPECT_FLOAT_EQ(cloud.Corners[0].Y, 49.75f);
    EXPECT_FLOAT_EQ(cloud.Corners[2].X, 225);

    s->Clouds[0].X = 2000 + 3 * 640; // just off the right edge
    w.StillFrame(*s, 2000, 30);
    EXPECT_EQ(w.Count("Cloud3.png"), 0);
}

TEST(ScenarySky, GlowEasesFasterWhenTheLagIsSmall) {
    struct TCase {
        float Lag;
        float Alpha;
        uint32_t DrawnAlpha;
    };
    // From 255 towards a target of 0: a thirtieth of the way at 0.01 s, a sixtieth at 0.02 s.
    // A lag of nothing reaches the target instead of dividing by zero.
    const TCase cases[] = {{0.01f, 246.5f, 246}, {0.02f, 250.75f, 251}, {0, 0, 0}};
    for (const TCase& c : cases) {
        TScenaryTestWorld w;
        const auto s = w.MakeScenary();
        s->Clouds = {CloudOnTheSun(2000, 0)};
        w.StillFrame(*s, 2000, 0, c.Lag);
        EXPECT_FLOAT_EQ(s->SunAlpha, c.Alpha) << c.Lag;
        EXPECT_EQ(w.First("Sun.png").Corners[0].Diffuse,
                  TScenaryTestWorld::ThroughScreen(c.DrawnAlpha << 24 | 0xFFFFFF))
            << c.Lag;
    }
}

TEST(ScenarySky, StarPixelsBrightenTheSkyOnEarthAndAreGreyOnTheMoon) {
    struct TCase {
        bool Moon;
        float WorldY;
        float Layer;
        uint32_t Pixel;
    };
    const TCase cases[] = {
        // Half the night level at 3600 over the sky (0, 94, 128): alpha 128 on layer 1.
        {false, 3600, 1, Rgb(128, 175, 192)},
        {false, 4800, 1, Rgb(255, 255, 255)},
        {false, 4800, 4, Rgb(64, 64, 64)},
        {true, 0, 2, Rgb(128, 128, 128)},
    };
    for (const TCase& c : cases) {
        TScenaryTestWorld w;
        const auto s = w.MakeScenary();
        s->Moon = c.Moon;
        ParkStars(*s);
        s->Stars[0] = {100.4f, 50.6f, c.Layer, 0x00FFFFFF, 0};
        w.StillFrame(*s, 0, c.WorldY);
        EXPECT_EQ(w.Pixel(100, 51), c.Pixel) << c.Moon << " " << c.WorldY << " " << c.Layer;
        EXPECT_EQ(w.Count("Star.png"), 0);
    }
}

TEST(ScenarySky, MoonSkyIsBlackWithTheSunAndBigStars) {
    TScenaryTestWorld w;
    const auto s = w.MakeScenary();
    s->Moon = true;
    ParkStars(*s);
    s->Stars[3] = {200, 100, 3, 0x00FFFFFF, 0.5f};
    s->BigStarColors[3] = Rgb(100, 150, 200);
    w.StillFrame(*s, 0, 0);
    EXPECT_EQ(s->SkyColor, Rgb(0, 0, 0));
    EXPECT_EQ(PixelsInRow(w, 440, Rgb(0, 0, 0)), 640); // the void below the horizon too
    EXPECT_EQ(w.Count("SunSphere.png"), 1);
    // The sparkle is tinted, faded by its layer and scaled round the star.
    const TDrawnQuad& sparkle = w.First("Star.png");
    EXPECT_EQ(sparkle.Corners[0].Diffuse, TScenaryTestWorld::ThroughScreen(85u << 24 | 0x6496C8));
    EXPECT_NEAR(sparkle.Corners[0].X, 190 - 0.25f, 0.01f);
    EXPECT_NEAR(sparkle.Corners[2].X, 210, 0.3f);
}

TEST(ScenarySky, StarsDriftByLayerAndComeBackOnTheOtherSide) {
    struct TCase {
        const char* What;
        TScenaryStar Star;
        float StepX, StepY;
        bool DrawX; // the new x is drawn (else 680)
        bool DrawY; // the new y is drawn (else NewY)
        float NewY;
    };
    const TCase cases[] = {
        {"off the left", {-39, 100, 1, 0x00FFFFFF, 1.2f}, 8, 0, false, true, 0},
        {"off the top", {100, -39, 1, 0x00FFFFFF, 1.2f}, 0, -8, true, false, 520},
        {"off the bottom", {100, 519, 1, 0x00FFFFFF, 1.2f}, 0, 8, true, false, -40},
    };
    for (const TCase& c : cases) {
        TScenaryTestWorld w;
        const auto s = w.MakeScenary();
        s->Moon = true;
        ParkStars(*s);
        s->Stars[0] = c.Star;
        s->StepX = c.StepX;
        s->StepY = c.StepY;
        TRandom expected = w.World.Random;
        w.Screen().BeginFrame();
        s->DrawStars(255);
        w.Screen().EndFrame();
        const TScenaryStar& star = s->Stars[0];
        // The position is drawn first, then a big star's colour (blue, green, red), then its size.
        EXPECT_EQ(star.X, c.DrawX ? expected.Random(680) : 680) << c.What;
        EXPECT_EQ(star.Y, c.DrawY ? expected.Random(520) : c.NewY) << c.What;
        const uint32_t blue = 64 + expected.Random(192), green = 64 + expected.Random(192),
                       red = 64 + expected.Random(192);
        EXPECT_EQ(s->BigStarColors[0], 255u << 24 | red << 16 | green << 8 | blue) << c.What;
        EXPECT_FLOAT_EQ(star.Size, static_cast<float>(expected.RandomFloat())) << c.What;
        // The parked stars drifted by a quarter of the step (layer 1).
        EXPECT_FLOAT_EQ(s->Stars[1].X, 320 - c.StepX / 4) << c.What;
        EXPECT_FLOAT_EQ(s->Stars[1].Y, 240 + c.StepY / 4) << c.What;
    }
}

} // namespace
} // namespace tw::test
