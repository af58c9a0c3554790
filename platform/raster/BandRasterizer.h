#pragma once
// Draws clears and fans into the rows of a frame it is given (a horizontal band, or the whole
// frame), with its own shading state and scratch buffers, so that two bands of one frame can
// be drawn on two threads. Every pixel comes out the same whichever band draws it.

#include "platform/RenderDevice.h"
#include "platform/raster/BlendKernels.h"
#include "platform/raster/SpanSampler.h"
#include "platform/raster/SpanShader.h"

#include <cstdint>

namespace tw::raster {

class TBandRasterizer {
public:
    // frame: width x height pixels, row by row; the band starts as the whole frame.
    TBandRasterizer(uint32_t* frame, int32_t width, int32_t height);

    // The rows this rasterizer draws into: [top, bottom).
    void SetRows(int32_t top, int32_t bottom);
    int32_t Top() const { return clip_.Top; }
    int32_t Bottom() const { return clip_.Bottom; }

    // Draws every pixel of every triangle on its own through the plain path.
    void SetPlainShading(bool on) { plainShading_ = on; }
    void SetBlendFactors(TBlendFactor source, TBlendFactor dest);
    void SetTexture(const TRasterTexture* texture) { state_.Texture = texture; }

    void Clear(const TDeviceRect& rect, uint32_t argb);
    void DrawFan(const TVertex* vertices, int32_t count);

    // Pixels written, by clears and by drawing.
    uint64_t ShadedPixels() const { return shadedPixels_; }

private:
    void DrawTriangle(const TVertex& a, const TVertex& b, const TVertex& c, const TSnappedPoint (&p)[3]);
    bool DrawRectangle(const TVertex* vertices, const TSnappedPoint (&p)[4]);
    void ShadeSpan(const TShadingPlanes& planes, int32_t y, int32_t first, int32_t last);
    int32_t TextureWidth() const { return state_.Texture ? state_.Texture->Width() : 0; }
    int32_t TextureHeight() const { return state_.Texture ? state_.Texture->Height() : 0; }

    uint32_t* frame_;
    int32_t width_;
    int32_t height_;
    TPixelRect clip_;
    TShadeState state_;
    TSpanSampler sampler_;
    TBlendSpan blendSpan_;
    bool plainShading_ = false;
    uint64_t shadedPixels_ = 0;
};

} // namespace tw::raster
