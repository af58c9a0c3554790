/*
 * Checks the quad renderer's vertex set-up. Mirror flags decide which texture coordinate pair
 * lands on each vertex. SetVertices adds half a pixel to the right and lower corners. Transform
 * scales each vertex about a centre, then turns it clockwise. Each case builds a fresh
 * TVantaRenderer, sets its state and reads Vertices directly.
 */
#include "engine/graphics/VantaRenderer.h"

#include "GraphicsTestSupport.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(VantaRenderer, MirroringSwapsTextureCoordinatePairs) {
    // Which given pair (1-based) each vertex gets.
    struct {
        // Mirroring X swaps the left and right pairs (1 with 2, 3 with 4), and mirroring Y swaps
        // top and bottom (1 with 4, 2 with 3), so both together give 3, 4, 1, 2.
        bool mirrorX, mirrorY;
        int pairs[4];
    } cases[] = {
        {false, false, {1, 2, 3, 4}},
        {true, false, {2, 1, 4, 3}},
        {false, true, {4, 3, 2, 1}},
        {true, true, {3, 4, 1, 2}},
    };
    for (const auto& c : cases) {
        TVantaRenderer renderer;
        renderer.SetMirror(c.mirrorX, c.mirrorY);
        // U is the pair number and V is ten times it, so the two checks show which pair arrived at
        // each vertex.
        renderer.SetTexCoords(1, 10, 2, 20, 3, 30, 4, 40);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(renderer.Vertices[i].U, c.pairs[i]) << c.mirrorX << c.mirrorY << " vertex " << i;
            EXPECT_EQ(renderer.Vertices[i].V, 10 * c.pairs[i]) << c.mirrorX << c.mirrorY << " vertex " << i;
        }
        EXPECT_EQ(renderer.TexCoords[2], 2); // kept as given
    }
}

TEST(VantaRenderer, VerticesGetHalfAPixelOnTheRightAndLowerSides) {
    TVantaRenderer renderer;
    renderer.SetVertices(1, 2, 3, 4, 5, 6, 7, 8);
    // Vertex 1 gains half a pixel in X, vertex 2 in both X and Y, and vertex 3 in Y, while vertex
    // 0 is left as given.
    const float expected[4][2] = {{1, 2}, {3.5f, 4}, {5.5f, 6.5f}, {7, 8.5f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(renderer.Vertices[i].X, expected[i][0]);
        EXPECT_EQ(renderer.Vertices[i].Y, expected[i][1]);
        EXPECT_EQ(renderer.Vertices[i].RHW, 1.0f);
    }
}

TEST(VantaRenderer, TransformScalesAndTurnsClockwiseAboutTheCentre) {
    TVantaRenderer renderer;
    renderer.SetVertices(10, 0, 10, 0, 10, 0, 10, 0); // every corner at (10, 0) or half a pixel off
    renderer.Transform(0, 0, 0, 1, 1);
    EXPECT_EQ(renderer.Vertices[2].X, 10.5f); // unturned and unscaled: exactly as it was
    EXPECT_EQ(renderer.Vertices[2].Y, 0.5f);

    renderer.SetVertices(10, 0, 10, 0, 10, 0, 10, 0);
    renderer.Transform(0, 0, 90, 1, 1);
    EXPECT_NEAR(renderer.Vertices[0].X, 0, 1e-5);
    EXPECT_NEAR(renderer.Vertices[0].Y, 10, 1e-5); // right of the centre turns to below it

    renderer.SetVertices(12, 7, 12, 7, 12, 7, 12, 7);
    // Vertex 0 sits (2, 2) from the centre (10, 5). Scaled by (3, 0.5) that becomes (6, 1), giving
    // (16, 6). Vertex 0 has no half-pixel shift, so the result is exact.
    renderer.Transform(10, 5, 0, 3, 0.5f);
    EXPECT_FLOAT_EQ(renderer.Vertices[0].X, 16);
    EXPECT_FLOAT_EQ(renderer.Vertices[0].Y, 6);
}

} // namespace
} // namespace tw
