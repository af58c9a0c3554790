/*
 * Owns a cairo image surface and its context as a move-only pair, and releases both through
 * Release. It also gives direct access to pixels for clean-up passes and for PNG encoding. Every
 * raw read or write first flushes cairo so that pending drawing reaches memory, and every write
 * marks the surface dirty so later drawing sees the change.
 */
#include "tools/assetgen/art/paint/Canvas.h"

#include <stdexcept>
#include <utility>

namespace tw::art {

Canvas::Canvas(int width, int height) : W(width), H(height) {
    if (width < 1 || height < 1) throw std::invalid_argument("a picture needs at least one pixel");
    SurfaceHandle = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    Context = cairo_create(SurfaceHandle);
    // A constructor that throws never runs its destructor, so Release must free whatever was
    // created before the throw.
    if (cairo_status(Context) != CAIRO_STATUS_SUCCESS) {
        Release();
        throw std::runtime_error("cairo could not create a drawing surface");
    }
}

Canvas::~Canvas() {
    Release();
}

Canvas::Canvas(Canvas&& other) noexcept
    : W(other.W), H(other.H), SurfaceHandle(std::exchange(other.SurfaceHandle, nullptr)),
      Context(std::exchange(other.Context, nullptr)) {}

// The self-check stops Release from destroying the very handles that are about to be taken over.
Canvas& Canvas::operator=(Canvas&& other) noexcept {
    if (this != &other) {
        Release();
        W = other.W;
        H = other.H;
        SurfaceHandle = std::exchange(other.SurfaceHandle, nullptr);
        Context = std::exchange(other.Context, nullptr);
    }
    return *this;
}

void Canvas::Release() {
    if (Context) cairo_destroy(Context);
    if (SurfaceHandle) cairo_surface_destroy(SurfaceHandle);
    // Nulling both handles makes any later Release do nothing, including the one the destructor
    // runs after a move.
    Context = nullptr;
    SurfaceHandle = nullptr;
}

uint32_t Canvas::Pixel(int x, int y) const {
    cairo_surface_flush(SurfaceHandle);
    // Rows are stride bytes apart, which can be more than 4 * width, so the row start comes from
    // the stride and the pixel is then indexed as a 32-bit word.
    const auto* row =
        cairo_image_surface_get_data(SurfaceHandle) + y * cairo_image_surface_get_stride(SurfaceHandle);
    return reinterpret_cast<const uint32_t*>(row)[x];
}

void Canvas::SetPixel(int x, int y, uint32_t premultipliedArgb) {
    cairo_surface_flush(SurfaceHandle);
    auto* row =
        cairo_image_surface_get_data(SurfaceHandle) + y * cairo_image_surface_get_stride(SurfaceHandle);
    reinterpret_cast<uint32_t*>(row)[x] = premultipliedArgb;
    cairo_surface_mark_dirty(SurfaceHandle);
}

void Canvas::DropFaintAlpha(uint8_t threshold) {
    cairo_surface_flush(SurfaceHandle);
    unsigned char* data = cairo_image_surface_get_data(SurfaceHandle);
    const int stride = cairo_image_surface_get_stride(SurfaceHandle);
    for (int y = 0; y < H; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < W; ++x)
            if ((row[x] >> 24) < threshold) row[x] = 0;
    }
    cairo_surface_mark_dirty(SurfaceHandle);
}

void Canvas::ClearRing(int left, int top, int width, int height) {
    const int right = left + width - 1, bottom = top + height - 1;
    for (int x = left; x <= right; ++x) {
        SetPixel(x, top, 0);
        SetPixel(x, bottom, 0);
    }
    for (int y = top; y <= bottom; ++y) {
        SetPixel(left, y, 0);
        SetPixel(right, y, 0);
    }
}

namespace {
// Cairo hands over the encoded bytes in chunks, and appending each chunk builds the whole file in
// memory.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}
} // namespace

std::vector<uint8_t> Canvas::EncodePng() const {
    cairo_surface_flush(SurfaceHandle);
    std::vector<uint8_t> png;
    if (cairo_surface_write_to_png_stream(SurfaceHandle, AppendBytes, &png) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cairo could not encode a PNG");
    return png;
}

} // namespace tw::art
