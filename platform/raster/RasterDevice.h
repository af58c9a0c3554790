#pragma once
// The software rasterizer: draws into an in-memory 32-bit ARGB back buffer and, when it has a
// presenter, hands each finished frame to it. Without one it is the headless device.

#include "platform/FrameRecording.h"
#include "platform/RenderDevice.h"
#include "platform/raster/BlendKernels.h"
#include "platform/raster/SpanSampler.h"
#include "platform/raster/SpanShader.h"

#include <memory>
#include <optional>
#include <vector>

namespace tw {

class TRasterDevice final : public IRenderDevice {
public:
    TRasterDevice(int32_t width, int32_t height, IFramePresenter* presenter = nullptr);

    int32_t Width() const override { return width_; }
    int32_t Height() const override { return height_; }
    void BeginScene() override {}
    void EndScene() override {}
    void Present() override;
    void Clear(const TDeviceRect& rect, uint32_t argb) override;
    void SetBlendFactors(TBlendFactor source, TBlendFactor dest) override;
    void SetDither(bool on) override { dither_ = on; } // no effect on a 32-bit target
    void SetTexture(IRenderTexture* texture) override;
    void DrawFan(const TVertex* vertices, int32_t count) override;
    std::unique_ptr<IRenderTexture> CreateTexture(const TPixelImage& image, std::optional<uint32_t> colourKey,
                                                  std::string& whyNot) override;
    TLockedBits Frame() const override;

    uint32_t PixelAt(int32_t x, int32_t y) const { return frame_[static_cast<size_t>(y) * width_ + x]; }
    const std::vector<uint32_t>& Pixels() const { return frame_; }
    bool Dither() const { return dither_; }
    // Pixels written since the device was made, by clears and by drawing.
    uint64_t ShadedPixels() const { return shadedPixels_; }

    // Draws every pixel of every triangle on its own through the plain path, the reference
    // the specialised paths are tested against.
    void SetPlainShading(bool on) { plainShading_ = on; }

    // Records every command from now on (starting with the current blend factors and texture)
    // until TakeRecording hands the recording over. Textures are named by `namer`.
    void StartRecording(TTextureNamer namer);
    std::optional<TFrameRecording> TakeRecording();

private:
    void DrawTriangle(const TVertex& a, const TVertex& b, const TVertex& c,
                      const raster::TSnappedPoint (&p)[3]);
    bool DrawRectangle(const TVertex* vertices, const raster::TSnappedPoint (&p)[4]);
    void ShadeSpan(const raster::TShadingPlanes& planes, int32_t y, int32_t first, int32_t last);
    int32_t TextureWidth() const;
    int32_t TextureHeight() const;

    int32_t width_;
    int32_t height_;
    IFramePresenter* presenter_;
    IRenderTexture* texture_ = nullptr; // as set, for the recorder
    std::unique_ptr<TFrameRecorder> recorder_;
    std::vector<uint32_t> frame_;
    raster::TShadeState state_;
    raster::TSpanSampler sampler_;
    raster::TBlendSpan blendSpan_;
    bool dither_ = false;
    bool plainShading_ = false;
    uint64_t shadedPixels_ = 0;
};

// The headless graphics system: always opens, and makes devices without a window.
class TRasterRenderSystem final : public IRenderSystem {
public:
    bool Open(std::string&) override { return true; }
    std::unique_ptr<IRenderDevice> CreateDevice(const TDisplayMode& mode, std::string& whyNot) override;
    void ShowCursor(bool) override {}
};

} // namespace tw
