#pragma once
// A graphics system in front of another whose devices show their frames only while the gate is
// open. Everything else (drawing, textures, reading the frame back) goes through unchanged, so
// frames drawn behind a closed gate are drawn exactly as shown ones; they only cost no wait
// for the display. A replay plays the run before the game it shows this way.

#include "platform/RenderDevice.h"

namespace tw {

class TPresentGate final : public IRenderSystem {
public:
    explicit TPresentGate(IRenderSystem& system) : system_(system) {}

    void SetOpen(bool open) { open_ = open; }
    bool IsOpen() const { return open_; }

    bool Open(std::string& whyNot) override { return system_.Open(whyNot); }
    std::unique_ptr<IRenderDevice> CreateDevice(const TDisplayMode& mode, std::string& whyNot) override;
    void ShowCursor(bool show) override { system_.ShowCursor(show); }

private:
    IRenderSystem& system_;
    bool open_ = true;
};

} // namespace tw
