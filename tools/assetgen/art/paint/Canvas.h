#pragma once
// One picture being drawn: a cairo ARGB32 surface with its drawing context. Cairo keeps the
// pixels premultiplied, so a fully transparent pixel is exactly 0x00000000, which the game's
// pixel collision test reads as "nothing here".

#include <cairo.h>
#include <cstdint>
#include <memory>
#include <vector>

namespace tw::art {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Cr() const { return Context; }
    cairo_surface_t* Surface() const { return SurfaceHandle; }
    int Width() const { return W; }
    int Height() const { return H; }

    // Premultiplied ARGB as cairo stores it.
    uint32_t Pixel(int x, int y) const;
    void SetPixel(int x, int y, uint32_t premultipliedArgb);

    // Antialiasing leaves faint fringes; below this alpha they become exactly transparent so
    // that sprites do not collide through an invisible haze.
    void DropFaintAlpha(uint8_t threshold = 6);
    // Makes the outermost pixels of the rectangle fully transparent.
    void ClearRing(int left, int top, int width, int height);

    // The picture as a complete PNG file (8-bit RGBA, unpremultiplied by cairo).
    std::vector<uint8_t> EncodePng() const;

private:
    void Release();

    int W = 0;
    int H = 0;
    cairo_surface_t* SurfaceHandle = nullptr;
    cairo_t* Context = nullptr;
};

} // namespace tw::art
