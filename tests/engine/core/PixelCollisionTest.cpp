/*
 * Checks FindOpaqueOverlap against a fake texture that hands out raw bytes with any pitch and
 * format, so a test can place single texels and watch how the search locks and releases both
 * textures. Each test uses the same walk for both textures and an overlap rectangle covering a
 * whole 4 x 4 texture, then checks the result, the reported point and whether anything is left
 * locked.
 */
#include "engine/core/PixelCollision.h"

#include "platform/RenderDevice.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace tw {
namespace {

// A texture of any format and pitch that counts its locks and can refuse them.
class FakeTexture : public IRenderTexture {
public:
    FakeTexture(uint32_t format, int32_t width, int32_t height, int32_t pitch)
        : format_(format), width_(width), height_(height), pitch_(pitch),
          bytes_(static_cast<size_t>(pitch * height)) {}

    int32_t Width() const override { return width_; }
    int32_t Height() const override { return height_; }
    uint32_t Format() const override { return format_; }
    bool LockReadOnly(TLockedBits& out) override {
        // A second lock while the first is held is refused, so passing one texture as both
        // arguments would fail here.
        if (Refuse || Locked) return false;
        Locked = true;
        ++Locks;
        out = {pitch_, bytes_.data()};
        return true;
    }
    void Unlock() override { Locked = false; }

    void Set16(int32_t x, int32_t y, uint16_t v) {
        // Texel (x, y) starts at byte y * pitch + x * 2; with a pitch of 12, texel (2, 1) is at
        // byte 16, after row 0's 8 texel bytes and 4 bytes of padding.
        std::memcpy(&bytes_[static_cast<size_t>(y * pitch_ + x * 2)], &v, 2);
    }

    bool Refuse = false;
    bool Locked = false;
    int Locks = 0;

private:
    uint32_t format_;
    int32_t width_, height_, pitch_;
    std::vector<uint8_t> bytes_;
};

constexpr uint32_t R5G6B5 = 23;
const TRect Overlap{0, 0, 4, 4};
const TPixelWalk FromOrigin{0, 1, 0, 1};

TEST(PixelCollision, SixteenBitTexelsAreReadThroughThePitch) {
    FakeTexture a(R5G6B5, 4, 4, 12), b(R5G6B5, 4, 4, 12); // rows padded to 12 bytes
    // Both texels are nonzero, so their shared place (2, 1) is the hit; reading rows 8 bytes apart
    // would look at byte 12 instead of 16.
    a.Set16(2, 1, 0x0001);
    b.Set16(2, 1, 0x8000);
    TPoint at;
    EXPECT_EQ(FindOpaqueOverlap(&a, FromOrigin, &b, FromOrigin, Overlap, at), TOverlapResult::Hit);
    EXPECT_EQ(at.X, 2);
    EXPECT_EQ(at.Y, 1);
    EXPECT_FALSE(a.Locked || b.Locked);
}

TEST(PixelCollision, UnreadableTexturesGiveNoHitAndStayUnlocked) {
    TPoint at;
    {
        FakeTexture a(21, 4, 4, 16), b(R5G6B5, 4, 4, 8);
        // Differing formats are turned down before either texture is locked, so the lock counts
        // stay at zero.
        EXPECT_EQ(FindOpaqueOverlap(&a, FromOrigin, &b, FromOrigin, Overlap, at),
                  TOverlapResult::FormatsDiffer);
        EXPECT_EQ(a.Locks + b.Locks, 0);
    }
    {
        FakeTexture a(R5G6B5, 4, 4, 8), b(R5G6B5, 4, 4, 8);
        // a is locked first, so when b refuses, a must be unlocked again after its one lock.
        b.Refuse = true;
        EXPECT_EQ(FindOpaqueOverlap(&a, FromOrigin, &b, FromOrigin, Overlap, at), TOverlapResult::None);
        EXPECT_EQ(a.Locks, 1);
        EXPECT_FALSE(a.Locked);
    }
    {
        FakeTexture a(50, 4, 4, 16), b(50, 4, 4, 16); // a format the test cannot read
        EXPECT_EQ(FindOpaqueOverlap(&a, FromOrigin, &b, FromOrigin, Overlap, at), TOverlapResult::None);
        EXPECT_FALSE(a.Locked || b.Locked);
    }
    EXPECT_EQ(FindOpaqueOverlap(nullptr, FromOrigin, nullptr, FromOrigin, Overlap, at), TOverlapResult::None);
}

} // namespace
} // namespace tw
