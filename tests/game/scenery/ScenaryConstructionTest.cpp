// Building the landscape: every picture looked up, the rows, objects, clouds and stars drawn
// from the shared generator, and the tile pictures set up for perspective.

#include "engine/core/VantaErrors.h"
#include "tests/game/scenery/ScenaryTestWorld.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace tw::test {
namespace {

// The key is picture height plus depth, and it must never fall along the list; the renewal test in
// the ground tests checks the same key to confirm the drawing order.
bool SortedByNearness(const std::vector<TScenaryObject>& objects) {
    return std::is_sorted(objects.begin(), objects.end(),
                          [](const TScenaryObject& a, const TScenaryObject& b) {
                              return a.Image->ImageHeight + a.Depth < b.Image->ImageHeight + b.Depth;
                          });
}

// Every X must lie below end minus one width. Within a row, each step to the next piece must be
// from 0 to width / 2 + width - 2, which is 538 for a 360-wide mountain. The rows must run from -1
// first to 0 last.
void ExpectRow(const std::vector<TScenaryRowItem>& row, float firstFrom, float end, int32_t width) {
    ASSERT_FALSE(row.empty());
    for (size_t i = 0; i < row.size(); ++i) {
        EXPECT_LT(row[i].X, end - width);
        if (i == 0 || row[i].Row != row[i - 1].Row) {
            // Each row starts up to 600 units left of its stretch.
            EXPECT_LE(row[i].X, firstFrom);
            EXPECT_GT(row[i].X, firstFrom - 600);
        } else {
            EXPECT_GE(row[i].X - row[i - 1].X, 0);
            EXPECT_LE(row[i].X - row[i - 1].X, width / 2 + width - 2);
        }
    }
    EXPECT_EQ(row.front().Row, -1);
    EXPECT_EQ(row.back().Row, 0);
}

// The list must hold exactly count objects. Each X must lie in [firstX, firstX + 640), and each
// depth and kind must be below its bound. The list must stay sorted by the nearness key.
void ExpectObjects(const std::vector<TScenaryObject>& objects, size_t count, float firstX, int32_t depths,
                   int32_t kinds) {
    ASSERT_EQ(objects.size(), count);
    for (const TScenaryObject& object : objects) {
        EXPECT_GE(object.X, firstX);
        EXPECT_LT(object.X, firstX + 640);
        EXPECT_LT(object.Depth, depths);
        EXPECT_LT(object.Kind, kinds);
    }
    EXPECT_TRUE(SortedByNearness(objects));
}

TEST(ScenaryConstruction, DrawsEveryPartOfTheLandscapeInRange) {
    TScenaryTestWorld w(2024);
    const auto s = w.MakeScenary();

    // The first draw is where the far mountains begin.
    EXPECT_EQ(s->Mountains.front().X, -TRandom(2024).Random(600));
    // For the sand hills, every piece must start before 11520 - 380 = 11140. Each row's first
    // piece must fall in (9000, 9600].
    ExpectRow(s->Mountains, 0, 1920, 360);
    ExpectRow(s->SandMountains, 9600, 11520, 380);

    ExpectObjects(s->Rocks, 35, 0, 160, 7);
    for (const TScenaryObject& rock : s->Rocks)
        EXPECT_EQ(rock.Image, s->RockImages[rock.Kind]);
    ExpectObjects(s->DesertObjects, 12, 9920, 30, 12);
    for (const TScenaryObject& object : s->DesertObjects)
        EXPECT_EQ(object.Image->Name, object.Kind < 8    ? "Palm.png"
                                      : object.Kind < 10 ? "Pyramid.png"
                                                         : "Esfinge.png");
    ExpectObjects(s->MoonStones, 12, 2240, 160, 12);

    // Far clouds first: 161 at depth 4, 121 at depth 3, 81 at depth 2.
    ASSERT_EQ(s->Clouds.size(), 363u);
    // 161 + 121 = 282, so index 160 is the last depth-4 cloud, 161 is the first depth-3 cloud and
    // 282 is the first depth-2 cloud. The 81 depth-2 clouds fill 282 to 362.
    EXPECT_EQ(s->Clouds[0].Depth, 4);
    EXPECT_EQ(s->Clouds[160].Depth, 4);
    EXPECT_EQ(s->Clouds[161].Depth, 3);
    EXPECT_EQ(s->Clouds[282].Depth, 2);
    for (const TScenaryCloud& cloud : s->Clouds) {
        EXPECT_LT(cloud.X, 19200);
        // Each cloud's Y must lie in (300 - 1280, 300].
        EXPECT_GT(cloud.Y, 300 - 1280);
        EXPECT_LE(cloud.Y, 300);
    }
    // "Cloud1.png" is 200 x 100; the sun sphere's radius is 13.
    EXPECT_FLOAT_EQ(s->CloudRadius[0], std::sqrt(113.0f * 113.0f + 63.0f * 63.0f));

    // The layers share their boundary stars, which the later layer sets.
    EXPECT_EQ(s->Stars[99].Layer, 1);
    EXPECT_EQ(s->Stars[100].Layer, 2);
    EXPECT_EQ(s->Stars[300].Layer, 4);
    EXPECT_EQ(s->Stars[400].Layer, 4);
    int32_t big = 0;
    for (int32_t i = 0; i < TScenary::StarCount; ++i) {
        const TScenaryStar& star = s->Stars[i];
        // Each star keeps white with a zero top byte, whether it is big or plain.
        EXPECT_EQ(star.Color, 0x00FFFFFFu);
        // A size of 0 marks a plain star. Any other size is a big star, whose size must lie in
        // [0.4, 1.4) and whose three colour channels must each be at least 64.
        if (star.Size == 0) continue;
        ++big;
        EXPECT_GE(star.Size, 0.4f);
        EXPECT_LT(star.Size, 1.4f);
        for (const int shift : {0, 8, 16})
            EXPECT_GE((s->BigStarColors[i] >> shift) & 0xFF, 64u);
    }
    EXPECT_GT(big, 80); // about one in three
    EXPECT_LT(big, 190);

    // A new landscape starts on Earth, with the sun's glow fully opaque.
    EXPECT_EQ(s->SunAlpha, 255);
    EXPECT_FALSE(s->Moon);
}

TEST(ScenaryConstruction, OneSeedAlwaysBuildsTheSameLandscape) {
    TScenaryTestWorld w(99);
    const auto first = w.MakeScenary();
    // After reseeding with 99, a second build must end on the same seed, so each build takes the
    // same number of draws.
    const uint32_t seedAfter = w.World.Random.Seed;
    w.World.Random.Randomize(99);
    const auto second = w.MakeScenary();
    EXPECT_EQ(w.World.Random.Seed, seedAfter);
    ASSERT_EQ(first->Mountains.size(), second->Mountains.size());
    EXPECT_EQ(first->SandMountains.back().X, second->SandMountains.back().X);
    for (size_t i = 0; i < first->Rocks.size(); ++i)
        EXPECT_EQ(first->Rocks[i].X, second->Rocks[i].X);
    EXPECT_EQ(first->Clouds.back().X, second->Clouds.back().X);
    EXPECT_EQ(first->Stars[400].X, second->Stars[400].X);
    EXPECT_EQ(first->MoonStones.back().X, second->MoonStones.back().X);
}

TEST(ScenaryConstruction, MissingPictureIsNamed) {
    TScenaryTestWorld w;
    // Removing this one picture must make the build throw instead of drawing without it.
    for (int32_t i = 0; i < w.Images.ImageList.Count(); ++i) {
        if (w.Images.ImageList.Items(i)->Name == "Luna_Moutain2.png") w.Images.ImageList.Delete(i);
    }
    try {
        w.MakeScenary();
        FAIL() << "built without a picture";
    } catch (const EVantaError& e) {
        // The check passes only if the message names the picture in double quotes.
        EXPECT_NE(std::string(e.what()).find("\"Luna_Moutain2.png\""), std::string::npos) << e.what();
    }
}

TEST(ScenaryConstruction, TilePicturesShowTheMiddleSixthAtTheTopAndAllAtTheBottom) {
    TScenaryTestWorld w;
    const auto s = w.MakeScenary();
    // "Sand.png" is 1000 x 100 in a 1024 x 128 texture.
    const TImageListItem& sand = w.Item("Sand.png");
    ASSERT_TRUE(sand.HasCustomTexCoords);
    // u and v are the used share of the texture: 1000/1024 across and 100/128 down.
    const float u = 1000.0f / 1024, v = 100.0f / 128;
    // The eight values are (u, v) pairs for the top-left, top-right, bottom-right and bottom-left
    // corners. The top edge spans 5u/12 to 7u/12, which is the middle sixth, and the bottom edge
    // spans 0 to u.
    const float expected[8] = {5 * u / 12, 0, 7 * u / 12, 0, u, v, 0, v};
    for (int32_t i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(sand.CustomTexCoords[i], expected[i]) << i;
    for (const char* tile : {"Terrain.png", "Terrain_Water.png", "Water.png", "Water_Sand.png",
                             "Sand_Water.png", "Luna.png", "Void_Luna.png", "Luna_Void.png"})
        EXPECT_TRUE(w.Item(tile).HasCustomTexCoords) << tile;
    // Pictures that are not ground tiles, such as rocks and the grass band, keep their default
    // coordinates.
    EXPECT_FALSE(w.Item("Rock1.png").HasCustomTexCoords);
    EXPECT_FALSE(w.Item("Grass.png").HasCustomTexCoords);
}

} // namespace
} // namespace tw::test
