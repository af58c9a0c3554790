// The ground plane and what stands on it: the tiles along the world, the perspective and the
// heave of the sea, the objects' stretches, moves and renewals, and the grass band in front.

#include "game/scenery/ScenaryGround.h"

#include "tests/game/scenery/ScenaryTestWorld.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tw::test {
namespace {

bool IsTile(const std::string& name) {
    return name.size() > 4 &&
           (name.find("Terrain") == 0 || name.find("Water") == 0 || name.find("Sand.") == 0 ||
            name.find("Sand_") == 0 || name.find("Luna.") == 0 || name.find("Luna_Void") == 0 ||
            name.find("Void_") == 0);
}

std::vector<std::string> TilesDrawn(const TScenaryTestWorld& w) {
    std::vector<std::string> tiles;
    for (const TDrawnQuad& quad : w.Drawn) {
        if (IsTile(quad.Image)) tiles.push_back(quad.Image);
    }
    return tiles;
}

struct TTileCase {
    bool Moon;
    float WorldX;
    std::vector<std::string> Tiles;
};

TEST(ScenaryGround, TilesFollowTheWorldsStretches) {
    const TTileCase cases[] = {
        {false, 0, {"Terrain.png", "Terrain.png", "Terrain.png"}},
        {false, 3200, {"Terrain.png", "Terrain_Water.png", "Water.png"}},
        {false, 8960, {"Water.png", "Water_Sand.png", "Sand.png"}},
        {false, 12800, {"Sand.png", "Sand_Water.png", "Water.png"}},
        {false, 18880, {"Water.png", "Water.png", "Water.png"}}, // tiles 59 .. 61: the sea goes on
        {false, 90000, {"Water.png", "Water.png", "Water.png"}},
        {true, 0, {}},
        {true, 1280, {"Void_Luna.png", "Luna.png"}}, // tiles 4 .. 6
        {true, 5120, {"Luna.png", "Luna_Void.png"}}, // tiles 16 .. 18
        {true, 5760, {}},
    };
    for (const TTileCase& c : cases) {
        TScenaryTestWorld w;
        const auto s = w.MakeScenary();
        s->Moon = c.Moon;
        w.StillFrame(*s, c.WorldX, 0);
        EXPECT_EQ(TilesDrawn(w), c.Tiles) << (c.Moon ? "Moon " : "Earth ") << c.WorldX;
    }
    EXPECT_EQ(EarthTile(-1), gtTerrain); // nothing lies left of the start but more of it
    EXPECT_EQ(MoonTile(-1), gtVoid);
}

TEST(ScenaryGround, TilesSpreadSevenfoldFromTheHorizonToTheNearEdge) {
    TScenaryTestWorld w;
    const auto s = w.MakeScenary();
    ClearForeground(*s);
    s->LastWorldX = 1000;
    w.Frame(*s, 1100, 40); // the ground moves 100 to the left
    ASSERT_EQ(TilesDrawn(w).size(), 3u);
    const TDrawnQuad& first = w.First("Terrain.png");
    // Corners (-100, 360), (220, 360), (-380, 520), (-2620, 520); the device's quads run
    // from half a pixel up and left of the top-left corner to the bottom-right corner.
    EXPECT_FLOAT_EQ(first.Corners[0].X, -100.5f);
    EXPECT_FLOAT_EQ(first.Corners[0].Y, 359.5f);
    EXPECT_FLOAT_EQ(first.Corners[1].X, 220);
    EXPECT_FLOAT_EQ(first.Corners[2].X, -380);
    EXPECT_FLOAT_EQ(first.Corners[2].Y, 520);
    EXPECT_FLOAT_EQ(first.Corners[3].X, -2620.5f);
    // The flat colour of the picture fills the ground below the horizon.
    EXPECT_TRUE(w.PixelNear(320, 400, TScenaryTestWorld::ColorOf("Terrain.png")));
}

TEST(ScenaryGround, OpenSeaHeavesNeighbouringTilesInTurn) {
    const std::pair<float, float> strengths[] = {{3840, 0}, {5120, 0.75f}, {6400, 1},     {8000, 0.5625f},
                                                 {9600, 0}, {13440, 0},    {14880, 0.5f}, {40000, 1}};
    for (const auto& [x, g] : strengths)
        EXPECT_FLOAT_EQ(WaveStrength(x), g) << x;

    TScenaryTestWorld w;
    const auto s = w.MakeScenary();
    w.StillFrame(*s, 6400, 0, 1.0f); // a lag of 1 s turns the waves by 90 degrees
    EXPECT_FLOAT_EQ(s->WavePhase, 90);
    ASSERT_EQ(w.Count("Water.png"), 3);
    // Tile 20 (even) drops its near right corner and tile 21 (odd) its near left one, by 120
    // around a near edge pushed 120 down.
    const auto tiles = std::find_if(w.Drawn.begin(), w.Drawn.end(),
                                    [](const TDrawnQuad& quad) { return quad.Image == "Water.png"; });
    const TDrawnQuad& even = tiles[0];
    const TDrawnQuad& odd = tiles[1];
    EXPECT_FLOAT_EQ(even.Corners[2].Y, 720);
    EXPECT_FLOAT_EQ(even.Corners[3].Y, 480);
    EXPECT_FLOAT_EQ(odd.Corners[2].Y, 480);
    EXPECT_FLOAT_EQ(odd.Corners[3].Y, 720);

    // Off the open sea the waves rest and the near edge lies flat at 480.
    w.StillFrame(*s, 10000, 0, 1.0f);
    EXPECT_EQ(s->WavePhase, 0);
    EXPECT_FLOAT_EQ(w.First("Sand.png").Bottom(), 480);
}

struct TShowCase {
    bool Moon;
    float WorldX, WorldY;
    std::vector<std::string> Images; // any of these
    bool Shown;
};

TEST(ScenaryGround, EachStretchShowsItsObjectsOnlyWhileTheCameraIsLowEnough) {
    const std::vector<std::string> mountains = {"Mountain1.png"}, dunes = {"SandMountain.png"},
                                   rocks = {"Rock1.png",  "Rock2.png",  "Rock3.png", "Rock4.png",
                                            "Grass1.png", "Grass2.png", "Rock5.png"},
                                   dust = {"Dust.png"}, desert = {"Palm.png", "Pyramid.png", "Esfinge.png"},
                                   moon = {"Luna_Stone.png", "Luna_Mountain.png", "Luna_Moutain2.png"};
    const TShowCase cases[] = {
        {false, 300, 299, mountains, true}, {false, 300, 300, mountains, false},
        {false, 1920, 0, mountains, false}, {false, 10000, 0, dunes, true},
        {false, 11520, 0, dunes, false},    {false, 100, 159, rocks, true},
        {false, 100, 160, rocks, false},    {false, 100, 159, dust, true},
        {false, 100, 160, dust, false},     {false, 3840, 0, dust, false},
        {false, 10000, 159, desert, true},  {false, 10000, 160, desert, false},
        {true, 2300, 159, moon, true},      {true, 2300, 160, moon, false},
        {true, 1280, 0, moon, false},       {true, 300, 0, mountains, false},
    };
    for (const TShowCase& c : cases) {
        TScenaryTestWorld w;
        const auto s = w.MakeScenary();
        s->Moon = c.Moon;
        w.StillFrame(*s, c.WorldX, c.WorldY);
        int32_t drawn = 0;
        for (const std::string& image : c.Images)
            drawn += w.Count(image);
        EXPECT_EQ(drawn > 0, c.Shown) << c.Images.front() << " at " << c.WorldX << ", " << c.WorldY;
        if (c.WorldY >= 160) {
            EXPECT_TRUE(TilesDrawn(w).empty());
        }
    }
}

TEST(ScenaryGround, ObjectsStandOnTheirMiddleRow) {
    TScenaryTestWorld w;
    const auto s = w.MakeScenary();
    TImageListItem* rock3 = s->RockImages[2]; // 64 x 48
    s->Rocks = {{100, 80, 2, rock3}};
    w.StillFrame(*s, 0, 0);
    const TDrawnQuad& rock = w.First("Rock3.png");
    // Scale 1.1 at depth 80; the ground line at that depth is 400.
    EXPECT_NEAR(rock.Bottom() - rock.Top(), 48 * 1.1f, 0.6f);
    EXPECT_NEAR((rock.Top() + rock.Bottom()) / 2, 400, 0.5f);
}

// One object that has passed the screen's left edge and one that has not, moved by one unit.
struct TObjectCase {
    const char* What;
    std::vector<TScenaryObject> TScenary::*List;
    bool Moon;
    float WorldX;
    float Depth;   // of the passed object
    int32_t Kinds; // what a renewal draws
    int32_t Depths;
    enum { Renewed, Moved, Still } Outcome;
    float Rate; // the passed object moves Depth / Rate per unit
};

TEST(ScenaryGround, ObjectsMoveAndRenewOnlyOnTheirStretch) {
    using C = TObjectCase;
    const C cases[] = {
        {"rock", &TScenary::Rocks, false, 2879, 0, 7, 160, C::Renewed, 26},
        {"rock", &TScenary::Rocks, false, 2880, 26, 7, 160, C::Moved, 26},
        {"rock", &TScenary::Rocks, false, 3840, 26, 7, 160, C::Still, 26},
        {"desert", &TScenary::DesertObjects, false, 8960, 18, 12, 30, C::Still, 18},
        {"desert", &TScenary::DesertObjects, false, 12479, 0, 12, 30, C::Renewed, 18},
        {"desert", &TScenary::DesertObjects, false, 12480, 18, 12, 30, C::Moved, 18},
        {"desert", &TScenary::DesertObjects, false, 13440, 18, 12, 30, C::Still, 18},
        {"stone", &TScenary::MoonStones, true, 1280, 26, 12, 160, C::Still, 26},
        {"stone", &TScenary::MoonStones, true, 4799, 0, 12, 160, C::Renewed, 26},
        {"stone", &TScenary::MoonStones, true, 4800, 26, 12, 160, C::Moved, 26},
        {"stone", &TScenary::MoonStones, true, 5760, 26, 12, 160, C::Still, 26},
    };
    for (const C& c : cases) {
        TScenaryTestWorld w;
        const auto s = w.MakeScenary();
        s->Moon = c.Moon;
        for (TScenaryDust& puff : s->DustPuffs)
            puff.X = 320; // no dust is renewed in this frame
        TImageListItem* picture = c.List == &TScenary::Rocks ? s->RockImages[0]
                                  : c.Moon                   ? s->MoonStoneImage
                                                             : s->DesertImages[0];
        const float passedX = c.WorldX - 1000;
        (*s).*c.List = {{passedX, c.Depth, 0, picture}, {c.WorldX + 100, 150, 0, picture}};
        s->LastWorldX = c.WorldX - 1;
        TRandom expected = w.World.Random;
        w.Frame(*s, c.WorldX, 0);

        // Unless it was renewed (and the list sorted again), the passed object is still first.
        const std::vector<TScenaryObject>& list = (*s).*c.List;
        const auto renewed = std::find_if(list.begin(), list.end(),
                                          [&](const TScenaryObject& o) { return o.X == c.WorldX + 640; });
        const TScenaryObject* passed = c.Outcome == C::Renewed ? &*renewed : &list[0];
        ASSERT_EQ(renewed != list.end(), c.Outcome == C::Renewed) << c.What << " at " << c.WorldX;
        switch (c.Outcome) {
        case C::Renewed: {
            const int32_t kind = expected.Random(c.Kinds);
            EXPECT_EQ(passed->Kind, kind) << c.What;
            EXPECT_EQ(passed->Depth, expected.Random(c.Depths)) << c.What;
            // Drawing order is restored after a renewal.
            EXPECT_LE(list[0].Image->ImageHeight + list[0].Depth, list[1].Image->ImageHeight + list[1].Depth);
            break;
        }
        case C::Moved:
            EXPECT_FLOAT_EQ(passed->X, passedX - c.Depth / c.Rate) << c.What << " at " << c.WorldX;
            break;
        case C::Still:
            EXPECT_EQ(passed->X, passedX) << c.What << " at " << c.WorldX;
            break;
        }
    }
}

TEST(ScenaryGround, DustIsRenewedUntil3040) {
    for (const auto& [worldX, renewed] : {std::pair{3039.0f, true}, std::pair{3040.0f, false}}) {
        TScenaryTestWorld w;
        const auto s = w.MakeScenary();
        for (TScenaryDust& puff : s->DustPuffs)
            puff = {320, 50};
        s->DustPuffs[7].X = -1;
        TRandom expected = w.World.Random;
        w.StillFrame(*s, worldX, 0);
        EXPECT_EQ(s->DustPuffs[7].X, renewed ? 640 : -1) << worldX;
        if (renewed) {
            EXPECT_EQ(s->DustPuffs[7].Depth, expected.Random(160));
        }
    }
}

TEST(ScenaryGround, TheFarMoonMountainStaysNearTheHorizon) {
    struct TCase {
        int32_t Kind;
        float Depth, DepthAfter, Move;
    };
    // Kinds 10 and 11 are "Luna_Moutain2.png", 8 and 9 "Luna_Mountain.png"; three units of scroll.
    const TCase cases[] = {
        {10, 100, 20, 20.0f / 15 * 3}, {11, 30, 30, 30.0f / 15 * 3}, {8, 100, 100, 100.0f / 26 * 3}};
    for (const TCase& c : cases) {
        TScenaryTestWorld w;
        const auto s = w.MakeScenary();
        s->Moon = true;
        s->MoonStones = {{2500, c.Depth, c.Kind, s->MoonStoneImage}};
        s->LastWorldX = 1997;
        w.Frame(*s, 2000, 0);
        EXPECT_FLOAT_EQ(s->MoonStones[0].Depth, c.DepthAfter) << c.Kind;
        EXPECT_FLOAT_EQ(s->MoonStones[0].X, 2500 - c.Move) << c.Kind;
    }
}

TEST(ScenaryGround, GrassBandSinksAwayAndGoesAt70PixelsUp) {
    struct TCase {
        bool Moon;
        float WorldX, WorldY;
        float Top; // -1: not drawn
    };
    // "Grass.png" is 92 high; it sinks (x - 2560) x 0.109375 rounded after 2560.
    const TCase cases[] = {{false, 1000, 0, 398}, {false, 1000, 69, 467}, {false, 1000, 70, -1},
                           {false, 3000, 0, 446}, {false, 3839, 0, 538},  {false, 3840, 0, -1},
                           {true, 1000, 0, -1}};
    for (const TCase& c : cases) {
        TScenaryTestWorld w;
        const auto s = w.MakeScenary();
        s->Moon = c.Moon;
        s->LastWorldX = c.WorldX - 10;
        w.Frame(*s, c.WorldX, c.WorldY);
        if (c.Top < 0) {
            EXPECT_EQ(w.Count("Grass.png"), 0) << c.WorldX << ", " << c.WorldY;
        } else {
            ASSERT_EQ(w.Count("Grass.png"), 2) << c.WorldX << ", " << c.WorldY;
            EXPECT_FLOAT_EQ(w.First("Grass.png").Top() + 0.5f, c.Top) << c.WorldX;
        }
        // The band races by at seven times the horizon's speed, drawn or not.
        const bool moves = !c.Moon && c.WorldX < 3840;
        EXPECT_FLOAT_EQ(s->GrassOffset, moves ? -70 : 0) << c.WorldX << ", " << c.WorldY;
    }
}

} // namespace
} // namespace tw::test
