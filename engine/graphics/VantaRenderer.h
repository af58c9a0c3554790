#pragma once
// Builds one quad at a time (corner positions, colours, texture coordinates, mirroring,
// rotation and scale) and hands it to the screen. One per image list and per bitmap font.

#include "platform/RenderDevice.h"

#include <cstdint>

namespace tw {

class TVantaScreen;

class TVantaRenderer {
public:
    explicit TVantaRenderer(TVantaScreen* screen = nullptr);

    TVantaScreen* Screen = nullptr;
    IRenderDevice* Device = nullptr;
    // Top-left, top-right, bottom-right, bottom-left.
    TVertex Vertices[4];
    // The texture coordinates last given, before mirroring: u1, v1, ..., u4, v4.
    float TexCoords[8] = {};
    bool MirrorX = false;
    bool MirrorY = false;

    // Attaches the renderer to a screen and its current device.
    void Bind(TVantaScreen* screen);

    void SetColors(uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4);
    void SetMirror(bool mirrorX, bool mirrorY);
    void SetTexCoords(float u1, float v1, float u2, float v2, float u3, float v3, float u4, float v4);
    // Vertex 0 := (x1, y1), 1 := (x2 + 0.5, y2), 2 := (x3 + 0.5, y3 + 0.5), 3 := (x4, y4 + 0.5).
    void SetVertices(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
    // Scales and then turns every corner about (centerX, centerY); degrees, clockwise on screen.
    void Transform(float centerX, float centerY, float angle, float scaleX, float scaleY);
    // Hands the quad to the screen and draws it as a fan of two triangles.
    void Render();
};

} // namespace tw
