// The software rasterizer drawing a frame shaped like one of the game's: a sky fill, three
// perspective ground quads, clouds, modulated sprites (some turned and scaled), shadows in
// blend mode 8, additive glows, single pixels (stars) and glyphs of text. Reports frames per
// second and megapixels shaded per second; the plain path is measured too, and the two must
// give the same picture.

#include "engine/graphics/PngCodec.h"
#include "platform/raster/BlendKernels.h"
#include "platform/raster/RasterDevice.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tw;

struct TCommand {
    enum { Fill, Quad } Kind = Quad;
    TDeviceRect Rect;
    uint32_t Colour = 0;
    int Texture = -1; // index into the frame's textures, -1 for none
    TBlendFactor Source = TBlendFactor::SrcAlpha;
    TBlendFactor Dest = TBlendFactor::InvSrcAlpha;
    TVertex Vertices[4];
};

TPixelImage SoftImage(int32_t width, int32_t height, uint32_t colour, double edge) {
    TPixelImage image(width, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const double dx = (x + 0.5) / width * 2 - 1;
            const double dy = (y + 0.5) / height * 2 - 1;
            const double d = std::sqrt(dx * dx + dy * dy);
            const double a = std::clamp((1 - d) / edge, 0.0, 1.0);
            image.At(x, y) = a <= 0 ? 0 : (static_cast<uint32_t>(a * 255) << 24) | (colour & 0xFFFFFF);
        }
    }
    return image;
}

TPixelImage PatternImage(int32_t width, int32_t height) {
    TPixelImage image(width, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            image.At(x, y) = 0xFF000000 | static_cast<uint32_t>((x * 5) & 0xFF) << 16 |
                             static_cast<uint32_t>((y * 3) & 0xFF) << 8 |
                             static_cast<uint32_t>((x ^ y) & 0xFF);
        }
    }
    return image;
}

// Glyphs: cells of 16 x 24 with strokes on transparent texels.
TPixelImage FontImage() {
    TPixelImage image(256, 144);
    for (int32_t y = 0; y < 144; ++y) {
        for (int32_t x = 0; x < 256; ++x) {
            const bool stroke =
                (x % 16 > 3 && x % 16 < 6) || (y % 24 > 10 && y % 24 < 13) || ((x + y) % 16 == 0);
            image.At(x, y) = stroke ? 0xFFFFFFFF : 0;
        }
    }
    return image;
}

// A quad built the way an image list builds one: corners moved back by half a pixel, the
// right and lower edges given it back, then scaled and turned about the centre.
TCommand ImageQuad(int texture, float x, float y, float w, float h, float u0, float v0, float u1, float v1,
                   uint32_t colour, float angle = 0, float scale = 1) {
    TCommand c;
    c.Texture = texture;
    const float px[4] = {x - 0.5f, x + w, x + w, x - 0.5f};
    const float py[4] = {y - 0.5f, y - 0.5f, y + h, y + h};
    const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    const double a = angle * 3.14159265358979 / 180;
    const double cx = x + w / 2, cy = y + h / 2;
    for (int i = 0; i < 4; ++i) {
        const double dx = px[i] - cx, dy = py[i] - cy;
        c.Vertices[i].X = static_cast<float>(cx + scale * (std::cos(a) * dx - std::sin(a) * dy));
        c.Vertices[i].Y = static_cast<float>(cy + scale * (std::sin(a) * dx + std::cos(a) * dy));
        c.Vertices[i].Diffuse = colour;
        c.Vertices[i].U = uv[i][0];
        c.Vertices[i].V = uv[i][1];
    }
    return c;
}

struct TSyntheticFrame {
    std::vector<TPixelImage> Images;
    std::vector<TCommand> Commands;

    TSyntheticFrame() {
        Images.push_back(PatternImage(256, 128));             // 0: ground tile
        Images.push_back(SoftImage(200, 100, 0xF0F4FF, 0.5)); // 1: cloud
        Images.push_back(SoftImage(64, 64, 0xC08040, 0.1));   // 2: sprite
        Images.push_back(SoftImage(64, 32, 0x000000, 0.6));   // 3: shadow
        Images.push_back(SoftImage(64, 64, 0xFFC060, 1.0));   // 4: glow
        Images.push_back(FontImage());                        // 5: font
        const uint32_t white = 0xFEFEFEFE;

        TCommand sky;
        sky.Kind = TCommand::Fill;
        sky.Rect = {0, 0, 640, 320};
        sky.Colour = 0xFF00BCFF;
        Commands.push_back(sky);

        for (int i = 0; i < 3; ++i) { // perspective ground: the top edge shows the middle of the tile
            const float x1 = -100.0f + 320 * i, x2 = x1 + 320;
            TCommand g = ImageQuad(0, 0, 0, 1, 1, 0, 0, 1, 1, white);
            const float xs[4] = {x1, x2, x2 + (x2 - 320) * 6, x1 + (x1 - 320) * 6};
            const float ys[4] = {320, 320, 480.5f, 480.5f};
            const float us[4] = {5.0f / 12, 7.0f / 12, 1, 0};
            const float vs[4] = {0, 0, 1, 1};
            for (int k = 0; k < 4; ++k) {
                g.Vertices[k].X = xs[k] - 0.5f;
                g.Vertices[k].Y = ys[k] - 0.5f;
                g.Vertices[k].U = us[k];
                g.Vertices[k].V = vs[k];
            }
            Commands.push_back(g);
        }
        for (int i = 0; i < 20; ++i) { // clouds at fractional positions
            Commands.push_back(ImageQuad(1, -60.0f + i * 33.37f, 10.0f + (i * 47) % 260 + 0.25f, 200, 100, 0,
                                         0, 200.0f / 256, 100.0f / 128, white));
        }
        for (int i = 0; i < 40; ++i) { // shadows under the sprites
            TCommand s = ImageQuad(3, 10.0f + i * 15, 440.0f, 64, 32, 0, 0, 1, 1, 0x7F7F7F7F);
            s.Source = TBlendFactor::Zero;
            s.Dest = TBlendFactor::InvSrcAlpha;
            Commands.push_back(s);
        }
        for (int i = 0; i < 40; ++i) { // sprites, every fourth turned and scaled
            const bool turned = i % 4 == 3;
            Commands.push_back(ImageQuad(
                2, static_cast<float>(10 + (i * 53) % 570), static_cast<float>(40 + (i * 31) % 360), 64, 64,
                0, 0, 1, 1, i % 2 ? 0xFEFEC07F : 0xFE7FC0FE, turned ? 17.0f * i : 0, turned ? 1.25f : 1));
        }
        for (int i = 0; i < 5; ++i) { // additive glows
            TCommand glow = ImageQuad(4, 60.0f + i * 110, 200, 64, 64, 0, 0, 1, 1, 0xFEFEFEFE);
            glow.Source = TBlendFactor::One;
            glow.Dest = TBlendFactor::One;
            Commands.push_back(glow);
        }
        for (int i = 0; i < 400; ++i) { // stars
            TCommand star;
            star.Kind = TCommand::Fill;
            const int32_t x = (i * 97) % 640, y = (i * 61) % 320;
            star.Rect = {x, y, x + 1, y + 1};
            star.Colour = 0xFFFFFFFF;
            Commands.push_back(star);
        }
        for (int i = 0; i < 40; ++i) { // a line of text
            const int cell = i % 96;
            const float u = (cell % 16) * 16 / 256.0f, v = (cell / 16) * 24 / 256.0f;
            Commands.push_back(
                ImageQuad(5, 8.0f + i * 16, 456, 16, 24, u, v, u + 16 / 256.0f, v + 24 / 256.0f, white));
        }
    }
};

class TFrameRunner {
public:
    TFrameRunner(const TSyntheticFrame& frame, bool plain) : frame_(frame), device_(640, 480) {
        device_.SetPlainShading(plain);
        for (const TPixelImage& image : frame.Images) {
            std::string whyNot;
            textures_.push_back(device_.CreateTexture(image, std::nullopt, whyNot));
        }
    }

    void Draw() {
        for (const TCommand& c : frame_.Commands) {
            if (c.Kind == TCommand::Fill) {
                device_.Clear(c.Rect, c.Colour);
                continue;
            }
            device_.SetBlendFactors(c.Source, c.Dest);
            device_.SetTexture(c.Texture >= 0 ? textures_[c.Texture].get() : nullptr);
            device_.DrawFan(c.Vertices, 4);
        }
    }

    TRasterDevice& Device() { return device_; }

private:
    const TSyntheticFrame& frame_;
    TRasterDevice device_;
    std::vector<std::unique_ptr<IRenderTexture>> textures_;
};

const TSyntheticFrame& Frame() {
    static const TSyntheticFrame frame;
    return frame;
}

void RunFrames(benchmark::State& state, bool plain) {
    TFrameRunner runner(Frame(), plain);
    runner.Draw();
    const uint64_t before = runner.Device().ShadedPixels();
    runner.Draw();
    const uint64_t pixelsPerFrame = runner.Device().ShadedPixels() - before;
    for (auto _ : state) {
        runner.Draw();
        benchmark::ClobberMemory();
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["Mpixels/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * pixelsPerFrame) / 1e6, benchmark::Counter::kIsRate);
    state.counters["pixels/frame"] = static_cast<double>(pixelsPerFrame);
}

void BM_GameFrame(benchmark::State& state) {
    RunFrames(state, false);
}
void BM_GameFramePlain(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFramePlain)->Unit(benchmark::kMicrosecond);

// One row of 640 opaque texels blended in mode 0 by each kernel this processor runs.
void BlendRow(benchmark::State& state, raster::TBlendSpan kernel) {
    std::vector<uint32_t> texels(640), frame(640, 0xFF204060);
    for (size_t i = 0; i < texels.size(); ++i)
        texels[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
    for (auto _ : state) {
        kernel(frame.data(), texels.data(), nullptr, 0xFEFEFEFE, 640, TBlendFactor::SrcAlpha,
               TBlendFactor::InvSrcAlpha);
        benchmark::ClobberMemory();
    }
    state.counters["Mpixels/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 640 / 1e6, benchmark::Counter::kIsRate);
}

const bool registered = [] {
    benchmark::RegisterBenchmark("BM_BlendRow/plain", BlendRow, raster::BlendSpanPlain);
    for (const raster::TVectorKernelSet& set : raster::AvailableVectorKernels()) {
        benchmark::RegisterBenchmark((std::string("BM_BlendRow/") + set.Name).c_str(), BlendRow,
                                     set.Choose(TBlendFactor::SrcAlpha, TBlendFactor::InvSrcAlpha));
    }
    return true;
}();

// Refuses to report figures for a fast path that draws something else than the plain one.
const bool checked = [] {
    TFrameRunner fast(Frame(), false);
    TFrameRunner plain(Frame(), true);
    for (int i = 0; i < 2; ++i) {
        fast.Draw();
        plain.Draw();
    }
    if (const char* file = std::getenv("TARNWING_BENCH_PICTURE")) { // to look at the frame
        TPixelImage picture(640, 480);
        picture.Pixels = fast.Device().Pixels();
        SavePng(file, picture, false);
    }
    if (fast.Device().Pixels() != plain.Device().Pixels()) {
        std::fprintf(stderr, "the fast and the plain path draw different pictures\n");
        std::exit(1);
    }
    return true;
}();

} // namespace
