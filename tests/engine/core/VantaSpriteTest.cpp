/*
 * Exercises TVantaSprite and its sprites through TProbe, which writes each move, hit, draw and
 * free into the fixture's log, so tests check the order of calls and not only end states. The
 * tests cover the depth order of the engine's list, how position, size, image, cell and colour
 * setters keep derived values such as BoundsRect, corners and cell origins, the
 * kill-then-RemoveDead lifetime, passes that add or free sprites while running, rectangle and
 * pixel collision, drawing with a world offset and culling, and Assign. A sprite is 10 x 10 until
 * an image gives it its cell size.
 */
#include "engine/core/VantaSprite.h"

#include "CoreTestSupport.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using test::Opaque;
using test::Shape;
using test::THitRecord;
using test::TProbe;

struct SpriteTest : ::testing::Test {
    std::vector<std::string> log; // outlives the engine, which frees its probes into it
    test::THeadlessImages images;
    TVantaSprite engine;

    // Create passes the engine and then these arguments to TProbe's constructor, so the probe is
    // listed at once and logs into this fixture's log.
    TProbe* Probe(const std::string& name, int32_t z = 0) { return engine.Create<TProbe>(log, name, z); }

    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (int32_t i = 0; i < engine.Count(); ++i)
            names.push_back(engine.Items(i)->Name);
        return names;
    }
    std::vector<std::string> Log(const std::string& kind) const {
        std::vector<std::string> entries;
        // rfind from position 0 matches only at the start, so this keeps the entries that begin
        // with kind.
        for (const std::string& e : log)
            if (e.rfind(kind, 0) == 0) entries.push_back(e);
        return entries;
    }
};

TEST_F(SpriteTest, DepthOrderPutsTheNewestOfEqualDepthFirst) {
    Probe("a");
    TProbe* b = Probe("b");
    Probe("c", 5);
    Probe("d", -1);
    // Lower Z comes first and among equal Z the newer sprite leads: d at -1, then b before a at 0,
    // then c at 5.
    EXPECT_EQ(Order(), (std::vector<std::string>{"d", "b", "a", "c"}));
    engine.Items(2)->SetZ(0); // unchanged depth: the sprite keeps its place
    EXPECT_EQ(Order(), (std::vector<std::string>{"d", "b", "a", "c"}));
    // A changed depth re-sorts b among the 5s ahead of c, which was there first, and a moves up to
    // second.
    b->SetZ(5);
    EXPECT_EQ(Order(), (std::vector<std::string>{"d", "a", "b", "c"}));
    // Indices outside the list give nullptr rather than failing.
    EXPECT_EQ(engine.Items(-1), nullptr);
    EXPECT_EQ(engine.Items(4), nullptr);
}

TEST_F(SpriteTest, PositionSettersKeepCornersCentreAndCollisionRectangle) {
    TProbe* s = Probe("s");
    EXPECT_EQ(s->BoundsRect, TRect{});
    s->SetX(2.5f);
    s->SetY(-2.5f);
    // Coordinates round halves away from zero, as RoundCoord does: 2.5 gives 3 and -2.5 gives -3,
    // and the 10 x 10 size puts Right at 13 and Bottom at 7.
    EXPECT_EQ(s->BoundsRect, (TRect{3, -3, 13, 7}));
    // The corners stay unrounded: X2 and X3 are X plus 10, X4 is X, Y3 is Y plus 10, and the
    // centre is 5 right of and below X, Y.
    EXPECT_EQ(s->X2, 12.5f);
    EXPECT_EQ(s->X3, 12.5f);
    EXPECT_EQ(s->X4, 2.5f);
    EXPECT_EQ(s->Y2, -2.5f);
    EXPECT_EQ(s->Y3, 7.5f);
    EXPECT_EQ(s->CenterX, 7.5f);
    EXPECT_EQ(s->CenterY, 2.5f);
    s->SetWidth(4); // the rectangle follows at once, the corners at the next SetX
    // Right becomes 3 + 4 = 7.
    EXPECT_EQ(s->BoundsRect.Right, 7);
    EXPECT_EQ(s->X2, 12.5f);
    s->SetX(0);
    EXPECT_EQ(s->X2, 4.0f);
}

TEST_F(SpriteTest, ImageAndPatternIndexChooseTheCellAndItsPixelOrigin) {
    // 64 x 32 in 16 x 16 cells gives 4 columns by 2 rows, cells 0 to 7; the 8 x 8 image holds no
    // whole cell.
    TImageListItem* cells = images.Add(TPixelImage(64, 32), 16, 16); // 4 x 2 cells
    TImageListItem* tooSmall = images.Add(TPixelImage(8, 8), 16, 16);
    images.Init();
    TProbe* s = Probe("s");
    s->SetX(1);
    s->SetImage(cells);
    // SetImage takes the cell size and refreshes BoundsRect and the corners at once, unlike
    // SetWidth.
    EXPECT_EQ(s->Width, 16);
    EXPECT_EQ(s->BoundsRect, (TRect{1, 0, 17, 16}));
    EXPECT_EQ(s->X2, 17.0f);

    // The origin is column index % 4 and row index / 4, times 16, with C++ truncating division:
    // index 20 gives (0, 80) and -1 gives (-16, 0). SetPatternIndex stores at most the cell count
    // 8, and GetPatternRect holds the index to the last cell, 7, and writes that back, which is
    // why kept and clamped differ.
    const struct {
        int32_t index, patternX, patternY, kept, clamped;
        TRect cell;
    } cases[] = {
        {5, 16, 16, 5, 5, {16, 16, 32, 32}},
        {8, 0, 32, 8, 7, {48, 16, 64, 32}},  // one past the last cell is kept as given
        {20, 0, 80, 8, 7, {48, 16, 64, 32}}, // further is held to the cell count
        {-1, -16, 0, -1, 0, {0, 0, 16, 16}}, // the origin follows the index as given
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        s->SetPatternIndex(c.index);
        EXPECT_EQ(s->PatternX, c.patternX);
        EXPECT_EQ(s->PatternY, c.patternY);
        EXPECT_EQ(s->PatternIndex, c.kept);
        EXPECT_EQ(s->GetPatternRect(), c.cell);
        // Reading the rectangle changed PatternIndex, so the order of these checks matters.
        EXPECT_EQ(s->PatternIndex, c.clamped);
    }

    s->SetImage(tooSmall); // no whole cell: nothing divides by zero
    s->SetPatternIndex(3);
    // With no whole cell the rectangle is empty whatever the index.
    EXPECT_EQ(s->GetPatternRect(), TRect{});
    s->SetImage(nullptr);
    EXPECT_EQ(s->Image, nullptr);
    // A null image keeps the last size, here the 16-wide cell of the too-small image.
    EXPECT_EQ(s->Width, 16);
}

TEST_F(SpriteTest, ColourSettersBuildAllFourCornersFromTheLowBytes) {
    TProbe* s = Probe("s");
    // Only the low byte of 0x112 enters the colour, and green and blue start at 0xFF, so each
    // corner reads alpha 0x80, red 0x12, green and blue 0xFF.
    s->SetRed(0x112);
    s->SetAlpha(0x80);
    for (uint32_t c : {s->Color1, s->Color2, s->Color3, s->Color4})
        EXPECT_EQ(c, 0x8012FFFFu);
    // SetColor writes the corners directly and leaves the channel fields alone, so Red still holds
    // 0x112.
    s->SetColor(0x01020304);
    EXPECT_EQ(s->Color3, 0x01020304u);
    EXPECT_EQ(s->Red, 0x112);
    // A channel setter rebuilds every corner from the fields, dropping the value SetColor wrote.
    s->SetBlue(0);
    EXPECT_EQ(s->Color4, 0x8012FF00u);
}

TEST_F(SpriteTest, KilledSpritesStayListedButStopCollidingUntilRemoveDeadFreesThem) {
    TProbe* a = Probe("a");
    TProbe* b = Probe("b", 1);
    a->Collide = b->Collide = true;
    a->SetX(0);
    b->SetX(5);
    // The second Kill is ignored, so the sprite is counted dead once.
    b->Kill();
    b->Kill();
    EXPECT_EQ(engine.DeadCount(), 1);
    engine.Move(0.01f);
    engine.CollisionCheck();
    engine.Draw();
    // Dead sprites are still moved and drawn; only collision skips them, though a and b overlap.
    EXPECT_EQ(Log("move"), (std::vector<std::string>{"move a", "move b"}));
    EXPECT_EQ(Log("draw"), (std::vector<std::string>{"draw a", "draw b"}));
    EXPECT_TRUE(Log("hit").empty());
    // RemoveDead frees b through its destructor, which logs it, and takes it out of the list.
    engine.RemoveDead();
    EXPECT_EQ(Log("free"), (std::vector<std::string>{"free b"}));
    EXPECT_EQ(Order(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(engine.DeadCount(), 0);

    delete a; // freeing directly takes it out of both lists
    EXPECT_EQ(engine.Count(), 0);
}

TEST_F(SpriteTest, FreeingTheEngineFreesEverySpriteLastFirst) {
    {
        TVantaSprite own;
        own.Create<TProbe>(log, "a", 0);
        // A killed sprite not yet removed is still freed with the engine.
        own.Create<TProbe>(log, "b", 1)->Kill();
        own.Create<TProbe>(log, "c", 2);
    }
    // The engine frees from the end of its depth order, so c, the deepest, goes first.
    EXPECT_EQ(Log("free"), (std::vector<std::string>{"free c", "free b", "free a"}));
}

TEST_F(SpriteTest, PassesVisitThePositionsThatWereThereWhenTheyBegan) {
    TProbe* a = Probe("a", 0);
    Probe("b", 1);
    Probe("c", 2);
    int pass = 0;
    a->OnMove = [&](TProbe&) {
        if (pass == 1) Probe("new", 9); // behind the visited positions: not moved in this pass
        if (pass == 2) {
            delete engine.Items(3); // freed directly: the pass ends at the list's new end
            delete engine.Items(2);
        }
    };
    // Pass 1 adds "new" behind c, pass 2 frees new and c before reaching them, and pass 3 sees
    // only a and b.
    for (pass = 1; pass <= 3; ++pass)
        engine.Move(0.01f);
    // No move of "new" appears: it was created in pass 1 behind the visited positions and freed in
    // pass 2 before its turn.
    EXPECT_EQ(Log("move"), (std::vector<std::string>{"move a", "move b", "move c", //
                                                     "move a", "move b",           //
                                                     "move a", "move b"}));
}

TEST_F(SpriteTest, CollisionCheckTestsEachCollidingPairOnceLowerPositionFirst) {
    // All four are 10 x 10 at x 0 to 3, so every pair overlaps; only off has Collide false.
    for (auto [name, z] : {std::pair{"a", 0}, {"b", 1}, {"c", 2}, {"off", 3}}) {
        TProbe* p = Probe(name, z);
        p->Collide = std::string(name) != "off";
        p->SetX(static_cast<float>(z));
        p->SetY(0);
    }
    engine.CollisionCheck();
    // Each pair hits both sprites, the one earlier in the list first, and the pairs come as (a,
    // b), (a, c), (b, c); off takes part in none.
    EXPECT_EQ(Log("hit"), (std::vector<std::string>{"hit a by b", "hit b by a", "hit a by c", "hit c by a",
                                                    "hit b by c", "hit c by b"}));
}

// Probes "a" and "b" on an engine of their own, b newer and so first in the depth order.
struct TwoProbes {
    std::vector<std::string> log;
    TVantaSprite engine;
    // The log is declared before the engine, so it is still alive when the engine frees the probes
    // into it.
    TProbe* a = engine.Create<TProbe>(log, "a");
    // Created last at the same depth, b sits at list position 0.
    TProbe* b = engine.Create<TProbe>(log, "b");
};

// Sprite a at (0, 0) and sprite b, both 10 x 10 and without images.
TEST_F(SpriteTest, RectangleTest) {
    // Without images the 10 x 10 rectangles decide: the touching cases show right and bottom edges
    // are exclusive, and 9.4 rounds to 9, sharing the single pixel (9, 9). A pixel test runs only
    // when both ask for it; with ForcePixelCheck on a, a hit needs that test, so either flag
    // missing means no hit, and without images the test finds nothing.
    const struct {
        const char* what;
        float bx, by;
        bool aPixel, bPixel, aForce, bCollide;
        bool hit;
    } cases[] = {
        {"overlap", 5, 5, false, false, false, true, true},
        {"touching left to right", 10, 0, false, false, false, true, false},
        {"touching top to bottom", 0, 10, false, false, false, true, false},
        {"one pixel in common", 9.4f, 9.4f, false, false, false, true, true},
        {"only one asks for pixels", 5, 5, true, false, false, true, true},
        {"forced without pixel check", 5, 5, false, true, true, true, false},
        {"forced, partner without pixel check", 5, 5, true, false, true, true, false},
        {"partner does not collide", 5, 5, false, false, false, false, false},
        {"both ask for pixels but have no image", 5, 5, true, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TwoProbes pair;
        TProbe* a = pair.a;
        TProbe* b = pair.b;
        a->SetX(0); // the rectangle stays empty until the position is set
        a->SetY(0);
        b->SetX(c.bx);
        b->SetY(c.by);
        a->Collide = true;
        b->Collide = c.bCollide;
        a->PixelCheck = c.aPixel;
        b->PixelCheck = c.bPixel;
        a->ForcePixelCheck = c.aForce;
        // One Collision call reports to both sprites, and a rectangle hit gives each the point (0,
        // 0).
        a->Collision(*b);
        EXPECT_EQ(a->Hits.size(), c.hit ? 1u : 0u);
        EXPECT_EQ(b->Hits.size(), c.hit ? 1u : 0u);
        if (c.hit) {
            EXPECT_EQ(a->Hits[0], (THitRecord{"b", 0, 0}));
            EXPECT_EQ(b->Hits[0], (THitRecord{"a", 0, 0}));
        }
    }
}

// 8 x 8 images: "left" is solid in its left half, "top" in its top half, "full" everywhere.
TEST_F(SpriteTest, PixelTestFindsTheFirstPixelWhereBothAreSolid) {
    TImageListItem* left = images.Add(Shape(8, 8, [](int32_t x, int32_t) { return x < 4; }));
    TImageListItem* top = images.Add(Shape(8, 8, [](int32_t, int32_t y) { return y < 4; }));
    TImageListItem* full = images.Add(Shape(8, 8, [](int32_t, int32_t) { return true; }));
    images.Init();

    // a stays at (0, 0) and b, always full, moves; both ask for pixels and a forces the test, so
    // only solid pixels decide. Mirrored, a is solid in x 4 to 7, which b at x 4 covers, and a
    // records the first common pixel (4, 0) while b records (0, 0). An overlap one pixel wide or
    // high gives no hit even where both are solid.
    const struct {
        const char* what;
        TImageListItem* aImage;
        bool aMirrorX, aMirrorY;
        int32_t aPattern;
        float bx, by;
        std::vector<THitRecord> aHits, bHits;
    } cases[] = {
        {"solid half away from the partner", left, false, false, 0, 4, 0, {}, {}},
        {"mirrored towards the partner", left, true, false, 0, 4, 0, {{"b", 4, 0}}, {{"a", 0, 0}}},
        {"mirrored upside down towards the partner", top, false, true, 0, 0, 4, {{"b", 0, 4}}, {{"a", 0, 0}}},
        {"one pixel wide", left, true, false, 0, 7, 0, {}, {}},
        {"one pixel high", full, false, false, 0, 0, 7, {}, {}},
        {"two sprites on one texture", full, false, false, 0, 3, 2, {{"b", 3, 2}}, {{"a", 0, 0}}},
        {"cell far outside the texture", full, false, false, 50, 3, 2, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TwoProbes pair;
        TProbe* a = pair.a;
        TProbe* b = pair.b;
        a->SetImage(c.aImage);
        a->MirrorX = c.aMirrorX;
        a->MirrorY = c.aMirrorY;
        a->SetPatternIndex(c.aPattern);
        b->SetImage(full);
        b->SetX(c.bx);
        b->SetY(c.by);
        for (TProbe* p : {a, b})
            p->Collide = p->PixelCheck = true;
        a->ForcePixelCheck = true;
        // CollisionCheck runs the pair through the engine, with b first in the list.
        pair.engine.CollisionCheck();
        EXPECT_EQ(a->Hits, c.aHits);
        EXPECT_EQ(b->Hits, c.bHits);
    }
}

TEST_F(SpriteTest, DrawPlacesTheCellByRoundedPositionAndWorldAndCullsToTheDrawArea) {
    TImageListItem* full = images.Add(Shape(8, 8, [](int32_t, int32_t) { return true; }));
    images.Init();
    const struct {
        const char* what;
        float x;
        bool ignoreWorld;
        TRect area;
        int32_t firstColumn; // -1: not drawn
    } cases[] = {
        {"world offset subtracted", 10.5f, false, {}, 6},
        {"world ignored", 10.5f, true, {}, 11},
        {"far right without a draw area", 600, true, {}, 600},
        {"just inside the area's left edge", 42, true, {50, 0, 200, 480}, 42},
        {"left of the area", 41, true, {50, 0, 200, 480}, -1},
        {"on the area's right edge", 200, true, {50, 0, 200, 480}, 200},
        {"right of the area", 201, true, {50, 0, 200, 480}, -1},
    };
    // The sprite is drawn while its right edge reaches the area's left edge and its left edge does
    // not pass the right edge: at 42 the 8-wide image ends at 50 and is drawn, at 41 it ends at 49
    // and is culled, and 200 is drawn while 201 is not. With no draw area set, x 600 is still
    // drawn.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TVantaSprite e;
        // WorldX is subtracted unless IgnoreWorld is set: 10.5 - 5 = 5.5 rounds away from zero to
        // 6, while 10.5 alone gives 11.
        e.WorldX = 5;
        e.DrawAreaX1 = c.area.Left;
        e.DrawAreaY1 = c.area.Top;
        e.DrawAreaX2 = c.area.Right;
        e.DrawAreaY2 = c.area.Bottom;
        TSprite* s = e.Create<TSprite>();
        s->SetImage(full);
        s->SetX(c.x);
        s->SetY(20);
        s->IgnoreWorld = c.ignoreWorld;
        // Each case clears the shared headless screen to opaque black, so any other colour in the
        // row is the drawn image.
        images.Headless.Screen.Clear(0, 0, 0, 255);
        e.Draw();
        int32_t first = -1;
        // Row 23 lies within the 8 rows drawn from Y 20; the scan stops at the first column that
        // is not black.
        for (int32_t x = 0; x < 640 && first < 0; ++x)
            if (images.Headless.Pixel(x, 23) != 0xFF000000) first = x;
        EXPECT_EQ(first, c.firstColumn);
    }
}

TEST_F(SpriteTest, DrawingAnImageThatWasNeverPreparedReportsItEveryFrame) {
    TImageListItem* unprepared = images.Add(TPixelImage(8, 8)); // no Init: no renderer
    std::vector<MessageBoxRequest> boxes;
    // Every box is recorded and answered with Cancel; the failure is not remembered, so each Draw
    // raises a new box.
    ScopedMessageBoxHandler capture([&](const MessageBoxRequest& r) {
        boxes.push_back(r);
        return MessageResult::Cancel;
    });
    TProbe* s = Probe("s");
    s->SetImage(unprepared);
    engine.Draw();
    engine.Draw();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].Text, "No VantaImageList assigned to sprite!");
    EXPECT_EQ(boxes[0].Caption, "Error");
    EXPECT_EQ(boxes[0].Buttons, MessageButtons::OkCancel);
}

TEST_F(SpriteTest, AssignCopiesLookAndCollisionButNotTheEngineOrDeath) {
    TImageListItem* cells = images.Add(TPixelImage(64, 32), 16, 16);
    TImageListItem* small = images.Add(TPixelImage(8, 8));
    images.Init();
    TProbe* source = Probe("source", 3);
    source->SetImage(cells);
    source->SetPatternIndex(5);
    source->SetX(7.6f);
    source->SetY(2);
    source->SetAlpha(100);
    source->Collide = source->MirrorX = source->IgnoreWorld = true;
    source->Angle = 45;
    source->Kill();
    TProbe* copy = Probe("copy");
    copy->SetImage(small);
    // Assign overwrites even the copy's own name, depth and image, but leaves Dead false although
    // source was killed.
    copy->Assign(*source);
    EXPECT_EQ(copy->Name, "source");
    EXPECT_EQ(copy->Z, 3);
    EXPECT_EQ(copy->Image, cells);
    EXPECT_EQ(copy->Width, 16);
    // X 7.6 rounds to 8, Y is 2, and the copied 16 x 16 cell gives Right 24 and Bottom 18.
    EXPECT_EQ(copy->BoundsRect, (TRect{8, 2, 24, 18}));
    EXPECT_EQ(copy->PatternIndex, 5);
    EXPECT_EQ(copy->PatternX, 16); // the cell's origin in the copied image, not the old one
    EXPECT_EQ(copy->PatternY, 16);
    EXPECT_EQ(copy->Color2, source->Color2);
    EXPECT_TRUE(copy->Collide && copy->MirrorX && copy->IgnoreWorld);
    EXPECT_EQ(copy->Angle, 45);
    EXPECT_FALSE(copy->Dead);

    TProbe* bare = Probe("bare"); // a source without an image leaves the copy's size alone
    // The null image is copied, but as with SetImage(nullptr) the size from the earlier cell
    // stays.
    copy->Assign(*bare);
    EXPECT_EQ(copy->Image, nullptr);
    EXPECT_EQ(copy->Width, 16);
}

} // namespace
} // namespace tw
