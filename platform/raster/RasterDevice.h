#pragma once
// The software rasterizer: draws into an in-memory 32-bit ARGB back buffer and, when it has a
// presenter, hands each finished frame to it. Without one it is the headless device.
//
// Outside a scene every command is drawn at once. With more than one band, the commands of a
// scene are kept until it ends (or until anything asks for the frame's pixels) and are then
// drawn in horizontal bands, the top one on the calling thread and each other one on a thread
// of its own. The pixels are the same either way.

#include "platform/FrameRecording.h"
#include "platform/RenderDevice.h"
#include "platform/raster/BandRasterizer.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tw {

class TRasterTexture;

class TRasterDevice final : public IRenderDevice {
public:
    TRasterDevice(int32_t width, int32_t height, IFramePresenter* presenter = nullptr);
    ~TRasterDevice() override;

    int32_t Width() const override { return width_; }
    int32_t Height() const override { return height_; }
    void BeginScene() override;
    void EndScene() override;
    void Present() override;
    void Clear(const TDeviceRect& rect, uint32_t argb) override;
    void SetBlendFactors(TBlendFactor source, TBlendFactor dest) override;
    void SetDither(bool on) override { dither_ = on; } // no effect on a 32-bit target
    void SetTexture(IRenderTexture* texture) override;
    void DrawFan(const TVertex* vertices, int32_t count) override;
    std::unique_ptr<IRenderTexture> CreateTexture(const TPixelImage& image, std::optional<uint32_t> colourKey,
                                                  std::string& whyNot) override;
    TLockedBits Frame() const override;

    uint32_t PixelAt(int32_t x, int32_t y) const { return Pixels()[static_cast<size_t>(y) * width_ + x]; }
    const std::vector<uint32_t>& Pixels() const;
    bool Dither() const { return dither_; }
    // Pixels written since the device was made, by clears and by drawing.
    uint64_t ShadedPixels() const;

    // Draws every pixel of every triangle on its own through the plain path, the reference
    // the specialised paths are tested against.
    void SetPlainShading(bool on);
    // How many horizontal bands a scene is drawn in (1 to 8); 1 draws every command at once.
    void SetBands(int32_t bands);
    int32_t Bands() const;
    // The bands a device is made with: TARNWING_RASTER_BANDS when set, else 1. A second thread
    // pays only where a second core is idle; on a busy machine waiting for it costs more than
    // drawing the frame alone.
    static int32_t DefaultBands();

    void StartRecording(TTextureNamer namer) override;
    bool TakeRecording(TFrameRecording& out) override;

private:
    class TBandWorkers;

    // Draws the kept commands, if any.
    void Flush() const;
    bool Deferring() const;

    int32_t width_;
    int32_t height_;
    IFramePresenter* presenter_;
    mutable std::vector<uint32_t> frame_;
    TBlendFactor source_ = TBlendFactor::SrcAlpha;
    TBlendFactor dest_ = TBlendFactor::InvSrcAlpha;
    const TRasterTexture* texture_ = nullptr;
    IRenderTexture* textureAsSet_ = nullptr; // for the recorder
    bool dither_ = false;
    bool plainShading_ = false;
    bool inScene_ = false;
    uint64_t shadedBefore_ = 0; // by bands given up
    std::unique_ptr<TFrameRecorder> recorder_;
    std::unique_ptr<TBandWorkers> workers_; // never none
    // Draws the kept commands before a texture they may use goes, and forgets the texture.
    void TextureGoes(const TRasterTexture& texture);
    std::shared_ptr<std::function<void(const TRasterTexture&)>> textureGoes_;
};

// The headless graphics system: always opens, and makes devices without a window.
class TRasterRenderSystem final : public IRenderSystem {
public:
    bool Open(std::string&) override { return true; }
    std::unique_ptr<IRenderDevice> CreateDevice(const TDisplayMode& mode, std::string& whyNot) override;
    void ShowCursor(bool) override {}
};

} // namespace tw
