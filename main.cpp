// Tarnwing's program entry, for now a demonstration of the graphics engine: pictures made
// here are packed into an image-list stream, read back into an image list and drawn every
// frame with each blend mode, turned, scaled and tinted. The game shell replaces it.
//
//   tarnwing [--windowed] [--headless] [--frames N] [--screenshot FILE]

#include "engine/graphics/VantaImageList.h"
#include "engine/graphics/VantaScreen.h"
#include "platform/raster/RasterDevice.h"
#include "platform/sdl/SdlEventLoop.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using namespace tw;

struct TOptions {
    bool Windowed = false;
    bool Headless = false;
    long Frames = -1; // run until closed
    std::string Screenshot;
};

bool ParseOptions(int argc, char** argv, TOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--windowed") {
            options.Windowed = true;
        } else if (arg == "--headless") {
            options.Headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            options.Frames = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--screenshot" && i + 1 < argc) {
            options.Screenshot = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--windowed] [--headless] [--frames N] [--screenshot FILE]\n",
                         argv[0]);
            return false;
        }
    }
    return true;
}

uint32_t Argb(double a, double r, double g, double b) {
    auto byte = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

TPixelImage Picture(int32_t width, int32_t height, uint32_t (*texel)(double x, double y)) {
    TPixelImage image(width, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            image.At(x, y) = texel((x + 0.5) / width, (y + 0.5) / height);
        }
    }
    return image;
}

// The demo's pictures, written as an image-list stream the way the game's data holds them.
std::vector<uint8_t> DemoStream() {
    TImageListCollection pictures;
    auto add = [&](const char* name, TPixelImage image, int32_t tileWidth, int32_t tileHeight) {
        TImageListItem* item = pictures.Add();
        item->Name = name;
        item->Picture = TPicture::FromPixels(std::move(image));
        item->TileWidth = tileWidth;
        item->TileHeight = tileHeight;
        return item;
    };
    add("Ball.png",
        Picture(64, 64,
                [](double x, double y) {
                    const double d = std::hypot(x - 0.5, y - 0.5) * 2;
                    const double light = 1 - std::hypot(x - 0.35, y - 0.35) * 1.2;
                    return d > 1 ? 0u : Argb(std::min(1.0, (1 - d) * 6), 0.3 + light, 0.5 + light * 0.6, 1.0);
                }),
        0, 0);
    add("Glow.png",
        Picture(64, 64,
                [](double x, double y) {
                    const double d = std::max(0.0, 1 - std::hypot(x - 0.5, y - 0.5) * 2);
                    return Argb(d, d * d, d * 0.8, d * 0.3);
                }),
        0, 0);
    add("Sky.png",
        Picture(64, 64,
                [](double x, double y) {
                    const bool stripe = static_cast<int>(x * 8 + y * 8) % 2 == 0;
                    return Argb(1, 0.15 + y * 0.5, stripe ? 0.55 : 0.4, 0.9 - y * 0.3);
                }),
        0, 0);
    // Four cells in a row; the magenta corners are keyed out.
    TImageListItem* cells =
        add("Cells.png",
            Picture(128, 32,
                    [](double x, double y) {
                        const double cx = std::fmod(x * 4, 1.0);
                        if (cx + y < 0.25) return 0xFFFF00FFu;
                        const int cell = static_cast<int>(x * 4);
                        const double edge = std::min({cx, 1 - cx, y, 1 - y}) < 0.08 ? 0.6 : 1.0;
                        return Argb(1, edge * (cell == 0 || cell == 3), edge * (cell == 1 || cell == 3),
                                    edge * (cell == 2));
                    }),
            32, 32);
    cells->TransparentColor = 0xFF00FF;
    cells->Transparent = true;
    return pictures.SaveToStream();
}

class TDemo {
public:
    TDemo(TVantaScreen& screen, TVantaImageList& images) : screen_(screen), images_(images) {
        ball_ = images.ImageList.Find("Ball.png");
        glow_ = images.ImageList.Find("Glow.png");
        sky_ = images.ImageList.Find("Sky.png");
        cells_ = images.ImageList.Find("Cells.png");
    }

    void DrawFrame(double seconds) {
        screen_.BeginFrame();
        screen_.Rectangle(0, 0, 639, 479, true, 0, 10, 14, 30);
        // A striped background to blend onto, in two rows of tiles.
        for (int x = 0; x < 640; x += 64) {
            for (int y = 40; y < 480; y += 64)
                sky_->Draw(-1, static_cast<float>(x), static_cast<float>(y));
        }
        // The fourteen blend modes, a ball in each column; a white bar marks each column.
        for (int mode = 0; mode < 14; ++mode) {
            const float x = 8.0f + mode * 45.0f;
            screen_.Rectangle(static_cast<int>(x), 10, static_cast<int>(x) + 39, 13, true, 0, 255, 255, 255);
            for (int i = 0; i < mode + 1 && i < 4; ++i)
                screen_.PutPixel(static_cast<int>(x) + 2 + i * 3, 18, 255, 220, 0, 255);
            ball_->DrawRotated(0xFFFFFFFF, -1, x - 12, 50, 0, 0.5f, 0.5f, 0.6f, 0.6f, mode);
            glow_->DrawRotated(0xFFFFFFFF, -1, x - 12, 120, 0, 0.5f, 0.5f, 0.6f, 0.6f, mode);
        }
        // Turning, scaling, tinted and mirrored cells.
        const float turn = static_cast<float>(seconds * 90);
        for (int i = 0; i < 8; ++i) {
            const float scale = 1.0f + 0.5f * static_cast<float>(std::sin(seconds * 2 + i));
            const uint32_t tint = i % 2 ? 0xFFFFFFFF : 0xC0FFC080;
            cells_->DrawRotatedMirrored(tint, i >= 4, 40.0f + i * 75, 260, turn * (i % 3 - 1), 0.5f, 0.5f,
                                        scale, scale, i % 2 == 1, i % 4, 0);
        }
        // Shadows (mode 8) under bouncing balls, then additive glows over them.
        for (int i = 0; i < 6; ++i) {
            const float x = 50.0f + i * 100;
            const float bounce = static_cast<float>(std::fabs(std::sin(seconds * 3 + i)) * 60);
            ball_->DrawSprite(0x80FFFFFF, 0x80FFFFFF, x, 420, 0, 0.5f, 0.5f, 1.2f, 0.3f, 0x80FFFFFF,
                              0x80FFFFFF, false, false, -1, 8);
            ball_->DrawRotated(0xFFFFFFFF, -1, x, 340 - bounce, turn, 0.5f, 0.5f, 1, 1, 0);
            glow_->DrawRotated(0xFFFFA040, -1, x, 340 - bounce, 0, 0.5f, 0.5f, 1.5f, 1.5f, 1);
        }
        screen_.EndFrame();
    }

private:
    TVantaScreen& screen_;
    TVantaImageList& images_;
    TImageListItem* ball_;
    TImageListItem* glow_;
    TImageListItem* sky_;
    TImageListItem* cells_;
};

} // namespace

int main(int argc, char** argv) {
    TOptions options;
    if (!ParseOptions(argc, argv, options)) return 2;

    TRasterRenderSystem headless;
    TSdlWindow window({"Tarnwing", options.Windowed});
    IRenderSystem* system = options.Headless ? static_cast<IRenderSystem*>(&headless) : &window;

    TVantaScreen screen(system); // stops the program with the reason if there is no display
    screen.Width = 640;
    screen.Height = 480;
    screen.FullScreen = true;
    screen.VSYNC = true;
    screen.ShowMouseCursor = options.Windowed;
    TVantaImageList images(&screen);
    images.ImageList.LoadFromStream(DemoStream());
    screen.Initialize(); // makes the image lists' textures
    TDemo demo(screen, images);

    long frame = 0;
    auto drawNext = [&](double seconds) {
        const bool last = options.Frames >= 0 && frame + 1 >= options.Frames;
        if (last && !options.Screenshot.empty()) screen.TakeScreenshot(options.Screenshot);
        demo.DrawFrame(seconds);
        ++frame;
        return !last;
    };

    if (options.Headless) {
        if (options.Frames < 0) options.Frames = 1;
        while (drawNext(frame * 0.01)) {
        }
        return 0;
    }

    TSdlEventLoop loop;
    loop.AddListener([&](const SDL_Event& event) {
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) loop.Quit();
    });
    const Uint64 start = SDL_GetPerformanceCounter();
    loop.SetIdleHandler([&] {
        const double seconds = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                               static_cast<double>(SDL_GetPerformanceFrequency());
        if (!drawNext(seconds)) loop.Quit();
        return 0.0; // presentation waits for the display
    });
    loop.Run();
    return 0;
}
