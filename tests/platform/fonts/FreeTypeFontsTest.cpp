// Installed fonts through fontconfig and FreeType: which face stands for "Arial", the cell
// height asked for, advances, and the coverage drawn.

#include "platform/fonts/FreeTypeFonts.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tw {
namespace {

// Counts the rows from fromRow up to, but not including, toRow that hold any nonzero coverage.
int32_t InkRows(const TCoverageCanvas& canvas, int32_t fromRow, int32_t toRow) {
    int32_t rows = 0;
    for (int32_t y = fromRow; y < toRow; ++y) {
        bool ink = false;
        for (int32_t x = 0; x < canvas.Width; ++x)
            ink = ink || canvas.At(x, y) != 0;
        rows += ink;
    }
    return rows;
}

TEST(FreeTypeFonts, ArialIsLiberationSansAtTheCellHeightAskedFor) {
    TFreeTypeFonts fonts;
    // The 16 is a cell height, so the extent of a capital W is expected within one pixel of it.
    const auto face = fonts.Open("Arial", 16, {});
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->FamilyName(), "Liberation Sans") << "fonts-liberation is part of the machine's setup";
    const TTextExtent w = face->Extent("W");
    EXPECT_NEAR(w.Height, 16, 1);
    EXPECT_GT(w.Width, face->Extent("i").Width);
    // A string's width is expected to be the sum of its letters' widths, and an empty string has
    // width 0.
    EXPECT_EQ(face->Extent("WiW").Width, 2 * w.Width + face->Extent("i").Width);
    EXPECT_EQ(face->Extent("").Width, 0);

    // An unknown family still yields a face, while a size of 0 yields null.
    EXPECT_NE(fonts.Open("No Such Family Anywhere", 16, {}), nullptr) << "any sans face stands in";
    EXPECT_EQ(fonts.Open("Arial", 0, {}), nullptr);
}

TEST(FreeTypeFonts, TextIsWhiteCoverageInsideItsCellAndClippedAtTheCanvas) {
    TFreeTypeFonts fonts;
    const auto face = fonts.Open("Arial", 20, {});
    ASSERT_NE(face, nullptr);
    TCoverageCanvas canvas(64, 64);
    // Drawn at row 10 with a 20-pixel cell, so rows above 10 stay clear, and so do rows from 31
    // on.
    face->Draw(canvas, 4, 10, "Hg");
    EXPECT_EQ(InkRows(canvas, 0, 10), 0) << "nothing above the cell";
    EXPECT_EQ(InkRows(canvas, 31, 64), 0) << "nothing below it (a hinted descender may take one row more)";
    // Full coverage shows as 255 somewhere in the glyphs.
    EXPECT_EQ(*std::max_element(canvas.Pixels.begin(), canvas.Pixels.end()), 255);

    TCoverageCanvas edge(8, 8);
    face->Draw(edge, -5, -5, "WWWW"); // mostly outside: only what falls inside is kept
    EXPECT_GT(InkRows(edge, 0, 8), 0);
}

TEST(FreeTypeFonts, StylesChangeTheInk) {
    TFreeTypeFonts fonts;
    const auto regular = fonts.Open("Arial", 24, {});
    TFontStyle bold;
    bold.Bold = true;
    TFontStyle plain;
    plain.Antialiased = false;
    plain.Underline = true;
    const auto heavy = fonts.Open("Arial", 24, bold);
    const auto sharp = fonts.Open("Arial", 24, plain);
    ASSERT_TRUE(regular && heavy && sharp);
    // Bold advances further over the same text.
    EXPECT_GT(heavy->Extent("mmmm").Width, regular->Extent("mmmm").Width);

    TCoverageCanvas canvas(96, 32);
    sharp->Draw(canvas, 0, 0, "ace");
    EXPECT_TRUE(std::all_of(canvas.Pixels.begin(), canvas.Pixels.end(), [](uint8_t v) {
        return v == 0 || v == 255;
    })) << "without antialiasing every pixel is ink or not";
    TCoverageCanvas plainInk(96, 32);
    regular->Draw(plainInk, 0, 0, "ace");
    EXPECT_GT(InkRows(canvas, 0, 32), InkRows(plainInk, 0, 32))
        << "the underline adds rows below the letters";
}

} // namespace
} // namespace tw
