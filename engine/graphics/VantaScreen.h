#pragma once
// The screen component: owns the graphics device of the game window, brackets every frame
// between BeginFrame and EndFrame, and offers the primitives everything else draws with
// (blend modes, coloured textured quads, rectangle clears, single pixels).

#include "platform/RenderDevice.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tw {

enum TPoolType { plManaged, plDefault };
enum TRenderMode { rmHardware, rmReference, rmSoftware };

// Opaque colours the game draws with.
constexpr uint32_t ColorRed = 0xFFFF0000;
constexpr uint32_t ColorGreen = 0xFF00FF00;
constexpr uint32_t ColorBlue = 0xFF0000FF;
constexpr uint32_t ColorBlack = 0xFF000000;
constexpr uint32_t ColorWhite = 0xFFFFFFFF;

// A component that keeps resources on the screen's device (image lists, fonts, input). The
// screen tells it when the device has been made and before the device goes away.
class IScreenClient {
public:
    virtual ~IScreenClient() = default;
    virtual void DeviceInit() = 0;    // the device is ready: make the resources
    virtual void DeviceRelease() = 0; // the device goes: let go of it
    virtual void ScreenDestroyed() = 0;
};

class TVantaScreen {
public:
    // Opens the graphics system; if it cannot be opened the program stops with the reason.
    explicit TVantaScreen(IRenderSystem* system);
    ~TVantaScreen();
    TVantaScreen(const TVantaScreen&) = delete;
    TVantaScreen& operator=(const TVantaScreen&) = delete;

    // Published properties.
    TPoolType Pool = plManaged;
    float ScaleX = 1.0f;
    float ScaleY = 1.0f;
    int32_t CenterX = 0;
    int32_t CenterY = 0;
    int32_t OffsetX = 0;
    int32_t OffsetY = 0;
    float Rotation = 0;
    uint8_t Red = 255;
    uint8_t Green = 255;
    uint8_t Blue = 255;
    uint8_t Alpha = 255;
    bool ShowMouseCursor = true;
    TRenderMode RenderMode = rmHardware;
    int32_t Width = 800;
    int32_t Height = 600;
    int32_t bpp = 16;
    bool ZBuffer = true;
    bool FullScreen = false;
    uint32_t Frequency = 0;
    bool VSYNC = false;
    bool BackBufferAccess = false;
    int32_t BBCount = 0;
    std::function<void()> OnDestroy;
    std::function<void()> OnInit;
    std::function<void()> OnUnInit;

    void SetRed(uint8_t value);
    void SetGreen(uint8_t value);
    void SetBlue(uint8_t value);
    void SetAlpha(uint8_t value);
    // The screen colour as one ARGB value; it modulates every vertex drawn.
    void SetColor(uint32_t argb);
    uint32_t Color() const { return color_; }
    // Keeps 32; every other depth becomes 16.
    void Setbpp(int32_t value);
    // Keeps the refresh rates a display offers; anything else becomes 0, the default.
    void SetFrequency(uint32_t value);

    IRenderDevice* Device() const { return device_.get(); }
    bool DeviceReady() const { return ready_; }
    bool InScene() const { return inScene_; }
    // The size the back buffer was made with.
    int32_t BackBufferWidth() const;
    int32_t BackBufferHeight() const;

    // Creates the device; stops the program with the reason if it cannot.
    void Initialize();
    void Uninitialize();
    void BeginFrame();
    void EndFrame();

    void Clear(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha);
    // X2 and Y2 are inclusive. Border > 0 frames the rectangle from outside, < 0 from inside.
    void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool filled, int32_t border, uint8_t red,
                   uint8_t green, uint8_t blue);
    void PutPixel(int32_t x, int32_t y, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha);
    // 0 to 13 (see BlendFactorsOf); -1 or the current mode does nothing.
    void SetBlendMode(int32_t mode);
    int32_t BlendMode() const { return blendMode_; }
    void SetDither(bool on);
    bool Dither() const { return dither_; }
    void SetTexture(IRenderTexture* texture);

    // Applies the screen colour and the screen transform to the vertices in place and loads
    // them for drawing.
    void DrawVertices(TVertex* vertices, int32_t count);
    // Draws `primitives` triangles as a fan from the loaded vertices, starting at `start`.
    void DrawTriangleFan(int32_t start, int32_t primitives);

    // Saves the next finished frame as a PNG file.
    void TakeScreenshot(const std::string& fileName);

    void AddClient(IScreenClient* client);
    void RemoveClient(IScreenClient* client);

    // The source and destination factors of a blend mode.
    static void BlendFactorsOf(int32_t mode, TBlendFactor& source, TBlendFactor& dest);

private:
    void SetChannel(uint8_t& channel, uint8_t value);
    void ApplyInitialStates();
    void SaveScreenshot();
    TDisplayMode DisplayMode() const;

    IRenderSystem* system_;
    std::unique_ptr<IRenderDevice> device_;
    std::vector<IScreenClient*> clients_;
    std::vector<TVertex> loaded_;
    uint32_t color_ = 0xFFFFFFFF;
    int32_t blendMode_ = 0;
    bool dither_ = false;
    bool ready_ = false;
    bool inScene_ = false;
    std::string screenshotFile_;
};

} // namespace tw
