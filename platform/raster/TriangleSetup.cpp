#include "platform/raster/TriangleSetup.h"

#include <algorithm>
#include <cmath>

namespace tw::raster {

namespace {

// Positions are kept within +-65536 pixels so that edge functions fit comfortably in 64 bits.
constexpr double MaxCoordinate = 65536.0;

int64_t ToFixed(double value, double scale, double limit) {
    if (!std::isfinite(value)) return 0;
    return std::llround(std::clamp(value * scale, -limit, limit));
}

// A texel-coordinate plane keeps only its value modulo the texture size; reducing C, Dx and
// Dy modulo that size changes nothing at integer pixel positions and keeps them small.
TPlane TexelPlane(double c, double dx, double dy, int32_t size) {
    const double scale = static_cast<double>(int64_t{1} << TexelFractionBits);
    const double limit = 9.0e15;
    auto reduce = [size](double v) {
        return std::isfinite(v) ? std::fmod(v, static_cast<double>(size)) : 0.0;
    };
    return {ToFixed(reduce(c), scale, limit), ToFixed(reduce(dx), scale, limit),
            ToFixed(reduce(dy), scale, limit)};
}

// Colour planes are clamped to sizes whose sums cannot overflow; a colour changing by more
// than 2^24 per pixel saturates anyway.
TPlane ColourPlane(double c, double dx, double dy) {
    const double scale = static_cast<double>(int64_t{1} << ColourFractionBits);
    return {ToFixed(c, scale, 0x1p60), ToFixed(dx, scale, 0x1p40), ToFixed(dy, scale, 0x1p40)};
}

} // namespace

int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

int64_t CeilDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && a > 0) ? q + 1 : q;
}

bool Snap(const TVertex& vertex, TSnappedPoint& out) {
    if (!std::isfinite(vertex.X) || !std::isfinite(vertex.Y)) return false;
    const double limit = MaxCoordinate * SubpixelScale;
    out.X = ToFixed(vertex.X, SubpixelScale, limit);
    out.Y = ToFixed(vertex.Y, SubpixelScale, limit);
    return true;
}

uint32_t TShadingPlanes::ColourAt(int32_t x, int32_t y) const {
    uint32_t argb = 0;
    for (int i = 0; i < 4; ++i) {
        // The rounding half wraps as the plane's own sums do, never overflowing.
        const uint64_t rounded =
            static_cast<uint64_t>(Colour[i].At(x, y)) + (uint64_t{1} << (ColourFractionBits - 1));
        const int64_t v = static_cast<int64_t>(rounded) >> ColourFractionBits;
        argb = (argb << 8) | static_cast<uint32_t>(std::clamp<int64_t>(v, 0, 255));
    }
    return argb;
}

bool SetUpPlanes(const TVertex& a, const TVertex& b, const TVertex& c, const TSnappedPoint (&p)[3],
                 int32_t textureWidth, int32_t textureHeight, TShadingPlanes& out) {
    const double x0 = static_cast<double>(p[0].X) / SubpixelScale;
    const double y0 = static_cast<double>(p[0].Y) / SubpixelScale;
    const double x1 = static_cast<double>(p[1].X) / SubpixelScale - x0;
    const double y1 = static_cast<double>(p[1].Y) / SubpixelScale - y0;
    const double x2 = static_cast<double>(p[2].X) / SubpixelScale - x0;
    const double y2 = static_cast<double>(p[2].Y) / SubpixelScale - y0;
    const double det = x1 * y2 - x2 * y1;
    if (det == 0) return false;

    // Gradients of an attribute with values va, vb, vc at the three corners, and its value at
    // pixel (0, 0).
    struct TGradient {
        double C, Dx, Dy;
    };
    auto gradient = [&](double va, double vb, double vc) {
        const double db = vb - va;
        const double dc = vc - va;
        const double dx = (db * y2 - dc * y1) / det;
        const double dy = (dc * x1 - db * x2) / det;
        return TGradient{va - dx * x0 - dy * y0, dx, dy};
    };

    if (textureWidth > 0 && textureHeight > 0) {
        const TGradient s =
            gradient(static_cast<double>(a.U) * textureWidth, static_cast<double>(b.U) * textureWidth,
                     static_cast<double>(c.U) * textureWidth);
        const TGradient t =
            gradient(static_cast<double>(a.V) * textureHeight, static_cast<double>(b.V) * textureHeight,
                     static_cast<double>(c.V) * textureHeight);
        out.S = TexelPlane(s.C, s.Dx, s.Dy, textureWidth);
        out.T = TexelPlane(t.C, t.Dx, t.Dy, textureHeight);
    } else {
        out.S = out.T = TPlane{};
    }
    for (int i = 0; i < 4; ++i) {
        const int shift = 24 - 8 * i; // alpha, red, green, blue
        const TGradient g =
            gradient((a.Diffuse >> shift) & 0xFF, (b.Diffuse >> shift) & 0xFF, (c.Diffuse >> shift) & 0xFF);
        out.Colour[i] = ColourPlane(g.C, g.Dx, g.Dy);
    }
    out.ColourIsFlat =
        out.Colour[0].Flat() && out.Colour[1].Flat() && out.Colour[2].Flat() && out.Colour[3].Flat();
    out.ColourIsFlatAlongRows =
        out.Colour[0].Dx == 0 && out.Colour[1].Dx == 0 && out.Colour[2].Dx == 0 && out.Colour[3].Dx == 0;
    out.FlatColour = out.ColourIsFlat ? out.ColourAt(0, 0) : 0;
    return true;
}

bool TTriangleCoverage::SetUp(const TSnappedPoint (&input)[3], const TPixelRect& clip) {
    TSnappedPoint p[3] = {input[0], input[1], input[2]};
    const int64_t area = (p[1].X - p[0].X) * (p[2].Y - p[0].Y) - (p[1].Y - p[0].Y) * (p[2].X - p[0].X);
    if (area == 0) return false;
    if (area < 0) std::swap(p[1], p[2]); // every edge then has the inside on its right-hand side

    for (int i = 0; i < 3; ++i) {
        const TSnappedPoint& from = p[i];
        const TSnappedPoint& to = p[(i + 1) % 3];
        TEdge& e = edges_[i];
        e.Dx = to.X - from.X;
        const int64_t dy = to.Y - from.Y;
        e.A = -dy * SubpixelScale;
        e.OriginX = from.X * dy; // folded into the row term below
        e.OriginY = from.Y;
        // Top edges (horizontal, running right) and left edges (running up) own the pixels
        // exactly on them.
        const bool topLeft = (dy == 0 && e.Dx > 0) || dy < 0;
        e.Bias = topLeft ? 0 : 1;
    }

    const int64_t minY = std::min({p[0].Y, p[1].Y, p[2].Y});
    const int64_t maxY = std::max({p[0].Y, p[1].Y, p[2].Y});
    firstRow_ = static_cast<int32_t>(std::max<int64_t>(clip.Top, CeilDiv(minY, SubpixelScale)));
    endRow_ = static_cast<int32_t>(std::min<int64_t>(clip.Bottom, FloorDiv(maxY, SubpixelScale) + 1));
    clipLeft_ = clip.Left;
    clipRight_ = clip.Right;
    return firstRow_ < endRow_;
}

void TTriangleCoverage::Span(int32_t y, int32_t& first, int32_t& last) const {
    int64_t lo = clipLeft_;
    int64_t hi = clipRight_ - 1;
    const int64_t py = static_cast<int64_t>(y) * SubpixelScale;
    for (const TEdge& e : edges_) {
        // Edge function at column x of this row: A x + b; the pixel is in when it is >= 0.
        const int64_t b = e.Dx * (py - e.OriginY) + e.OriginX - e.Bias;
        if (e.A > 0) {
            lo = std::max(lo, CeilDiv(-b, e.A));
        } else if (e.A < 0) {
            hi = std::min(hi, FloorDiv(b, -e.A));
        } else if (b < 0) {
            hi = -1;
        }
    }
    first = static_cast<int32_t>(lo);
    last = static_cast<int32_t>(std::max(lo, hi + 1));
}

bool AxisAlignedCoverage(const TSnappedPoint (&p)[4], const TPixelRect& clip, TPixelRect& out) {
    const bool rowsFirst = p[0].Y == p[1].Y && p[1].X == p[2].X && p[2].Y == p[3].Y && p[3].X == p[0].X;
    const bool columnsFirst = p[0].X == p[1].X && p[1].Y == p[2].Y && p[2].X == p[3].X && p[3].Y == p[0].Y;
    if (!rowsFirst && !columnsFirst) return false;
    const int64_t left = std::min(p[0].X, p[2].X);
    const int64_t right = std::max(p[0].X, p[2].X);
    const int64_t top = std::min(p[0].Y, p[2].Y);
    const int64_t bottom = std::max(p[0].Y, p[2].Y);
    // Pixel x is in when left <= x < right (in pixel-centre terms), likewise for rows.
    auto column = [&](int64_t edge) {
        return static_cast<int32_t>(std::clamp<int64_t>(CeilDiv(edge, SubpixelScale), clip.Left, clip.Right));
    };
    auto row = [&](int64_t edge) {
        return static_cast<int32_t>(std::clamp<int64_t>(CeilDiv(edge, SubpixelScale), clip.Top, clip.Bottom));
    };
    out.Left = column(left);
    out.Right = column(right);
    out.Top = row(top);
    out.Bottom = row(bottom);
    return true;
}

} // namespace tw::raster
