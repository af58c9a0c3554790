#pragma once
// A pre-transformed vertex for the rasterizer tests.

#include "platform/RenderDevice.h"

namespace tw {

inline TVertex Corner(float x, float y, uint32_t diffuse = 0xFFFFFFFF, float u = 0, float v = 0) {
    TVertex vertex;
    vertex.X = x;
    vertex.Y = y;
    vertex.Diffuse = diffuse;
    vertex.U = u;
    vertex.V = v;
    return vertex;
}

} // namespace tw
