/*
 * Tests of the image list built on a headless screen. Each test adds items with a picture and a
 * tile size, then calls Init, either directly or through the screen's Initialize, so that every
 * item gets a texture. It then draws through the list's shared renderer and checks either the
 * vertex texture coordinates it leaves or the screen pixels. Tile counts, power-of-two texture
 * sizes, transforms, colour keying, lookup by name, release and re-init, and a picture that cannot
 * be decoded are all covered.
 */
#include "engine/graphics/VantaImageList.h"

#include "GraphicsTestSupport.h"
#include "engine/core/VantaErrors.h"
#include "platform/raster/PixelMath.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using test::MakeImage;
using test::NumberedImage;
using test::TFatalCapture;
using test::THeadlessScreen;
using test::TProgramExit;

// Sets the fields directly rather than through SetPicture, so columns, rows and texture sizes are
// left for Init to work out; the tests read them only after list.Init().
TImageListItem* AddItem(TVantaImageList& list, const std::string& name, TPixelImage image, int32_t tileWidth,
                        int32_t tileHeight) {
    TImageListItem* item = list.ImageList.Add();
    item->Name = name;
    item->Picture = TPicture::FromPixels(std::move(image));
    item->TileWidth = tileWidth;
    item->TileHeight = tileHeight;
    return item;
}

// Texture coordinates of the quad last drawn, (u, v) per corner.
std::vector<float> DrawnCoords(TVantaImageList& list) {
    // The expected vectors below list the corners top-left, top-right, bottom-right, bottom-left,
    // which is the order the renderer keeps its vertices in.
    std::vector<float> uv;
    for (const TVertex& v : list.Renderer()->Vertices) {
        uv.push_back(v.U);
        uv.push_back(v.V);
    }
    return uv;
}

TEST(VantaImageList, TilesCutTheImageIntoCellsCountedRowByRow) {
    THeadlessScreen h;
    TVantaImageList list(&h.Screen);
    TImageListItem* tiles = AddItem(list, "tiles", NumberedImage(256, 64), 32, 32);
    TImageListItem* wide = AddItem(list, "wide", NumberedImage(100, 30), 0, 10);
    list.Init();

    EXPECT_EQ(tiles->Columns, 8);
    EXPECT_EQ(tiles->Rows, 2);
    EXPECT_EQ(tiles->TextureWidth, 256);
    tiles->Draw(9, 0, 0); // second row, second column
    // With 8 columns, cell 9 is row 9 / 8 = 1 and column 9 % 8 = 1. In the 256 x 64 texture, u
    // runs from 32/256 = 0.125 to 64/256 = 0.25 and v from 32/64 = 0.5 to 1.
    EXPECT_EQ(DrawnCoords(list), (std::vector<float>{0.125f, 0.5f, 0.25f, 0.5f, 0.25f, 1, 0.125f, 1}));
    // Cell 20 is clamped to 15, which is column 7 of row 1, so u runs from 224/256 = 0.875 to 1.
    tiles->Draw(20, 0, 0); // beyond the last cell: the last cell, 15
    EXPECT_EQ(DrawnCoords(list), (std::vector<float>{0.875f, 0.5f, 1, 0.5f, 1, 1, 0.875f, 1}));

    EXPECT_EQ(wide->TileWidth, 100); // 0 is the whole width
    EXPECT_EQ(wide->Columns, 1);
    // 30 / 10 gives three rows, and the texture grows to the next powers of two, 128 x 32.
    EXPECT_EQ(wide->Rows, 3);
    EXPECT_EQ(wide->TextureWidth, 128);
    EXPECT_EQ(wide->TextureHeight, 32);
    wide->Draw(-1, 0, 0); // the whole image
    // Only the image's part of the padded texture is used: u up to 100/128 and v up to 30/32.
    EXPECT_EQ(DrawnCoords(list),
              (std::vector<float>{0, 0, 100.0f / 128, 0, 100.0f / 128, 30.0f / 32, 0, 30.0f / 32}));
    wide->SetCustomTexCoords(0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f);
    wide->Draw(-1, 0, 0);
    EXPECT_EQ(DrawnCoords(list), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f}));
    wide->Draw(1, 0, 0); // a cell ignores the custom coordinates
    // Cell 1 is the second row of the single column, so its top v is 10/32 rather than a custom
    // value.
    EXPECT_EQ(DrawnCoords(list)[1], 10.0f / 32);
}

TEST(VantaImageList, TileLargerThanTheImageDrawsWithoutDividingByZero) {
    THeadlessScreen h;
    TVantaImageList list(&h.Screen);
    TImageListItem* item = AddItem(list, "small", NumberedImage(16, 16), 32, 32);
    list.Init();
    // 16 / 32 rounds down to no columns.
    EXPECT_EQ(item->Columns, 0);
    item->Draw(3, 10, 10);
    // The quad spans two texture widths (32 / 16) from the origin, so cell 3 gets no offset when
    // there are no columns.
    EXPECT_EQ(DrawnCoords(list), (std::vector<float>{0, 0, 2, 0, 2, 2, 0, 2}));
}

TEST(VantaImageList, UnscaledImageAtAnIntegerPositionMapsTexelsOneToOne) {
    // The last two positions put part of the image off the 640 x 480 screen, so the check also
    // covers clipping.
    for (const auto& [x, y] : {std::pair{3.0f, 4.0f}, std::pair{-2.0f, 100.0f}, std::pair{600.0f, 470.0f}}) {
        THeadlessScreen h;
        TVantaImageList list(&h.Screen);
        const TPixelImage image = NumberedImage(45, 17);
        TImageListItem* item = AddItem(list, "numbers", image, 0, 0);
        list.Init();
        h.Screen.Clear(0, 0, 0, 255);
        item->Draw(-1, x, y);
        for (int32_t py = 0; py < 480; ++py) {
            for (int32_t px = 0; px < 640; ++px) {
                const int32_t tx = px - static_cast<int32_t>(x);
                const int32_t ty = py - static_cast<int32_t>(y);
                const bool inside = tx >= 0 && tx < 45 && ty >= 0 && ty < 17;
                // Inside the image, each texel is modulated by 0xFEFEFEFE and blended by source
                // alpha over the black clear; every other pixel keeps the clear colour.
                const uint32_t expected =
                    inside ? raster::Blend(raster::Modulate(image.At(tx, ty), 0xFEFEFEFE), 0xFF000000,
                                           TBlendFactor::SrcAlpha, TBlendFactor::InvSrcAlpha)
                           : 0xFF000000;
                ASSERT_EQ(h.Pixel(px, py), expected)
                    << "pixel " << px << "," << py << " drawn at " << x << "," << y;
            }
        }
    }
}

// Where the red texels of an 8 x 8 image with a red top-left quarter land.
TEST(VantaImageList, RotationAndMirroringTurnTheImageAboutItsCentre) {
    // The 8 x 8 image covers screen pixels 100 to 107 on each axis; 101 lies in the first four and
    // 106 in the last four, so each pair picks one pixel of the red quarter and one of the blue.
    struct {
        float angle;
        bool mirrorX, mirrorY;
        int32_t redX, redY; // a pixel well inside the red quarter on the screen
        int32_t blueX, blueY;
    } cases[] = {
        {0, false, false, 101, 101, 106, 106},
        {90, false, false, 106, 101, 101, 106}, // clockwise: top-left goes to top-right
        {180, false, false, 106, 106, 101, 101},
        {0, true, false, 106, 101, 101, 101},
        {0, false, true, 101, 106, 101, 101},
    };
    for (const auto& c : cases) {
        THeadlessScreen h;
        TVantaImageList list(&h.Screen);
        TImageListItem* item = AddItem(
            list, "quarter",
            MakeImage(8, 8, [](int32_t x, int32_t y) { return x < 4 && y < 4 ? 0xFFFF0000u : 0xFF0000FFu; }),
            8, 8);
        list.Init();
        h.Screen.Clear(0, 0, 0, 255);
        item->DrawRotatedMirrored(0xFFFFFFFF, c.mirrorY, 100, 100, c.angle, 0.5f, 0.5f, 1, 1, c.mirrorX, 0,
                                  0);
        EXPECT_EQ(h.Pixel(c.redX, c.redY) & 0x00FFFFFF, 0xFD0000u) << c.angle << c.mirrorX << c.mirrorY;
        EXPECT_EQ(h.Pixel(c.blueX, c.blueY) & 0x00FFFFFF, 0x0000FDu) << c.angle << c.mirrorX << c.mirrorY;
    }
}

TEST(VantaImageList, ScaleDrawsAboutTheCentreAndZeroScaleIsOne) {
    THeadlessScreen h;
    TVantaImageList list(&h.Screen);
    TImageListItem* item =
        AddItem(list, "white", MakeImage(10, 10, [](int32_t, int32_t) { return 0xFFFFFFFFu; }), 10, 10);
    list.Init();
    auto paintedWidth = [&] {
        int32_t count = 0;
        for (int32_t x = 0; x < 640; ++x)
            count += h.Pixel(x, 105) != 0xFF000000;
        return count;
    };
    h.Screen.Clear(0, 0, 0, 255);
    item->DrawRotated(0xFFFFFFFF, 0, 100, 100, 0, 0.5f, 0.5f, 2, 2, 0);
    EXPECT_EQ(paintedWidth(), 21); // twice the width of the 10.5 pixel quad about its middle
    EXPECT_NE(h.Pixel(95, 105), 0xFF000000u);
    h.Screen.Clear(0, 0, 0, 255);
    // A scale of zero is drawn as a scale of one, so the quad covers only the image's 10 pixels.
    item->DrawRotated(0xFFFFFFFF, 0, 100, 100, 0, 0.5f, 0.5f, 0, 0, 0);
    EXPECT_EQ(paintedWidth(), 10);
}

TEST(VantaImageList, TransparentColourIsKeyedOnlyWhenTransparentIsSet) {
    for (const bool transparent : {false, true}) {
        THeadlessScreen h;
        TVantaImageList list(&h.Screen);
        // Magenta as a TColor is 0x00FF00FF either way round; use an asymmetric colour instead.
        TImageListItem* item = AddItem(
            list, "keyed",
            MakeImage(4, 1, [](int32_t x, int32_t) { return x == 1 ? 0xFF102030u : 0xFFFFFFFFu; }), 4, 1);
        item->TransparentColor = 0x302010; // TColor: red 0x10 in the low byte
        item->Transparent = transparent;
        list.Init();
        TLockedBits bits;
        ASSERT_TRUE(item->Texture()->LockReadOnly(bits));
        const uint32_t texel = reinterpret_cast<const uint32_t*>(bits.Bits)[1];
        item->Texture()->Unlock();
        // The keyed texel becomes fully transparent zero, including its colour bits; without
        // Transparent it keeps its colour and full alpha.
        EXPECT_EQ(texel, transparent ? 0u : 0xFF102030u);
        EXPECT_EQ(item->Texture()->Format(), static_cast<uint32_t>(FormatA8R8G8B8));
    }
}

TEST(VantaImageList, FindReturnsTheFirstExactMatch) {
    TVantaImageList list;
    AddItem(list, "Ship", NumberedImage(2, 2), 1, 1);
    TImageListItem* second = AddItem(list, "ship", NumberedImage(2, 2), 1, 1);
    AddItem(list, "ship", NumberedImage(2, 2), 1, 1);
    // Matching is case-sensitive, and of the two "ship" items the earlier one is returned.
    EXPECT_EQ(list.ImageList.Find("ship"), second);
    EXPECT_EQ(list.ImageList.Find("SHIP"), nullptr);
    EXPECT_EQ(list.ImageList.Find(""), nullptr);
    EXPECT_EQ(list.ImageList.Items(1), second);
    // Indexes past either end throw rather than return null.
    EXPECT_THROW(list.ImageList.Items(3), EListError);
    EXPECT_THROW(list.ImageList.Items(-1), EListError);
}

TEST(VantaImageList, ReleaseAndInitFollowTheScreensDevice) {
    TImageListItem* item = nullptr;
    TVantaImageList list;
    item = AddItem(list, "a", NumberedImage(3, 3), 0, 0);
    // The list has no screen yet, so Init has never run and the item has no texture to draw with.
    item->Draw(0, 0, 0); // no texture yet: nothing happens
    {
        TRasterRenderSystem system;
        TVantaScreen screen(&system);
        screen.Width = 64;
        screen.Height = 64;
        list.SetVantaScreen(&screen);
        EXPECT_EQ(item->Texture(), nullptr);
        screen.Initialize(); // the screen makes its clients' textures
        ASSERT_NE(item->Texture(), nullptr);
        EXPECT_EQ(item->Renderer(), list.Renderer());
        const IRenderTexture* texture = item->Texture();
        // Release(false) drops only the renderer link and keeps the texture, so the next Init
        // reuses it; Release(true) also frees the texture, so Init must make a new one.
        list.Release(false);
        EXPECT_EQ(item->Renderer(), nullptr);
        EXPECT_EQ(item->Texture(), texture); // kept for the next Init
        list.Init();
        EXPECT_EQ(item->Texture(), texture);
        list.Release(true);
        EXPECT_EQ(item->Texture(), nullptr);
        list.Init();
        EXPECT_NE(item->Texture(), nullptr);
    }
    // Destroying the screen at the end of the block detaches it from the list and clears each
    // item's renderer.
    EXPECT_EQ(list.VantaScreen, nullptr); // the screen has gone
    EXPECT_EQ(item->Renderer(), nullptr);
}

TEST(VantaImageList, PictureThatCannotBeDecodedEndsTheProgram) {
    TFatalCapture capture;
    THeadlessScreen h;
    TVantaImageList list(&h.Screen);
    TImageListItem* item = list.ImageList.Add();
    item->Name = "Broken.png";
    // These bytes cannot be decoded into pixels, so making the texture fails. Init then raises
    // exactly one fatal message naming the item and ends through TProgramExit, which the capture
    // turns into an exception.
    std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D',
                                  'R',  0,   0,   0,   4,    0,    0,    0,    4, 8, 6, 0,  0,   0};
    item->Picture = TPicture::FromPng(bytes);
    EXPECT_THROW(list.Init(), TProgramExit);
    ASSERT_EQ(capture.Messages.size(), 1u);
    EXPECT_EQ(capture.Messages[0].Text, "Error creating texture Broken.png");
    EXPECT_EQ(capture.Messages[0].Caption, "Error");
    EXPECT_EQ(capture.Messages[0].Icon, MessageIcon::Error);
}

TEST(VantaImageList, SetPictureSetsSizesTilesAndTextureSizes) {
    TImageListItem item;
    // SetPicture works out the sizes at once, without Init: tile width 0 takes the image width,
    // and the texture sizes round up to 128 x 32.
    item.SetPicture(TPicture::FromPixels(NumberedImage(100, 30)));
    EXPECT_EQ(item.ImageWidth, 100);
    EXPECT_EQ(item.TileWidth, 100);
    EXPECT_EQ(item.Columns, 1);
    EXPECT_EQ(item.TextureWidth, 128);
    EXPECT_EQ(item.TextureHeight, 32);
    // 100 / 25 gives four columns.
    item.SetTileWidth(25);
    EXPECT_EQ(item.Columns, 4);
    // A tile height of 0 becomes the full image height of 30, which leaves one row.
    item.SetTileHeight(0);
    EXPECT_EQ(item.TileHeight, 30);
    EXPECT_EQ(item.Rows, 1);
}

} // namespace
} // namespace tw
