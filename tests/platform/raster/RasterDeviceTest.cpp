#include "platform/raster/RasterDevice.h"

#include "Corner.h"
#include "platform/raster/BlendKernels.h"
#include "platform/raster/PixelMath.h"
#include "platform/raster/RasterTexture.h"
#include "platform/raster/SpanSampler.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <tuple>

namespace tw {
namespace {

std::unique_ptr<IRenderTexture> Texture(TRasterDevice& device, const TPixelImage& image,
                                        std::optional<uint32_t> key = std::nullopt) {
    std::string whyNot;
    auto texture = device.CreateTexture(image, key, whyNot);
    EXPECT_NE(texture, nullptr) << whyNot;
    return texture;
}

TEST(PixelMath, ProductsOfBytesRoundToNearest) {
    for (uint32_t a = 0; a < 256; ++a) {
        for (uint32_t b = 0; b < 256; ++b) {
            ASSERT_EQ(raster::MulDiv255(a, b), static_cast<uint32_t>(std::lround(a * b / 255.0)))
                << a << " " << b;
        }
    }
    // Additive blending saturates each channel on its own.
    EXPECT_EQ(raster::Blend(0x80F00010, 0x90200010, TBlendFactor::One, TBlendFactor::One), 0xFFFF0020u);
}

TEST(RasterTexture, PadsToPowersOfTwoKeysAndLocksOnce) {
    TRasterDevice device(8, 8);
    TPixelImage image(3, 5, 0xFF112233);
    image.At(1, 1) = 0xFFABCDEF;
    auto texture = Texture(device, image, 0xFFABCDEF);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->Height(), 8);
    EXPECT_EQ(texture->Format(), static_cast<uint32_t>(FormatA8R8G8B8));
    TLockedBits bits;
    ASSERT_TRUE(texture->LockReadOnly(bits));
    EXPECT_EQ(bits.Pitch, 16);
    TLockedBits again;
    EXPECT_FALSE(texture->LockReadOnly(again)); // one lock at a time
    const auto texel = [&](int x, int y) {
        return reinterpret_cast<const uint32_t*>(bits.Bits + y * bits.Pitch)[x];
    };
    EXPECT_EQ(texel(0, 0), 0xFF112233u);
    EXPECT_EQ(texel(1, 1), 0u); // keyed
    EXPECT_EQ(texel(3, 0), 0u); // padding
    EXPECT_EQ(texel(0, 5), 0u);
    texture->Unlock();
    EXPECT_TRUE(texture->LockReadOnly(again));
    texture->Unlock();

    std::string whyNot;
    EXPECT_EQ(device.CreateTexture(TPixelImage(), std::nullopt, whyNot), nullptr);
    EXPECT_FALSE(whyNot.empty());
    EXPECT_EQ(device.CreateTexture(TPixelImage(TRasterTexture::MaxSide + 1, 1), std::nullopt, whyNot),
              nullptr);
}

// Adjacent triangles meeting at shared edges and vertices, drawn additively: every pixel inside
// the outline gets exactly one coat, whatever the fill rule decides at the seams.
TEST(RasterDevice, FillRuleCoversSharedEdgesExactlyOnce) {
    TRasterDevice device(64, 64);
    device.Clear({0, 0, 64, 64}, 0);
    device.SetBlendFactors(TBlendFactor::One, TBlendFactor::One);
    const float cx = 31.5f, cy = 30.0f; // the fan's centre sits exactly on a pixel row
    std::vector<TVertex> fan = {Corner(cx, cy, 0x01010101)};
    for (int i = 0; i <= 16; ++i) {
        const double a = i * 2 * 3.14159265358979 / 16;
        const float r = i % 2 ? 20.0f : 26.0f;
        fan.push_back(Corner(static_cast<float>(std::round((cx + r * std::cos(a)) * 2) / 2),
                             static_cast<float>(std::round((cy + r * std::sin(a)) * 2) / 2), 0x01010101));
    }
    fan.back() = fan[1]; // closed
    device.DrawFan(fan.data(), static_cast<int32_t>(fan.size()));
    int covered = 0;
    for (uint32_t pixel : device.Pixels()) {
        ASSERT_LE(pixel, 0x01010101u);
        covered += pixel != 0;
    }
    EXPECT_GT(covered, 1200);
    EXPECT_EQ(device.PixelAt(31, 30), 0x01010101u); // the centre itself
}

TEST(RasterDevice, QuadFromHalfPixelsCoversWholePixelsAndNoMore) {
    TRasterDevice device(16, 16);
    device.Clear({0, 0, 16, 16}, 0xFF000000);
    device.SetBlendFactors(TBlendFactor::One, TBlendFactor::Zero);
    const TVertex quad[4] = {Corner(1.5f, 2.5f, 0xFFFFFFFF), Corner(5.5f, 2.5f, 0xFFFFFFFF),
                             Corner(5.5f, 4.5f, 0xFFFFFFFF), Corner(1.5f, 4.5f, 0xFFFFFFFF)};
    for (const bool plain : {false, true}) {
        device.SetPlainShading(plain);
        device.Clear({0, 0, 16, 16}, 0xFF000000);
        device.DrawFan(quad, 4);
        for (int32_t y = 0; y < 16; ++y) {
            for (int32_t x = 0; x < 16; ++x) {
                const bool in = x >= 2 && x <= 5 && y >= 3 && y <= 4;
                EXPECT_EQ(device.PixelAt(x, y), in ? 0xFFFFFFFFu : 0xFF000000u)
                    << x << "," << y << " " << plain;
            }
        }
    }
}

TEST(RasterDevice, TextureCoordinatesWrapAndColoursInterpolate) {
    TRasterDevice device(8, 2);
    device.SetBlendFactors(TBlendFactor::One, TBlendFactor::Zero);
    TPixelImage image(2, 1);
    image.At(0, 0) = 0xFFFF0000;
    image.At(1, 0) = 0xFF00FF00;
    auto texture = Texture(device, image);
    device.SetTexture(texture.get());
    // u runs 0 .. 4 over 8 pixels: two texels per pixel pair, the pattern repeating.
    const TVertex quad[4] = {Corner(-0.5f, -0.5f, 0xFFFFFFFF, 0, 0), Corner(7.5f, -0.5f, 0xFFFFFFFF, 4, 0),
                             Corner(7.5f, 0.5f, 0xFFFFFFFF, 4, 0), Corner(-0.5f, 0.5f, 0xFFFFFFFF, 0, 0)};
    device.DrawFan(quad, 4);
    for (int32_t x = 0; x < 8; ++x)
        EXPECT_EQ(device.PixelAt(x, 0), x % 2 ? 0xFF00FF00u : 0xFFFF0000u) << x;

    device.SetTexture(nullptr);
    // Black on the left, white on the right: the colour grows linearly across the row.
    const TVertex ramp[4] = {Corner(0, -0.5f, 0xFF000000), Corner(7, -0.5f, 0xFFFFFFFF),
                             Corner(7, 1.5f, 0xFFFFFFFF), Corner(0, 1.5f, 0xFF000000)};
    device.DrawFan(ramp, 4);
    EXPECT_EQ(device.PixelAt(0, 1), 0xFF000000u);
    EXPECT_EQ(device.PixelAt(1, 1) & 0xFF, 36u); // 255 / 7, rounded
    EXPECT_EQ(device.PixelAt(6, 1) & 0xFF, 219u);
}

TEST(RasterDevice, ClearClipsToTheFrameAndIgnoresBadInput) {
    TRasterDevice device(10, 10);
    device.Clear({-5, -5, 3, 100}, 0x12345678);
    EXPECT_EQ(device.PixelAt(0, 9), 0x12345678u);
    EXPECT_EQ(device.PixelAt(3, 0), 0xFF000000u);
    device.Clear({8, 8, 2, 2}, 0); // reversed: nothing
    EXPECT_EQ(device.PixelAt(9, 9), 0xFF000000u);
    const TVertex junk[4] = {Corner(NAN, 0), Corner(1e30f, 0), Corner(5, INFINITY), Corner(0, 5)};
    device.DrawFan(junk, 4);
    device.DrawFan(junk, 2);
    device.DrawFan(nullptr, 4);
}

// The quad paths that do not draw triangle by triangle must give the same pixels as the plain
// path, for every blend mode, with and without texture, at awkward positions; so must a scene
// kept and drawn in three bands.
TEST(RasterDevice, FastPathsMatchThePlainPath) {
    std::mt19937 random(1234);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    auto colour = [&] { return static_cast<uint32_t>(random()); };
    TRasterDevice fast(97, 61);
    TRasterDevice plain(97, 61);
    TRasterDevice banded(97, 61);
    plain.SetPlainShading(true);
    banded.SetBands(3);
    banded.BeginScene();
    TPixelImage image(13, 7);
    for (uint32_t& texel : image.Pixels)
        texel = random() % 4 == 0 ? 0 : colour();
    auto fastTexture = Texture(fast, image);
    auto plainTexture = Texture(plain, image);
    auto bandedTexture = Texture(banded, image);
    const std::map<TRasterDevice*, IRenderTexture*> textureOf = {
        {&fast, fastTexture.get()}, {&plain, plainTexture.get()}, {&banded, bandedTexture.get()}};
    const TBlendFactor factors[] = {TBlendFactor::Zero,      TBlendFactor::One,
                                    TBlendFactor::SrcColor,  TBlendFactor::InvSrcColor,
                                    TBlendFactor::SrcAlpha,  TBlendFactor::InvSrcAlpha,
                                    TBlendFactor::DestColor, TBlendFactor::InvDestColor};
    for (TRasterDevice* device : {&fast, &plain, &banded})
        device->Clear({0, 0, 97, 61}, 0x80402010);
    for (int i = 0; i < 600; ++i) {
        const TBlendFactor source = factors[random() % 8];
        const TBlendFactor dest = factors[random() % 8];
        const bool textured = random() % 3 != 0;
        // Rectangles on whole, half and odd positions; some turned, some with four colours.
        const float snap = i % 3 == 0 ? 1.0f : (i % 3 == 1 ? 0.5f : 1.0f / 64);
        const float x = std::round(uniform(-20, 90) / snap) * snap - 0.5f;
        const float y = std::round(uniform(-20, 55) / snap) * snap - 0.5f;
        const float w = std::round(uniform(1, 40) / snap) * snap;
        const float h = std::round(uniform(1, 30) / snap) * snap;
        // One colour, a vertical gradient (top and bottom colours) or four colours.
        const uint32_t c = colour();
        const int colouring = random() % 4;
        const uint32_t bottom = colouring == 0 ? c : colour();
        const uint32_t c2 = colouring == 3 ? colour() : c;
        const uint32_t c3 = colouring == 3 ? colour() : bottom;
        const float u0 = uniform(-1, 1), v0 = uniform(-1, 1), u1 = u0 + uniform(-2, 2),
                    v1 = v0 + uniform(-2, 2);
        TVertex quad[4] = {Corner(x, y, c, u0, v0), Corner(x + w, y, c2, u1, v0),
                           Corner(x + w, y + h, c3, u1, v1), Corner(x, y + h, bottom, u0, v1)};
        if (random() % 5 == 0) std::swap(quad[1], quad[3]); // the other winding
        if (random() % 6 == 0) quad[2].X += uniform(-3, 3); // no longer a rectangle
        for (TRasterDevice* device : {&fast, &plain, &banded}) {
            device->SetBlendFactors(source, dest);
            device->SetTexture(textured ? textureOf.at(device) : nullptr);
            device->DrawFan(quad, 4);
        }
        ASSERT_EQ(fast.Pixels(), plain.Pixels()) << "after quad " << i;
        if (i % 50 == 49) {
            ASSERT_EQ(banded.Pixels(), plain.Pixels()) << "after quad " << i;
        }
    }
}

// Per-pixel colours stepped along a span, against the colour the plain path works out for
// each pixel: channels that stay in range, that run out of it (clamped) part way, that start
// outside it, that do not change, and steps so large that the sums wrap.
TEST(SpanSampler, SteppedColoursMatchEachPixelsColour) {
    constexpr int64_t One = int64_t{1} << raster::ColourFractionBits;
    const raster::TPlane planes[][4] = {
        {{10 * One, One / 3, 0}, {200 * One, -One / 5, 7}, {0, One / 640, 0}, {255 * One, -One, 0}},
        {{250 * One, One / 2, 0}, {3 * One, -One / 2, 0}, {-40 * One, One, 0}, {300 * One, -One, 0}},
        {{-5 * One, 0, 0}, {999 * One, 0, 0}, {128 * One, 0, One}, {77 * One, One / 7, -One}},
        {{0, int64_t{1} << 62, 0}, {INT64_MAX - One, One, 0}, {INT64_MIN + 3, -One, 0}, {One, 255 * One, 0}},
    };
    raster::TSpanSampler sampler(640);
    for (size_t p = 0; p < std::size(planes); ++p) {
        raster::TShadingPlanes shading;
        std::copy(std::begin(planes[p]), std::end(planes[p]), shading.Colour);
        for (const auto& [y, first, count] : {std::tuple{0, 0, 640}, {3, 5, 7}, {-2, 600, 1}, {1, -3, 2}}) {
            const uint32_t* colours = sampler.Colours(shading, y, first, count);
            for (int32_t i = 0; i < count; ++i) {
                ASSERT_EQ(colours[i], shading.ColourAt(first + i, y))
                    << "planes " << p << ", row " << y << ", pixel " << first + i;
            }
        }
    }
}

// Every vector kernel this processor runs against the plain one: all factor pairs, with and
// without texels and per-pixel colours, at lengths around the vector widths.
TEST(BlendKernels, VectorKernelsMatchThePlainKernel) {
    std::mt19937 random(99);
    std::vector<uint32_t> texels(40), colours(40), frame(40);
    auto check = [&](const raster::TVectorKernelSet& set, TBlendFactor source, TBlendFactor dest, int variant,
                     int32_t count) {
        for (uint32_t& t : texels)
            t = random() % 3 == 0 ? (random() % 2) * 0x00FFFFFF : random();
        for (uint32_t& c : colours)
            c = random();
        for (uint32_t& f : frame)
            f = random();
        std::vector<uint32_t> expected = frame;
        const uint32_t* t = variant & 1 ? texels.data() : nullptr;
        const uint32_t* c = variant & 2 ? colours.data() : nullptr;
        const auto colour = static_cast<uint32_t>(random());
        raster::BlendSpanPlain(expected.data(), t, c, colour, count, source, dest);
        set.Choose(source, dest)(frame.data(), t, c, colour, count, source, dest);
        return frame == expected;
    };
    for (const raster::TVectorKernelSet& set : raster::AvailableVectorKernels()) {
        for (int s = 0; s < 10; ++s) {
            for (int d = 0; d < 10; ++d) {
                for (int variant = 0; variant < 4; ++variant) {
                    for (int32_t count : {0, 1, 2, 7, 8, 9, 15, 16, 17, 23, 33, 38, 40}) {
                        ASSERT_TRUE(check(set, static_cast<TBlendFactor>(s), static_cast<TBlendFactor>(d),
                                          variant, count))
                            << set.Name << ": factors " << s << " " << d << ", variant " << variant << ", "
                            << count << " pixels";
                    }
                }
            }
        }
    }
#ifdef __wasm_simd128__
    // A WebAssembly build with SIMD has its kernels, or the checks above checked nothing.
    EXPECT_FALSE(raster::AvailableVectorKernels().empty());
#endif
}

} // namespace
} // namespace tw

namespace tw {
namespace {

// A scene kept for drawing in bands is drawn before a texture it uses is freed, and the device
// forgets the texture, drawing untextured until another is set.
TEST(RasterDevice, KeptSceneIsDrawnBeforeItsTextureGoes) {
    TRasterDevice device(8, 8);
    device.SetBands(2);
    device.SetBlendFactors(TBlendFactor::One, TBlendFactor::Zero);
    device.BeginScene();
    auto texture = Texture(device, TPixelImage(1, 1, 0xFF00FF00));
    device.SetTexture(texture.get());
    const TVertex quad[4] = {Corner(-0.5f, -0.5f), Corner(7.5f, -0.5f), Corner(7.5f, 3.5f),
                             Corner(-0.5f, 3.5f)};
    device.DrawFan(quad, 4);
    texture.reset();
    const TVertex lower[4] = {Corner(-0.5f, 3.5f, 0xFF0000FF), Corner(7.5f, 3.5f, 0xFF0000FF),
                              Corner(7.5f, 7.5f, 0xFF0000FF), Corner(-0.5f, 7.5f, 0xFF0000FF)};
    device.DrawFan(lower, 4);
    device.EndScene();
    EXPECT_EQ(device.PixelAt(3, 1), 0xFF00FF00u);
    EXPECT_EQ(device.PixelAt(3, 6), 0xFF0000FFu);
}

} // namespace
} // namespace tw
