/*
 * A gated device forwards every call unchanged to the device it wraps, except Present, which it
 * passes on only while its gate is open. It holds a reference to the gate that created it, so
 * SetOpen affects the next Present of every device that gate has made.
 */
#include "game/replay/PresentGate.h"

namespace tw {

namespace {

class TGatedDevice final : public IRenderDevice {
public:
    // The gate is held by reference and must outlive the device.
    TGatedDevice(std::unique_ptr<IRenderDevice> device, const TPresentGate& gate)
        : device_(std::move(device)), gate_(gate) {}

    int32_t Width() const override { return device_->Width(); }
    int32_t Height() const override { return device_->Height(); }
    void BeginScene() override { device_->BeginScene(); }
    void EndScene() override { device_->EndScene(); }
    void Present() override {
        // Checked at each Present, so opening or closing the gate takes effect on the very next
        // frame.
        if (gate_.IsOpen()) device_->Present();
    }
    void Clear(const TDeviceRect& rect, uint32_t argb) override { device_->Clear(rect, argb); }
    void SetBlendFactors(TBlendFactor source, TBlendFactor dest) override {
        device_->SetBlendFactors(source, dest);
    }
    void SetDither(bool on) override { device_->SetDither(on); }
    void SetTexture(IRenderTexture* texture) override { device_->SetTexture(texture); }
    void DrawFan(const TVertex* vertices, int32_t count) override { device_->DrawFan(vertices, count); }
    std::unique_ptr<IRenderTexture> CreateTexture(const TPixelImage& image, std::optional<uint32_t> colourKey,
                                                  std::string& whyNot) override {
        return device_->CreateTexture(image, colourKey, whyNot);
    }
    // Read-back still sees frames drawn behind a closed gate.
    TLockedBits Frame() const override { return device_->Frame(); }
    void StartRecording(TTextureNamer namer) override { device_->StartRecording(std::move(namer)); }
    bool TakeRecording(TFrameRecording& recording) override { return device_->TakeRecording(recording); }

private:
    std::unique_ptr<IRenderDevice> device_;
    const TPresentGate& gate_;
};

} // namespace

std::unique_ptr<IRenderDevice> TPresentGate::CreateDevice(const TDisplayMode& mode, std::string& whyNot) {
    std::unique_ptr<IRenderDevice> device = system_.CreateDevice(mode, whyNot);
    // On failure the inner system's whyNot is returned as it left it.
    if (!device) return nullptr;
    return std::make_unique<TGatedDevice>(std::move(device), *this);
}

} // namespace tw
