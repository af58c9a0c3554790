#pragma once
// Texels and diffuse colours of one span, laid out for a blend kernel. Texels that lie side by
// side in the texture (an image drawn unscaled) are handed over where they are; anything else
// is gathered into a buffer. Both give exactly the values the plain path computes per pixel.

#include "platform/raster/RasterTexture.h"
#include "platform/raster/TriangleSetup.h"

#include <cstdint>
#include <vector>

namespace tw::raster {

class TSpanSampler {
public:
    explicit TSpanSampler(int32_t longestSpan) : texels_(longestSpan), colours_(longestSpan) {}

    // The texels of pixels first .. first+count-1 of row y.
    const uint32_t* Texels(const TRasterTexture& texture, const TShadingPlanes& planes, int32_t y,
                           int32_t first, int32_t count);
    // How many pixels from `first` on (at most count) read texels that follow one another in
    // one texture row, and where the first of them is; 0 when the span does not.
    int32_t DirectRun(const TRasterTexture& texture, const TShadingPlanes& planes, int32_t y, int32_t first,
                      int32_t count, const uint32_t*& texels) const;
    // Their diffuse colours.
    const uint32_t* Colours(const TShadingPlanes& planes, int32_t y, int32_t first, int32_t count);

private:
    // One colour channel that changes along the span: its value (colour fraction bits) at the
    // first pixel, its step per pixel and its bit position in the pixel.
    struct TStepped {
        int64_t Value = 0;
        int64_t Step = 0;
        int Shift = 0;
    };
    static int32_t ClampedChannel(int64_t value);
    void AddChannel(const TStepped& channel, int32_t count);

    std::vector<uint32_t> texels_;
    std::vector<uint32_t> colours_;
};

} // namespace tw::raster
