/*
 * Builds one quad's corners and sends them to the screen: colours, texture coordinates reordered
 * for mirroring, positions, then an optional scale and turn about a centre. SetMirror must come
 * before SetTexCoords, because the mirror flags are read only when coordinates are set. Transform
 * works on the positions already in Vertices, so it follows SetVertices. Render leaves the screen
 * to tint and transform the corners and to draw them.
 */
#include "engine/graphics/VantaRenderer.h"

#include "engine/graphics/VantaScreen.h"

#include <cmath>
#include <numbers>

namespace tw {

TVantaRenderer::TVantaRenderer(TVantaScreen* screen) {
    Bind(screen);
}

void TVantaRenderer::Bind(TVantaScreen* screen) {
    Screen = screen;
    Device = screen ? screen->Device() : nullptr;
}

void TVantaRenderer::SetColors(uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4) {
    Vertices[0].Diffuse = c1;
    Vertices[1].Diffuse = c2;
    Vertices[2].Diffuse = c3;
    Vertices[3].Diffuse = c4;
}

void TVantaRenderer::SetMirror(bool mirrorX, bool mirrorY) {
    MirrorX = mirrorX;
    MirrorY = mirrorY;
}

void TVantaRenderer::SetTexCoords(float u1, float v1, float u2, float v2, float u3, float v3, float u4,
                                  float v4) {
    const float given[8] = {u1, v1, u2, v2, u3, v3, u4, v4};
    for (int i = 0; i < 8; ++i)
        TexCoords[i] = given[i];
    // Which given pair each vertex takes: mirroring left-right swaps the left and right
    // corners, top-bottom the upper and lower ones, both the diagonal ones.
    static constexpr int source[4][4] = {
        {0, 1, 2, 3}, // neither
        {1, 0, 3, 2}, // MirrorX
        {3, 2, 1, 0}, // MirrorY
        {2, 3, 0, 1}, // both
    };
    // The two flags give the row: MirrorX adds 1 and MirrorY adds 2. With both set, row 3 makes
    // vertex 0 (top-left) take the given pair 2, the bottom-right coordinates.
    const int* pairOf = source[(MirrorX ? 1 : 0) + (MirrorY ? 2 : 0)];
    for (int i = 0; i < 4; ++i) {
        Vertices[i].U = given[2 * pairOf[i]];
        Vertices[i].V = given[2 * pairOf[i] + 1];
    }
}

void TVantaRenderer::SetVertices(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                 float y4) {
    Vertices[0].X = x1;
    Vertices[0].Y = y1;
    Vertices[1].X = x2 + 0.5f;
    Vertices[1].Y = y2;
    Vertices[2].X = x3 + 0.5f;
    Vertices[2].Y = y3 + 0.5f;
    Vertices[3].X = x4;
    Vertices[3].Y = y4 + 0.5f;
    for (TVertex& v : Vertices) {
        v.Z = 0;
        v.RHW = 1;
    }
}

void TVantaRenderer::Transform(float centerX, float centerY, float angle, float scaleX, float scaleY) {
    // Degrees to radians. For 90, cosA is close to 0 and sinA is 1, so a corner 10 to the right of
    // the centre ends about 10 * scaleX below it, which is a clockwise turn when Y grows downward.
    const float a = angle * std::numbers::pi_v<float> / 180.0f;
    const double cosA = std::cos(static_cast<double>(a));
    const double sinA = std::sin(static_cast<double>(a));
    for (TVertex& v : Vertices) {
        // In double precision, so that no rotation and unit scale give back the corners exactly.
        const double dx = static_cast<double>(v.X) - centerX;
        const double dy = static_cast<double>(v.Y) - centerY;
        v.X = static_cast<float>(centerX + scaleX * cosA * dx - scaleY * sinA * dy);
        v.Y = static_cast<float>(centerY + scaleX * sinA * dx + scaleY * cosA * dy);
    }
}

void TVantaRenderer::Render() {
    // Without a screen the quad is built but nothing is drawn.
    if (!Screen) return;
    Screen->DrawVertices(Vertices, 4);
    // Two fan triangles starting at vertex 0 use 2 + 2 = 4 vertices, exactly the four just handed
    // over.
    Screen->DrawTriangleFan(0, 2);
}

} // namespace tw
