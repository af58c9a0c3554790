#include "platform/PictureFit.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(PictureFit, WholePixelsWhereTheyComeCloseElseTheAspectKeptFit) {
    struct TCase {
        int32_t Width, Height;
        TPictureRect Want;
    };
    const TCase cases[] = {
        {640, 480, {0, 0, 640, 480}},         // one to one
        {1280, 960, {0, 0, 1280, 960}},       // a window of 640 x 480 points at density 2
        {1920, 1080, {320, 60, 1280, 960}},   // 2 times: 89% of the exact fit
        {3840, 2160, {640, 120, 2560, 1920}}, // 4 times rather than 4.5
        {2560, 1440, {320, 0, 1920, 1440}},   // 3 times, exactly the height
        {1366, 768, {171, 0, 1024, 768}},     // 1 time would be 63%: 1.6 times
        {800, 600, {0, 0, 800, 600}},         // 1 time would be 80%: 1.25 times
        {1000, 480, {180, 0, 640, 480}},      // a wide window: bars left and right
        {640, 1000, {0, 260, 640, 480}},      // a tall one: bars above and below
        {300, 200, {16, 0, 267, 200}},        // smaller than the picture: shrunk, rounded
        {0, 480, {}},                         // nothing to show on
        {640, -1, {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FitPicture(c.Width, c.Height, 640, 480), c.Want) << c.Width << " x " << c.Height;
    EXPECT_EQ(FitPicture(640, 480, 0, 480), TPictureRect{});
}

} // namespace
} // namespace tw
