/*
 * Places a picture centred in an area with its aspect kept, taking a whole-number scale when that
 * reaches WholePixelShare of the exact fit, and otherwise filling the limiting side and rounding
 * the other.
 */
#include "platform/PictureFit.h"

#include <algorithm>

namespace tw {

TPictureRect FitPicture(int32_t areaWidth, int32_t areaHeight, int32_t pictureWidth, int32_t pictureHeight) {
    if (areaWidth <= 0 || areaHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0) return {};
    // Products in 64 bits: an area and a picture of up to 2^31 pixels a side.
    const int64_t aw = areaWidth, ah = areaHeight, pw = pictureWidth, ph = pictureHeight;
    const int64_t whole = std::min(aw / pw, ah / ph);
    const double exact = std::min(static_cast<double>(aw) / static_cast<double>(pw),
                                  static_cast<double>(ah) / static_cast<double>(ph));
    int64_t width = 0, height = 0;
    // For a 640 x 480 picture in 1920 x 1080: whole is 2 and exact is 2.25, and 2 >= 1.91, so the
    // picture is 1280 x 960 at (320, 60).
    if (whole >= 1 && static_cast<double>(whole) >= WholePixelShare * exact) {
        width = pw * whole;
        height = ph * whole;
    } else if (aw * ph <= ah * pw) { // the area's width limits the picture
        width = aw;
        // Adding half the divisor rounds to the nearest pixel, and the clamp keeps at least one
        // pixel.
        height = std::clamp<int64_t>((aw * ph * 2 + pw) / (pw * 2), 1, ah);
    } else {
        height = ah;
        width = std::clamp<int64_t>((ah * pw * 2 + ph) / (ph * 2), 1, aw);
    }
    return {static_cast<int32_t>((aw - width) / 2), static_cast<int32_t>((ah - height) / 2),
            static_cast<int32_t>(width), static_cast<int32_t>(height)};
}

} // namespace tw
