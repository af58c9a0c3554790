#pragma once
// The graphics device the screen draws through: a 32-bit ARGB back buffer, pre-transformed
// coloured quads (triangle fans) with an optional texture, source and destination blend
// factors, rectangle clears and textures made from ARGB pixels. The engine sees only these
// interfaces; the software rasterizer implements them, with or without a window to show the
// frame in.

#include "platform/PixelImage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tw {

// One corner of a quad, already in screen pixels: x, y, z (unused, 0), rhw (1), the diffuse
// ARGB colour and the texture coordinates. 28 bytes, laid out as the game's vertex arrays are.
struct TVertex {
    float X = 0;
    float Y = 0;
    float Z = 0;
    float RHW = 1;
    uint32_t Diffuse = 0xFFFFFFFF;
    float U = 0;
    float V = 0;
};
static_assert(sizeof(TVertex) == 28);

// Weights of the source (the shaded texel) and of the destination (the frame pixel) when a
// pixel is blended: result = source x SourceFactor + destination x DestFactor, per channel,
// saturated at 255.
enum class TBlendFactor : uint8_t {
    Zero,
    One,
    SrcColor,
    InvSrcColor,
    SrcAlpha,
    InvSrcAlpha,
    DestColor,
    InvDestColor,
    DestAlpha,
    InvDestAlpha,
};

// Pixel format codes of textures and back buffers.
enum : uint32_t {
    FormatA8R8G8B8 = 21,
    FormatX8R8G8B8 = 22,
    FormatR5G6B5 = 23,
};

// Rectangle with exclusive right and bottom edges.
struct TDeviceRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
};

// Read-only view of locked texture or frame memory.
struct TLockedBits {
    int32_t Pitch = 0; // bytes from one row to the next
    const uint8_t* Bits = nullptr;
};

class IRenderTexture {
public:
    virtual ~IRenderTexture() = default;
    // Size and pixel format of the top level.
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    virtual uint32_t Format() const = 0;
    // Locks the top level for reading. Fails (false) while it is already locked.
    virtual bool LockReadOnly(TLockedBits& out) = 0;
    virtual void Unlock() = 0;
};

struct TFrameRecording; // platform/FrameRecording.h

// Names a texture in a frame recording; an empty name keeps the texture whole.
using TTextureNamer = std::function<std::string(const IRenderTexture& texture)>;

class IRenderDevice {
public:
    virtual ~IRenderDevice() = default;

    // Size of the back buffer.
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;

    virtual void BeginScene() = 0;
    virtual void EndScene() = 0;
    // Shows the finished frame (does nothing without a window).
    virtual void Present() = 0;

    // Fills the rectangle (clipped to the back buffer) with an ARGB colour.
    virtual void Clear(const TDeviceRect& rect, uint32_t argb) = 0;

    virtual void SetBlendFactors(TBlendFactor source, TBlendFactor dest) = 0;
    virtual void SetDither(bool on) = 0;
    // The texture that later fans sample; nullptr draws the diffuse colour alone.
    virtual void SetTexture(IRenderTexture* texture) = 0;
    // Draws the triangle fan of `count` vertices (count - 2 triangles around vertex 0).
    virtual void DrawFan(const TVertex* vertices, int32_t count) = 0;

    // A texture holding the picture in its top-left corner, padded with 0 texels to power-of-two
    // sides. Every pixel equal to colourKey (when given) becomes 0, transparent black. Returns
    // nullptr with a reason when the texture cannot be made.
    virtual std::unique_ptr<IRenderTexture>
    CreateTexture(const TPixelImage& image, std::optional<uint32_t> colourKey, std::string& whyNot) = 0;

    // The back buffer as it stands (32-bit ARGB pixels).
    virtual TLockedBits Frame() const = 0;

    // Frame recordings: from StartRecording on, every command (beginning with the blend factors
    // and the texture that are set) is also written down, until TakeRecording hands the
    // recording over. False when nothing was being recorded or the device cannot record.
    virtual void StartRecording(TTextureNamer) {}
    virtual bool TakeRecording(TFrameRecording&) { return false; }
};

// Shows finished frames in a window.
class IFramePresenter {
public:
    virtual ~IFramePresenter() = default;
    virtual void Present(const TLockedBits& frame, int32_t width, int32_t height) = 0;
};

// What the screen asks for when it creates its device.
struct TDisplayMode {
    int32_t Width = 640;
    int32_t Height = 480;
    bool FullScreen = false;
    bool VSync = false;
};

// The graphics system behind the screen: opened once, then asked for a device for the game
// window. Both steps report why they failed in plain words.
class IRenderSystem {
public:
    virtual ~IRenderSystem() = default;
    virtual bool Open(std::string& whyNot) = 0;
    virtual std::unique_ptr<IRenderDevice> CreateDevice(const TDisplayMode& mode, std::string& whyNot) = 0;
    virtual void ShowCursor(bool show) = 0;
};

} // namespace tw
