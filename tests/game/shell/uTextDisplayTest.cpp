// On-screen texts: the typewriter, the fade after the life time, removal, and kept texts.

#include "game/shell/uTextDisplay.h"

#include "engine/core/Rounding.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Texts drawn with a font that has no glyphs yet: the state moves exactly as on screen, and the
// font still receives the colour each text sets.
struct Display {
    TVantaBitmapFont font;
    TKxTextDisplay texts{&font};
};

TEST(KxText, TheTypewriterShowsTenCharactersASecondBeforeTheLifeTimeStarts) {
    Display d;
    TKxText* text = d.texts.Add(320, 240, 0xBEFF0000, 1, 1, "Destroy all enemy weapons", 4, 0, 0, pmCenter);
    d.texts.Draw(0.04f); // 0.4 characters round to none
    EXPECT_FLOAT_EQ(text->TypePos, 0.4f);
    EXPECT_EQ(text->Elapsed, 0);
    double seconds = 0.04;
    while (Round(text->TypePos) < 25) {
        d.texts.Draw(0.01f);
        seconds += 0.01;
        ASSERT_EQ(text->Elapsed, 0) << "no fading while typing";
    }
    EXPECT_NEAR(seconds, 2.5, 0.06)
        << "25 characters take 2.5 seconds, give or take the rounding of half one";
    d.texts.Draw(2.0f);
    EXPECT_FLOAT_EQ(text->Elapsed, 2.0f);
    EXPECT_EQ(d.font.Alpha, 95) << "half of 190 after half the life time";
    d.texts.Draw(1.99f);
    EXPECT_EQ(d.texts.Count(), 1);
    d.texts.Draw(0.01f);
    EXPECT_EQ(d.texts.Count(), 0) << "removed in the frame its elapsed time reaches the life time";
}

TEST(KxText, AFadingTextIsAtHalfAlphaHalfwayAndGoesOnceItsTimeIsUp) {
    Display d;
    d.texts.Add(0, 0, 0xFFFFFFFF, 1, 1, "kept", -1, -1, 0, pmTopLeft);
    d.texts.Add(0, 0, 0xFFFFFFFF, 1, 1, "fading", 4, -1, 0, pmTopLeft);
    d.texts.Draw(2.0f);
    EXPECT_EQ(d.font.Alpha, 128) << "255 x 0.5, halves to even";
    d.texts.Draw(1.99f);
    EXPECT_EQ(d.texts.Count(), 2);
    d.texts.Draw(0.01f);
    ASSERT_EQ(d.texts.Count(), 1);
    EXPECT_EQ(d.texts.Texts[0]->Text, "kept");
}

TEST(KxText, AnEmptiedTextIsSkippedAndKeepsItsElapsedTime) {
    Display d;
    TKxText* text = d.texts.Add(0, 0, 0xFFFFFFFF, 1, 1, "Hello", 4, -1, 0, pmTopLeft);
    d.texts.Draw(1.0f);
    text->Text.clear();
    d.texts.Draw(10.0f);
    EXPECT_FLOAT_EQ(text->Elapsed, 1.0f);
    EXPECT_FALSE(text->Finished);
    text->Text = "Back";
    d.texts.Draw(0.5f);
    EXPECT_FLOAT_EQ(text->Elapsed, 1.5f);
    EXPECT_EQ(d.texts.Count(), 1);
}

TEST(KxTextDisplay, RemovingAKeptTextFreesOnlyThatOne) {
    Display d;
    TKxText* a = d.texts.Add(0, 0, 0xFFFFFFFF, 1, 1, "a", -1, -1, 0, pmTopLeft);
    TKxText* b = d.texts.Add(0, 0, 0xFFFFFFFF, 1, 1, "b", -1, -1, 0, pmTopLeft);
    d.texts.Remove(a);
    d.texts.Remove(nullptr);
    ASSERT_EQ(d.texts.Count(), 1);
    EXPECT_EQ(d.texts.Texts[0].get(), b);
}

} // namespace
} // namespace tw
