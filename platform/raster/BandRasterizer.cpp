/*
 * Draws triangle fans into a 32-bit frame, clipped to a band of rows chosen by SetRows, and adds
 * every pixel written to shadedPixels_. Each triangle is snapped, its coverage is found row by
 * row, and its shading planes are set up. ShadeSpan then gets texels and colours from sampler_ and
 * passes them to blendSpan_, the blend routine chosen once for the current source and destination
 * factors. A four-vertex fan that forms an axis-aligned rectangle takes a quicker row-by-row path.
 */
#include "platform/raster/BandRasterizer.h"

#include <algorithm>

namespace tw::raster {

TBandRasterizer::TBandRasterizer(uint32_t* frame, int32_t width, int32_t height)
    : frame_(frame), width_(width), height_(height), clip_{0, 0, width, height}, sampler_(width),
      blendSpan_(ChooseBlendSpan(state_.Source, state_.Dest)) {}

void TBandRasterizer::SetRows(int32_t top, int32_t bottom) {
    // Bottom never lies above Top, so an inverted range is an empty band: SetRows(300, 100) on a
    // 480-row frame gives rows 300 to 300.
    clip_.Top = std::clamp(top, 0, height_);
    clip_.Bottom = std::clamp(bottom, clip_.Top, height_);
}

void TBandRasterizer::SetBlendFactors(TBlendFactor source, TBlendFactor dest) {
    // The routine is chosen again only when a factor changes.
    if (source == state_.Source && dest == state_.Dest) return;
    state_.Source = source;
    state_.Dest = dest;
    blendSpan_ = ChooseBlendSpan(source, dest);
}

void TBandRasterizer::Clear(const TDeviceRect& rect, uint32_t argb) {
    const int32_t left = std::max(rect.Left, clip_.Left);
    const int32_t top = std::max(rect.Top, clip_.Top);
    const int32_t right = std::min(rect.Right, clip_.Right);
    const int32_t bottom = std::min(rect.Bottom, clip_.Bottom);
    // A rectangle entirely outside the band or the frame clears nothing.
    if (left >= right || top >= bottom) return;
    for (int32_t y = top; y < bottom; ++y) {
        uint32_t* row = frame_ + static_cast<size_t>(y) * width_;
        std::fill(row + left, row + right, argb);
    }
    shadedPixels_ += static_cast<uint64_t>(right - left) * (bottom - top);
}

void TBandRasterizer::DrawFan(const TVertex* vertices, int32_t count) {
    if (!vertices || count < 3 || clip_.Empty()) return;
    // Plain shading always draws quads as triangles.
    if (count == 4 && !plainShading_) {
        TSnappedPoint p[4];
        bool finite = true;
        for (int i = 0; i < 4; ++i)
            finite = Snap(vertices[i], p[i]) && finite;
        // A quad that is not a drawable rectangle falls through to its triangles.
        if (finite && DrawRectangle(vertices, p)) return;
    }
    // Fan triangles share vertex 0: five vertices give (0,1,2), (0,2,3) and (0,3,4). A triangle
    // with a point that cannot be snapped is skipped.
    for (int32_t i = 1; i + 1 < count; ++i) {
        TSnappedPoint p[3];
        if (Snap(vertices[0], p[0]) && Snap(vertices[i], p[1]) && Snap(vertices[i + 1], p[2])) {
            DrawTriangle(vertices[0], vertices[i], vertices[i + 1], p);
        }
    }
}

// A quad that is an axis-aligned rectangle whose two triangles share one set of planes is
// drawn row by row in one go; the result is the same as drawing its two triangles.
bool TBandRasterizer::DrawRectangle(const TVertex* v, const TSnappedPoint (&p)[4]) {
    TPixelRect rect;
    // False for a quad that is not axis-aligned, which sends the caller to the triangle path.
    if (!AxisAlignedCoverage(p, clip_, rect)) return false;
    if (rect.Empty()) return true; // nothing of it in this band
    TShadingPlanes first;
    TShadingPlanes second;
    const TSnappedPoint a[3] = {p[0], p[1], p[2]};
    const TSnappedPoint b[3] = {p[0], p[2], p[3]};
    if (!SetUpPlanes(v[0], v[1], v[2], a, TextureWidth(), TextureHeight(), first) ||
        !SetUpPlanes(v[0], v[2], v[3], b, TextureWidth(), TextureHeight(), second) || !(first == second)) {
        return false;
    }
    for (int32_t y = rect.Top; y < rect.Bottom; ++y)
        ShadeSpan(first, y, rect.Left, rect.Right);
    return true;
}

void TBandRasterizer::DrawTriangle(const TVertex& a, const TVertex& b, const TVertex& c,
                                   const TSnappedPoint (&p)[3]) {
    TTriangleCoverage coverage;
    TShadingPlanes planes;
    // Returns when the coverage set-up reports nothing to draw in this band.
    if (!coverage.SetUp(p, clip_)) return;
    if (!SetUpPlanes(a, b, c, p, TextureWidth(), TextureHeight(), planes)) return;
    for (int32_t y = coverage.FirstRow(); y < coverage.EndRow(); ++y) {
        int32_t first = 0;
        int32_t last = 0;
        coverage.Span(y, first, last);
        if (first < last) ShadeSpan(planes, y, first, last);
    }
}

void TBandRasterizer::ShadeSpan(const TShadingPlanes& planes, int32_t y, int32_t first, int32_t last) {
    // Counted here, before the choice of shading path.
    shadedPixels_ += static_cast<uint64_t>(last - first);
    uint32_t* row = frame_ + static_cast<size_t>(y) * width_;
    if (plainShading_) {
        ShadeSpanPlain(state_, planes, y, first, last, row);
        return;
    }
    // A colour that does not change along the row is handed over as one value.
    const bool oneColour = planes.ColourIsFlat || planes.ColourIsFlatAlongRows;
    const uint32_t colour =
        planes.ColourIsFlat ? planes.FlatColour : (oneColour ? planes.ColourAt(first, y) : 0);
    // Without a texture, or with a colour that varies along the row, the whole span goes to the
    // blend as per-pixel arrays; colours stays null when one colour serves all.
    if (!state_.Texture || !oneColour) {
        const int32_t count = last - first;
        const uint32_t* texels =
            state_.Texture ? sampler_.Texels(*state_.Texture, planes, y, first, count) : nullptr;
        const uint32_t* colours = oneColour ? nullptr : sampler_.Colours(planes, y, first, count);
        blendSpan_(row + first, texels, colours, colour, count, state_.Source, state_.Dest);
        return;
    }
    // An image drawn unscaled at a fractional position reads runs of neighbouring texels with
    // an occasional repeat; each long run is blended straight from the texture.
    constexpr int32_t WorthwhileRun = 16;
    while (first < last) {
        const uint32_t* texels = nullptr;
        int32_t count = sampler_.DirectRun(*state_.Texture, planes, y, first, last - first, texels);
        // A short run ends the direct reads: the rest of the span is sampled in one go, and the
        // loop ends after this blend.
        if (count < WorthwhileRun) {
            count = last - first;
            texels = sampler_.Texels(*state_.Texture, planes, y, first, count);
        }
        blendSpan_(row + first, texels, nullptr, colour, count, state_.Source, state_.Dest);
        // Moves past the pixels just blended.
        first += count;
    }
}

} // namespace tw::raster
