#pragma once
// Turning pre-transformed vertices into pixels: positions snapped to 1/256 pixel, coverage by
// edge functions with the top-left fill rule (pixel centres at integer coordinates), and every
// interpolated attribute as an affine plane in fixed point. Fixed point makes a plane's value
// at a pixel the same whether it is evaluated directly or stepped along a span.

#include "platform/RenderDevice.h"

#include <cstdint>

namespace tw::raster {

constexpr int SubpixelBits = 8;
constexpr int64_t SubpixelScale = int64_t{1} << SubpixelBits;

// Fractional bits of the texel-coordinate planes and of the colour planes.
constexpr int TexelFractionBits = 32;
constexpr int ColourFractionBits = 16;

struct TSnappedPoint {
    int64_t X = 0; // 1/256 pixel
    int64_t Y = 0;
    bool operator==(const TSnappedPoint&) const = default;
};

// False for positions that are not finite numbers.
bool Snap(const TVertex& vertex, TSnappedPoint& out);

// value(x, y) = C + Dx x + Dy y at pixel centre (x, y); wrapping arithmetic, so a texel plane
// keeps its value modulo the texture size however far it is evaluated.
struct TPlane {
    int64_t C = 0;
    int64_t Dx = 0;
    int64_t Dy = 0;

    int64_t At(int32_t x, int32_t y) const {
        return static_cast<int64_t>(
            static_cast<uint64_t>(C) +
            static_cast<uint64_t>(Dx) * static_cast<uint64_t>(static_cast<int64_t>(x)) +
            static_cast<uint64_t>(Dy) * static_cast<uint64_t>(static_cast<int64_t>(y)));
    }
    bool Flat() const { return Dx == 0 && Dy == 0; }
    bool operator==(const TPlane&) const = default;
};

// The attributes of one triangle: texel coordinates (texture width and height times u and v)
// and the diffuse colour channels alpha, red, green, blue.
struct TShadingPlanes {
    TPlane S;
    TPlane T;
    TPlane Colour[4];
    // Set up with the planes: every pixel has the same colour, FlatColour...
    bool ColourIsFlat = false;
    // ...or at least every pixel of one row (a vertical gradient).
    bool ColourIsFlatAlongRows = false;
    uint32_t FlatColour = 0;

    bool operator==(const TShadingPlanes&) const = default;
    uint32_t ColourAt(int32_t x, int32_t y) const;
};

// Planes through vertices a, b, c (positions as snapped). textureWidth/Height are 0 without a
// texture. False when the three points lie on one line.
bool SetUpPlanes(const TVertex& a, const TVertex& b, const TVertex& c, const TSnappedPoint (&p)[3],
                 int32_t textureWidth, int32_t textureHeight, TShadingPlanes& out);

// An axis-aligned rectangle whose pixels are [Left, Right) x [Top, Bottom), the pixels a
// drawing is clipped to or covers.
struct TPixelRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    bool Empty() const { return Left >= Right || Top >= Bottom; }
};

// Rows and spans of one triangle within the clip rectangle: First/End rows, and for each row
// the covered columns [first, last).
class TTriangleCoverage {
public:
    // False for a triangle of no area or none inside the clip.
    bool SetUp(const TSnappedPoint (&p)[3], const TPixelRect& clip);
    int32_t FirstRow() const { return firstRow_; }
    int32_t EndRow() const { return endRow_; }
    // The covered columns of row y; empty when first >= last.
    void Span(int32_t y, int32_t& first, int32_t& last) const;

private:
    struct TEdge {
        int64_t A = 0;  // change of the edge function per pixel to the right
        int64_t Dx = 0; // edge vector
        int64_t OriginX = 0;
        int64_t OriginY = 0;
        int64_t Bias = 0; // 1 where pixels exactly on the edge are outside
    };
    TEdge edges_[3];
    int32_t clipLeft_ = 0;
    int32_t clipRight_ = 0;
    int32_t firstRow_ = 0;
    int32_t endRow_ = 0;
};

// When the four points form an axis-aligned rectangle, the pixels of the clip it covers under
// the fill rule (left and top edges in, right and bottom out). False for any other shape.
bool AxisAlignedCoverage(const TSnappedPoint (&p)[4], const TPixelRect& clip, TPixelRect& out);

int64_t FloorDiv(int64_t a, int64_t b); // b > 0
int64_t CeilDiv(int64_t a, int64_t b);  // b > 0

} // namespace tw::raster
