#pragma once
// Where the game's picture goes in whatever it is shown on (a window's drawable, a full screen,
// a canvas): centred, as large as fits with its aspect kept. Where a whole-pixel scale comes
// close to that size, the picture takes it instead, so that every picture pixel is the same
// square of screen pixels and the picture stays sharp; the rest is black bars.

#include <cstdint>

namespace tw {

struct TPictureRect {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;

    bool operator==(const TPictureRect&) const = default;
};

// A whole-pixel scale is taken when the picture keeps at least this share of the size it would
// have fitted exactly: on a 1920 x 1080 screen a 640 x 480 picture shows 2 times (1280 x 960,
// 89% of 1440 x 1080), on 1366 x 768 it keeps its exact fit (1 time would be 63%).
inline constexpr double WholePixelShare = 0.85;

// The picture's place in an area of areaWidth x areaHeight pixels; empty for an empty area or
// picture.
TPictureRect FitPicture(int32_t areaWidth, int32_t areaHeight, int32_t pictureWidth, int32_t pictureHeight);

} // namespace tw
