/*
 * Builds a fixed 640 x 480 frame recording in code. Six generated pictures become padded raster
 * textures. Clears, blend modes, texture choices and four-corner fans are then appended in draw
 * order. The enum names each picture's position in the Textures list that AddTexture uses, and
 * each blend and texture command is recorded just before the fans meant to use it.
 */
#include "platform/raster/SyntheticFrame.h"

#include "platform/raster/RasterTexture.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

// Draws a disc fading towards its rim. dx and dy run from -1 to 1 across the pixel centres, and d
// is the distance from the middle. Alpha climbs from 0 at d = 1 to full at d = 1 - edge; with edge
// 0.5, d = 0.75 gives a = 0.5 and alpha 127.
TPixelImage SoftImage(int32_t width, int32_t height, uint32_t colour, double edge) {
    TPixelImage image(width, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const double dx = (x + 0.5) / width * 2 - 1;
            const double dy = (y + 0.5) / height * 2 - 1;
            const double d = std::sqrt(dx * dx + dy * dy);
            const double a = std::clamp((1 - d) / edge, 0.0, 1.0);
            // Texels outside the disc are 0 in every channel, not only in alpha.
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
    // 256 x 144 holds 16 columns and 6 rows of cells, 96 in all. Strokes are cell columns 4 and 5,
    // cell rows 11 and 12, and diagonals where x + y is a multiple of 16.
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

// The texture the device makes of the picture, kept whole.
TRecordedTexture Whole(const TPixelImage& image) {
    std::string whyNot;
    // No colour key is used. The texture's sides are padded, so the copy holds 256 x 128 texels
    // for a 200 x 100 picture.
    const std::unique_ptr<TRasterTexture> texture = TRasterTexture::Create(image, std::nullopt, whyNot);
    TRecordedTexture entry;
    entry.Width = texture->Width();
    entry.Height = texture->Height();
    entry.Texels.assign(texture->Texels(),
                        texture->Texels() + static_cast<size_t>(entry.Width) * entry.Height);
    return entry;
}

// A quad built the way an image list builds one: corners moved back by half a pixel, the
// right and lower edges given it back, then scaled and turned about the centre.
void ImageQuad(TFrameRecording& frame, float x, float y, float w, float h, float u0, float v0, float u1,
               float v1, uint32_t colour, float angle = 0, float scale = 1) {
    TVertex quad[4];
    const float px[4] = {x - 0.5f, x + w, x + w, x - 0.5f};
    const float py[4] = {y - 0.5f, y - 0.5f, y + h, y + h};
    const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    const double a = angle * 3.14159265358979 / 180;
    const double cx = x + w / 2, cy = y + h / 2;
    for (int i = 0; i < 4; ++i) {
        const double dx = px[i] - cx, dy = py[i] - cy;
        quad[i].X = static_cast<float>(cx + scale * (std::cos(a) * dx - std::sin(a) * dy));
        quad[i].Y = static_cast<float>(cy + scale * (std::sin(a) * dx + std::cos(a) * dy));
        quad[i].Diffuse = colour;
        quad[i].U = uv[i][0];
        quad[i].V = uv[i][1];
    }
    frame.AddFan(quad, 4);
}

// These are indices into frame.Textures, in the order the list in MakeSyntheticFrame builds it.
enum { Ground, Cloud, Sprite, Shadow, Glow, Font };

} // namespace

TFrameRecording MakeSyntheticFrame() {
    TFrameRecording frame;
    frame.Width = 640;
    frame.Height = 480;
    frame.Textures = {Whole(PatternImage(256, 128)),           Whole(SoftImage(200, 100, 0xF0F4FF, 0.5)),
                      Whole(SoftImage(64, 64, 0xC08040, 0.1)), Whole(SoftImage(64, 32, 0x000000, 0.6)),
                      Whole(SoftImage(64, 64, 0xFFC060, 1.0)), Whole(FontImage())};
    const uint32_t white = 0xFEFEFEFE;
    using F = TBlendFactor;

    frame.AddClear({0, 0, 640, 320}, 0xFF00BCFF); // sky
    frame.AddBlend(F::SrcAlpha, F::InvSrcAlpha);
    frame.AddTexture(Ground);
    for (int i = 0; i < 3; ++i) { // perspective ground: the top edge shows the middle of the tile
        const float x1 = -100.0f + 320 * i, x2 = x1 + 320;
        // The bottom corners are the top edge stretched sevenfold about x = 320; for i = 0, the
        // top -100..220 becomes -2620..-380. u narrows from the whole tile at the bottom to
        // 5/12..7/12 at the top.
        const float xs[4] = {x1, x2, x2 + (x2 - 320) * 6, x1 + (x1 - 320) * 6};
        const float ys[4] = {320, 320, 480.5f, 480.5f};
        const float us[4] = {5.0f / 12, 7.0f / 12, 1, 0};
        const float vs[4] = {0, 0, 1, 1};
        TVertex quad[4];
        for (int k = 0; k < 4; ++k) {
            quad[k].X = xs[k] - 0.5f;
            quad[k].Y = ys[k] - 0.5f;
            quad[k].Diffuse = white;
            quad[k].U = us[k];
            quad[k].V = vs[k];
        }
        frame.AddFan(quad, 4);
    }
    frame.AddTexture(Cloud);
    for (int i = 0; i < 20; ++i) { // clouds at fractional positions
        // Only the 200 x 100 picture inside the 256 x 128 texture is sampled, hence u up to
        // 200/256 and v up to 100/128.
        ImageQuad(frame, -60.0f + i * 33.37f, 10.0f + (i * 47) % 260 + 0.25f, 200, 100, 0, 0, 200.0f / 256,
                  100.0f / 128, white);
    }
    // With a zero source factor, the shadows only scale what is already there by inverse source
    // alpha.
    frame.AddBlend(F::Zero, F::InvSrcAlpha);
    frame.AddTexture(Shadow);
    for (int i = 0; i < 40; ++i) // shadows under the sprites
        ImageQuad(frame, 10.0f + i * 15, 440.0f, 64, 32, 0, 0, 1, 1, 0x7F7F7F7F);
    frame.AddBlend(F::SrcAlpha, F::InvSrcAlpha);
    frame.AddTexture(Sprite);
    for (int i = 0; i < 40; ++i) { // sprites, every fourth turned and scaled
        // Every fourth sprite (i = 3, 7, ...) is turned by 17 i degrees and scaled by 1.25, and
        // the two diffuse colours alternate.
        const bool turned = i % 4 == 3;
        ImageQuad(frame, static_cast<float>(10 + (i * 53) % 570), static_cast<float>(40 + (i * 31) % 360), 64,
                  64, 0, 0, 1, 1, i % 2 ? 0xFEFEC07F : 0xFE7FC0FE, turned ? 17.0f * i : 0,
                  turned ? 1.25f : 1);
    }
    frame.AddBlend(F::One, F::One);
    frame.AddTexture(Glow);
    for (int i = 0; i < 5; ++i) // additive glows
        ImageQuad(frame, 60.0f + i * 110, 200, 64, 64, 0, 0, 1, 1, white);
    for (int i = 0; i < 400; ++i) { // stars
        const int32_t x = (i * 97) % 640, y = (i * 61) % 320;
        frame.AddClear({x, y, x + 1, y + 1}, 0xFFFFFFFF);
    }
    frame.AddBlend(F::SrcAlpha, F::InvSrcAlpha);
    frame.AddTexture(Font);
    for (int i = 0; i < 40; ++i) { // a line of text
        const int cell = i % 96;
        // cell % 16 picks the column and cell / 16 the row. v divides by 256, the padded texture
        // height, not 144.
        const float u = (cell % 16) * 16 / 256.0f, v = (cell / 16) * 24 / 256.0f;
        ImageQuad(frame, 8.0f + i * 16, 456, 16, 24, u, v, u + 16 / 256.0f, v + 24 / 256.0f, white);
    }
    return frame;
}

} // namespace tw
