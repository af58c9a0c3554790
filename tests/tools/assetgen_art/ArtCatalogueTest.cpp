// The drawn image lists against what the game addresses: every record, every index its
// animations and code use, real motion between frames, and ground tiles that join.

#include "tests/tools/assetgen_art/DrawnLists.h"
#include "tools/assetgen/art/Catalogue.h"
#include "tools/assetgen/art/scenery/GroundTiles.h"
#include "tools/assetgen/art/sprites/RiduModel.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace tw::art {
namespace {

using test::List;
using test::Lists;

// Linear search returning the first image with that exact name, or nullptr when the list has none.
const ArtImage* Named(const ArtList& list, const std::string& name) {
    for (const ArtImage& img : list.Images)
        if (img.Name == name) return &img;
    return nullptr;
}

// Pictures of different sizes never match; same-sized ones must agree on every pixel value, alpha
// included.
bool SamePixels(const Canvas& a, const Canvas& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
}

TEST(ArtCatalogue, EveryRecordHoldsTheImagesTheGameIndexes) {
    const auto& counts = test::ImageCounts();
    // With equal sizes and every counted record present, Lists holds exactly the records
    // ImageCounts names.
    EXPECT_EQ(Lists().size(), counts.size());
    for (const auto& [record, count] : counts) {
        ASSERT_TRUE(Lists().count(record)) << record;
        EXPECT_EQ(List(record).Images.size(), count) << record;
        for (const ArtImage& img : List(record).Images) {
            EXPECT_GT(img.TileWidth, 0) << record << " " << img.Name;
            // The picture must split into whole cells, e.g. a width of 320 with TileWidth 16 gives
            // 20 cells.
            EXPECT_EQ(img.Picture.Width() % img.TileWidth, 0) << record << " " << img.Name;
        }
    }
}

TEST(ArtCatalogue, SceneryHasEveryNameTheSceneryLooksUp) {
    // These names are looked up as written, so each must match an image name exactly.
    for (const char* name :
         {"Mountain1.png",     "Terrain.png",    "Grass.png",         "Rock1.png",     "Rock2.png",
          "Rock3.png",         "Rock4.png",      "Grass1.png",        "Grass2.png",    "Rock5.png",
          "Dust.png",          "Cloud1.png",     "Cloud2.png",        "Cloud3.png",    "Sun.png",
          "SunSphere.png",     "Water.png",      "Terrain_Water.png", "Sand.png",      "Water_Sand.png",
          "SandMountain.png",  "Sand_Water.png", "Palm.png",          "Pyramid.png",   "Esfinge.png",
          "Star.png",          "Luna.png",       "Void_Luna.png",     "Luna_Void.png", "Luna_Mountain.png",
          "Luna_Moutain2.png", "Luna_Stone.png"})
        EXPECT_NE(Named(List("Scenary"), name), nullptr) << name;
}

TEST(ArtCatalogue, SizesMatchTheGamesPlacement) {
    struct Case {
        const char* Record;
        int Index, Width, Height;
    };
    // Placed by fixed offsets in the game: explosions centred by half of 100, the enemy shot
    // by 7, the sun glow over the sun sphere, full-screen pages.
    for (const Case& c :
         {Case{"Explosion", 0, 100, 100}, Case{"Explosion", 51, 100, 100}, Case{"EnemyShoot", 0, 14, 14},
          Case{"Water", 0, 150, 140}, Case{"Intro", 0, 640, 480}, Case{"Intro", 2, 640, 480},
          Case{"Intro", 5, 640, 480}}) {
        // at() throws on an index past the list, so a short list fails here instead of reading
        // past it.
        const Canvas& p = List(c.Record).Images.at(c.Index).Picture;
        EXPECT_EQ(p.Width(), c.Width) << c.Record << " " << c.Index;
        EXPECT_EQ(p.Height(), c.Height) << c.Record << " " << c.Index;
    }
    const ArtImage* sun = Named(List("Scenary"), "Sun.png");
    const ArtImage* sphere = Named(List("Scenary"), "SunSphere.png");
    ASSERT_TRUE(sun && sphere);
    // The glow's width is fixed against the sphere's, as the game places one over the other.
    EXPECT_EQ(sun->Picture.Width(), 320);
    EXPECT_EQ(sphere->Picture.Width(), 26);
}

TEST(ArtCatalogue, FontSheetHasOneGlyphPerCharacterFromBangToZ) {
    const ArtImage& font = List("KxFont").Images.at(0);
    // The pixel lookup below steps cells by a literal 16, which holds only while TileWidth is 16.
    ASSERT_EQ(font.TileWidth, 16);
    const int columns = font.Picture.Width() / font.TileWidth;
    // Cells are columns times rows, e.g. a sheet 256 wide with TileWidth 16 has 16 columns.
    const int cells = columns * (font.Picture.Height() / font.TileHeight);
    // '!' is code 33 and 'z' is 122, so 122 - 33 + 1 gives the 90 glyphs the sheet must hold.
    ASSERT_GE(cells, 90);
    for (int cell = 0; cell < cells; ++cell) {
        bool inked = false;
        for (int y = 0; y < font.TileHeight && !inked; ++y)
            for (int x = 0; x < font.TileWidth && !inked; ++x)
                inked =
                    (font.Picture.Pixel((cell % columns) * 16 + x, (cell / columns) * font.TileHeight + y) >>
                     24) > 128;
        // A cell counts as inked when any pixel's alpha exceeds 128; the first 90 must be inked
        // and every later cell must stay empty.
        EXPECT_EQ(inked, cell < 90) << "cell " << cell;
    }
}

// Where a sprite is drawn scaled or rotated, the game's nearest sampling can read one texel
// past the edge of what it draws: a glyph's neighbour cell, or (with wrap addressing) the
// opposite edge of a picture. Such pictures keep a ring of fully transparent pixels.
int InkOnRing(const Canvas& p, int left, int top, int width, int height) {
    // Counts pixels on the one-pixel frame of the rectangle that are not all zero, so a
    // transparent pixel with colour left in it also counts; a rectangle one pixel wide is frame
    // throughout.
    int ink = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            const bool ring = y == top || y == top + height - 1 || x == left || x == left + width - 1;
            if (ring && p.Pixel(x, y) != 0) ++ink;
        }
    return ink;
}

// Walks every cell of the sheet, used or not; the message turns the cell's row and column back
// into its index.
TEST(ArtCatalogue, EveryGlyphKeepsClearOfItsCellEdges) {
    const ArtImage& font = List("KxFont").Images.at(0);
    for (int top = 0; top < font.Picture.Height(); top += font.TileHeight)
        for (int left = 0; left < font.Picture.Width(); left += font.TileWidth)
            EXPECT_EQ(InkOnRing(font.Picture, left, top, font.TileWidth, font.TileHeight), 0)
                << "cell "
                << (top / font.TileHeight) * (font.Picture.Width() / font.TileWidth) + left / font.TileWidth;
}

// Pictures that fill the screen, or lie edge to edge with their neighbours, run to their edges.
bool FillsOrJoins(const std::string& record, const ArtImage& image) {
    // Ground tiles laid edge to edge, exempt from the clear-border rule below.
    static const std::set<std::string> scenery = {"Terrain.png",    "Terrain_Water.png", "Water.png",
                                                  "Water_Sand.png", "Sand.png",          "Sand_Water.png",
                                                  "Luna.png",       "Void_Luna.png",     "Luna_Void.png",
                                                  "Grass.png",      "Mountain1.png",     "SandMountain.png"};
    // Intro pictures are exempt only when 640 wide, i.e. full-screen pages.
    if (record == "Intro") return image.Picture.Width() == 640;
    return record == "Scenary" && scenery.count(image.Name);
}

TEST(ArtCatalogue, EverySpritePictureHasAClearBorder) {
    for (const auto& [record, list] : Lists()) {
        for (const ArtImage& image : list.Images) {
            if (FillsOrJoins(record, image)) continue;
            // Every other picture's outermost pixels must all be fully clear.
            EXPECT_EQ(InkOnRing(image.Picture, 0, 0, image.Picture.Width(), image.Picture.Height()), 0)
                << record << " " << image.Name;
        }
    }
}

// Columns of the character's cell that hold solid ink.
int InkColumns(const ArtImage& font, char ch) {
    // '!' is cell 0, so 'a' (97) is cell 64; with 16 columns that is row 4, column 0.
    const int columns = font.Picture.Width() / font.TileWidth, cell = ch - '!';
    const int left = (cell % columns) * font.TileWidth, top = (cell / columns) * font.TileHeight;
    int inked = 0;
    for (int x = left; x < left + font.TileWidth; ++x) {
        bool solid = false;
        for (int y = top; y < top + font.TileHeight && !solid; ++y)
            solid = (font.Picture.Pixel(x, y) >> 24) > 128;
        inked += solid;
    }
    return inked;
}

TEST(ArtCatalogue, LettersFillTheirCellsSoWordsHoldTogether) {
    // Text advances by whole cells, so a narrow letter leaves a gap that splits its word.
    const ArtImage& font = List("KxFont").Images.at(0);
    // Summed as double so the mean over 52 letters keeps its fraction.
    double sum = 0;
    int narrowest = font.TileWidth;
    for (const char* letters : {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}) {
        for (const char* ch = letters; *ch; ++ch) {
            const int width = InkColumns(font, *ch);
            sum += width;
            narrowest = std::min(narrowest, width);
        }
    }
    // The mean letter must ink at least 12 of its cell's columns and the narrowest at least 8.
    EXPECT_GE(sum / 52, 12.0);
    EXPECT_GE(narrowest, 8) << "i, l and j keep slabs that widen them";
}

TEST(ArtCatalogue, TheWalkersPlatingKeepsItsSilhouette) {
    // The game places the walker's body, its shots and its collisions by the plain hull's
    // outline: the plating may only add detail inside it.
    const auto& ridu = List("Ridu").Images;
    for (int index = 12; index <= 16; ++index) {
        const Canvas& plated = ridu.at(index).Picture;
        Canvas plain(plated.Width(), plated.Height());
        // Bodies 12 to 16 pair with BodyAims 0 to 4; Armour 0 redraws the same aim as the plain
        // hull to compare against.
        RiduShape shape = WalkerShape(BodyAims[index - 12]);
        shape.Armour = 0;
        DrawRidu(plain.Cr(), shape);
        int solidElsewhere = 0, differing = 0;
        for (int y = 0; y < plain.Height(); ++y) {
            for (int x = 0; x < plain.Width(); ++x) {
                // Counts pixels where one drawing is solid (alpha 128 or more) and the other not,
                // so plating may neither add nor remove solid ground.
                solidElsewhere += ((plated.Pixel(x, y) >> 24) >= 128) != ((plain.Pixel(x, y) >> 24) >= 128);
                differing += plated.Pixel(x, y) != plain.Pixel(x, y);
            }
        }
        EXPECT_EQ(solidElsewhere, 0) << "body " << index;
        // Over 400 changed pixels shows the plating is actually drawn.
        EXPECT_GT(differing, 400) << "body " << index << " shows its plating";
    }
}

TEST(ArtCatalogue, NeighbouringFramesOfEveryAnimationDiffer) {
    struct Range {
        const char* Record;
        int First, Last;
    };
    // Ranges are inclusive: Ridu 0 to 11 checks the 11 pairs 0-1 through 10-11.
    for (const Range& r : {Range{"Ridu", 0, 11},       Range{"Ridu", 39, 59},     Range{"Ridu", 61, 101},
                           Range{"LandTrap", 0, 20},   Range{"Explosion", 0, 20}, Range{"Explosion", 21, 51},
                           Range{"Mine", 0, 20},       Range{"Shadow", 0, 20},    Range{"Ovni", 0, 20},
                           Range{"Ovni", 21, 40},      Range{"Bomber", 0, 20},    Range{"Bomber", 21, 41},
                           Range{"Bomber", 42, 62},    Range{"Moby", 0, 16},      Range{"Moby", 17, 30},
                           Range{"Water", 0, 24},      Range{"Scorpion", 0, 20},  Range{"Scorpion", 21, 41},
                           Range{"Scorpion", 42, 52},  Range{"Boss1", 0, 20},     Range{"FinalBoss", 0, 20},
                           Range{"FinalBoss", 21, 31}, Range{"FinalBoss", 32, 42}}) {
        const auto& images = List(r.Record).Images;
        // Stopping before Last still compares Last, as the second frame of the final pair.
        for (int i = r.First; i < r.Last; ++i)
            EXPECT_FALSE(SamePixels(images.at(i).Picture, images.at(i + 1).Picture))
                << r.Record << " frames " << i << " and " << i + 1;
    }
}

// Mean colour difference (0..255) between the right edge of `left` and the left edge of
// `right` where the game draws them side by side.
double SeamDifference(const Canvas& left, const Canvas& right) {
    double sum = 0;
    int n = 0;
    // The joining column is worked out per row, since TileEdgeU takes the row's position v at its
    // centre.
    for (int y = 0; y < GroundTileHeight; ++y) {
        const double v = (y + 0.5) / GroundTileHeight;
        // a is the left tile's column at its edge, clamped to the last column; b is the column
        // just before the right tile's edge, clamped to 0.
        const int a = std::min(GroundTileWidth - 1, int(TileEdgeU(v, false) * GroundTileWidth));
        const int b = std::max(0, int(TileEdgeU(v, true) * GroundTileWidth) - 1);
        const uint32_t p = left.Pixel(a, y), q = right.Pixel(b, y);
        for (int shift : {0, 8, 16, 24})
            sum += std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF));
        n += 4;
    }
    return sum / n;
}

TEST(ArtCatalogue, GroundTilesJoinWithoutSeamsInTheOrderTheWorldLaysThem) {
    const ArtList& scenery = List("Scenary");
    auto tile = [&](const char* name) -> const Canvas& { return Named(scenery, name)->Picture; };
    const std::pair<const char*, const char*> joins[] = {
        {"Terrain.png", "Terrain.png"},     {"Terrain.png", "Terrain_Water.png"},
        {"Terrain_Water.png", "Water.png"}, {"Water.png", "Water.png"},
        {"Water.png", "Water_Sand.png"},    {"Water_Sand.png", "Sand.png"},
        {"Sand.png", "Sand.png"},           {"Sand.png", "Sand_Water.png"},
        {"Sand_Water.png", "Water.png"},    {"Void_Luna.png", "Luna.png"},
        {"Luna.png", "Luna.png"},           {"Luna.png", "Luna_Void.png"}};
    // Each pair must stay under a mean of 6 per channel.
    for (const auto& [l, r] : joins)
        EXPECT_LT(SeamDifference(tile(l), tile(r)), 6.0) << l << " | " << r;
    // The measure does see a seam: grass straight against open water.
    EXPECT_GT(SeamDifference(tile("Terrain.png"), tile("Water.png")), 30.0);
}

TEST(ArtCatalogue, DrawingIsDeterministic) {
    for (const ListMaker& maker : Catalogue()) {
        // Only Ridu and Scenary are drawn a second time.
        if (std::string(maker.Record) != "Ridu" && std::string(maker.Record) != "Scenary") continue;
        // A fresh DrawList is compared with the copy Lists cached earlier in the same program.
        const ArtList again = DrawList(maker);
        const ArtList& first = List(maker.Record);
        ASSERT_EQ(again.Images.size(), first.Images.size());
        for (size_t i = 0; i < again.Images.size(); ++i)
            EXPECT_EQ(again.Images[i].Picture.EncodePng(), first.Images[i].Picture.EncodePng())
                << maker.Record << " " << i;
    }
}

} // namespace
} // namespace tw::art
