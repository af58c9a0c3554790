/*
 * Owns the device made from a graphics system and runs frames on it. Initialize makes the device,
 * trying once more as software when hardware fails, then resets blending and dithering and calls
 * each registered client's DeviceInit. Uninitialize calls DeviceRelease on the clients before
 * dropping the device. Inside a frame, DrawVertices tints and transforms vertices and keeps a
 * copy, and DrawTriangleFan draws from that copy. A screenshot asked for with TakeScreenshot is
 * written at the next EndFrame, and rectangles, pixels and clears are all done as device clears of
 * rectangles.
 */
#include "engine/graphics/VantaScreen.h"

#include "engine/graphics/FatalError.h"
#include "engine/graphics/PngCodec.h"
#include "engine/graphics/Screenshot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw {

namespace {

// Full-screen sizes a display is sure to offer; any other falls back to 800 x 600.
bool IsStandardSize(int32_t width, int32_t height) {
    static constexpr int32_t sizes[][2] = {{800, 600}, {640, 400}, {640, 480},  {1024, 768},
                                           {320, 200}, {320, 240}, {1280, 1024}};
    return std::any_of(std::begin(sizes), std::end(sizes),
                       [&](const int32_t(&s)[2]) { return s[0] == width && s[1] == height; });
}

// Packs the bytes as 0xAARRGGBB, e.g. (255, 1, 2, 3) gives 0xFF010203.
uint32_t Argb(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
    return (uint32_t{alpha} << 24) | (uint32_t{red} << 16) | (uint32_t{green} << 8) | blue;
}

// Each byte of the vertex colour times the matching byte of the screen colour, shifted down
// by 8 bits: full white stays 254 at most.
uint32_t ModulateByScreen(uint32_t vertex, uint32_t screen) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // A product of two bytes is at most 65025, and after the shift it is at most 254, so no
        // channel spills into the next one. For example, 128 against a screen channel of 255 gives
        // 127.
        out |= ((((vertex >> shift) & 0xFF) * ((screen >> shift) & 0xFF)) >> 8) << shift;
    }
    return out;
}

} // namespace

TVantaScreen::TVantaScreen(IRenderSystem* system) : system_(system) {
    // This text is the reason reported when no system is given; otherwise it goes to Open, and
    // FailStartup gets whatever it holds after that call.
    std::string whyNot = "no graphics system was given";
    if (!system_ || !system_->Open(whyNot)) FailStartup(whyNot);
}

TVantaScreen::~TVantaScreen() {
    if (system_) system_->ShowCursor(true);
    Uninitialize();
    if (OnDestroy) OnDestroy();
    // Iterates over a copy of the list, so a client may call RemoveClient from its handler without
    // upsetting the loop. Clients hear of the destruction only after the device is gone and
    // OnDestroy has run.
    for (IScreenClient* client : std::vector<IScreenClient*>(clients_))
        client->ScreenDestroyed();
}

void TVantaScreen::SetChannel(uint8_t& channel, uint8_t value) {
    channel = value;
    // Rebuilds the packed colour from all four channel fields, so color_ stays in step with them.
    // SetColor does the reverse split.
    color_ = Argb(Alpha, Red, Green, Blue);
}

void TVantaScreen::SetRed(uint8_t value) {
    SetChannel(Red, value);
}
void TVantaScreen::SetGreen(uint8_t value) {
    SetChannel(Green, value);
}
void TVantaScreen::SetBlue(uint8_t value) {
    SetChannel(Blue, value);
}
void TVantaScreen::SetAlpha(uint8_t value) {
    SetChannel(Alpha, value);
}

void TVantaScreen::SetColor(uint32_t argb) {
    color_ = argb;
    Alpha = static_cast<uint8_t>(argb >> 24);
    Red = static_cast<uint8_t>(argb >> 16);
    Green = static_cast<uint8_t>(argb >> 8);
    Blue = static_cast<uint8_t>(argb);
}

void TVantaScreen::Setbpp(int32_t value) {
    // Any value but 32 becomes 16; for example, 24 gives 16.
    bpp = value == 32 ? 32 : 16;
}

void TVantaScreen::SetFrequency(uint32_t value) {
    static constexpr uint32_t rates[] = {56,  60,  70,  72,  75,  85,  90,  100,
                                         120, 140, 144, 150, 160, 170, 200, 240};
    // A rate outside the list is stored as 0.
    Frequency = std::find(std::begin(rates), std::end(rates), value) != std::end(rates) ? value : 0;
}

int32_t TVantaScreen::BackBufferWidth() const {
    return device_ ? device_->Width() : 0;
}

int32_t TVantaScreen::BackBufferHeight() const {
    return device_ ? device_->Height() : 0;
}

TDisplayMode TVantaScreen::DisplayMode() const {
    TDisplayMode mode;
    mode.Width = Width;
    mode.Height = Height;
    // Only full screen is limited to the listed sizes: a full-screen 1920 x 1080 asks for 800 x
    // 600, while a window keeps any size.
    if (FullScreen && !IsStandardSize(Width, Height)) {
        mode.Width = 800;
        mode.Height = 600;
    }
    mode.FullScreen = FullScreen;
    mode.VSync = VSYNC;
    return mode;
}

void TVantaScreen::Initialize() {
    // Dropping the old device first lets clients release its textures before a new device exists.
    Uninitialize();
    std::string whyNot;
    device_ = system_->CreateDevice(DisplayMode(), whyNot);
    // The switch to software stays in RenderMode, so later Initialize calls go straight to the
    // software device. The reason kept is the one from the last try.
    if (!device_ && RenderMode == rmHardware) {
        RenderMode = rmSoftware; // one more try, as the software device
        device_ = system_->CreateDevice(DisplayMode(), whyNot);
    }
    if (!device_) {
        system_->ShowCursor(true);
        FailStartup(whyNot);
    }
    // ready_ is set before the clients' DeviceInit and OnInit run, so BeginFrame works from inside
    // them.
    ready_ = true;
    ApplyInitialStates();
    device_->SetTexture(nullptr);
    for (IScreenClient* client : std::vector<IScreenClient*>(clients_))
        client->DeviceInit();
    if (OnInit) OnInit();
    system_->ShowCursor(ShowMouseCursor);
}

void TVantaScreen::ApplyInitialStates() {
    // The mode is written directly rather than through SetBlendMode, which would skip the device
    // call when blendMode_ already equals 0 and leave a new device without these factors. Because
    // of this reset, a blend mode or dither setting chosen while no device exists is lost at
    // Initialize.
    blendMode_ = 0;
    TBlendFactor source;
    TBlendFactor dest;
    BlendFactorsOf(0, source, dest);
    device_->SetBlendFactors(source, dest);
    dither_ = false;
    device_->SetDither(false);
}

void TVantaScreen::Uninitialize() {
    const bool hadDevice = device_ != nullptr;
    // These flags are cleared even when there is no device, so a frame never continues across a
    // failed or repeated initialisation.
    ready_ = false;
    inScene_ = false;
    if (!hadDevice) return;
    for (IScreenClient* client : std::vector<IScreenClient*>(clients_))
        client->DeviceRelease();
    if (OnUnInit) OnUnInit();
    device_.reset();
}

void TVantaScreen::BeginFrame() {
    // This device is never lost: a frame simply begins.
    if (!ready_ || inScene_) return;
    device_->BeginScene();
    inScene_ = true;
}

void TVantaScreen::EndFrame() {
    if (!inScene_) return;
    inScene_ = false;
    device_->EndScene();
    // The capture comes after EndScene and before Present, so it holds the frame just drawn.
    // Clearing the name afterwards saves one file per request.
    if (!screenshotFile_.empty()) SaveScreenshot();
    device_->Present();
}

void TVantaScreen::TakeScreenshot(const std::string& fileName) {
    screenshotFile_ = fileName;
}

void TVantaScreen::SaveScreenshot() {
    SavePng(screenshotFile_, CaptureFrame(*device_), false);
    screenshotFile_.clear();
}

void TVantaScreen::Clear(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
    // Covers the whole back buffer; without a device nothing happens.
    if (device_) device_->Clear({0, 0, device_->Width(), device_->Height()}, Argb(alpha, red, green, blue));
}

void TVantaScreen::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool filled, int32_t border,
                             uint8_t red, uint8_t green, uint8_t blue) {
    if (!device_) return;
    const uint32_t colour = Argb(255, red, green, blue);
    // Exclusive edges of the given rectangle.
    const int32_t right = x2 + 1;
    const int32_t bottom = y2 + 1;
    if (filled) device_->Clear({x1, y1, right, bottom}, colour);
    if (border == 0) return;
    const int32_t t = std::abs(border);
    // The frame's outer and inner edges.
    int32_t outL = x1, outT = y1, outR = right, outB = bottom;
    // A positive border draws the frame outside the rectangle and a negative one draws it inside.
    // With x1 = y1 = 10, x2 = y2 = 19 and border 2, the outer edges are 8 and 22 and the inner
    // ones 10 and 20, giving a top strip of {8, 8, 22, 10}. With border -2, the outer edges are 10
    // and 20 and the inner ones 12 and 18.
    if (border > 0) {
        outL -= t;
        outT -= t;
        outR += t;
        outB += t;
    }
    // A frame thicker than half the rectangle fills it and stops at its outer edge.
    const int32_t inL = std::min(outL + t, outR), inT = std::min(outT + t, outB);
    const int32_t inR = std::max(outR - t, inL), inB = std::max(outB - t, inT);
    device_->Clear({outL, outT, outR, inT}, colour); // top
    device_->Clear({outL, inT, inL, inB}, colour);   // left
    device_->Clear({outL, inB, outR, outB}, colour); // bottom
    device_->Clear({inR, inT, outR, inB}, colour);   // right
}

void TVantaScreen::PutPixel(int32_t x, int32_t y, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
    // A one-pixel clear, so the alpha is written as given rather than blended.
    if (device_) device_->Clear({x, y, x + 1, y + 1}, Argb(alpha, red, green, blue));
}

void TVantaScreen::BlendFactorsOf(int32_t mode, TBlendFactor& source, TBlendFactor& dest) {
    using F = TBlendFactor;
    static constexpr F table[14][2] = {
        {F::SrcAlpha, F::InvSrcAlpha},      // 0: ordinary alpha blending
        {F::One, F::One},                   // 1: additive
        {F::SrcAlpha, F::One},              // 2
        {F::SrcColor, F::InvSrcColor},      // 3
        {F::SrcColor, F::One},              // 4
        {F::Zero, F::SrcColor},             // 5
        {F::Zero, F::SrcAlpha},             // 6
        {F::Zero, F::InvSrcColor},          // 7
        {F::Zero, F::InvSrcAlpha},          // 8: darkening (shadows)
        {F::InvDestColor, F::Zero},         // 9
        {F::SrcColor, F::SrcColor},         // 10
        {F::DestColor, F::DestColor},       // 11
        {F::InvSrcColor, F::InvSrcColor},   // 12
        {F::InvDestColor, F::InvDestColor}, // 13
    };
    // Any mode outside 0 to 13, such as 20, gets mode 0's factors. SetBlendMode still stores the
    // 20 itself.
    const bool known = mode >= 0 && mode <= 13;
    source = known ? table[mode][0] : F::SrcAlpha;
    dest = known ? table[mode][1] : F::InvSrcAlpha;
}

void TVantaScreen::SetBlendMode(int32_t mode) {
    // Asking again for the current mode makes no device call. Without a device, the mode is only
    // remembered.
    if (mode == -1 || mode == blendMode_) return;
    if (device_) {
        TBlendFactor source;
        TBlendFactor dest;
        BlendFactorsOf(mode, source, dest);
        device_->SetBlendFactors(source, dest);
    }
    blendMode_ = mode;
}

void TVantaScreen::SetDither(bool on) {
    dither_ = on;
    if (device_) device_->SetDither(on);
}

void TVantaScreen::SetTexture(IRenderTexture* texture) {
    if (device_) device_->SetTexture(texture);
}

void TVantaScreen::DrawVertices(TVertex* vertices, int32_t count) {
    // On null or empty input, loaded_ keeps the vertices of the previous call.
    if (!vertices || count <= 0) return;
    // The caller's array is changed in place, so vertices handed over twice are tinted and
    // transformed twice. Even the identity case still gets the colour tint.
    const bool identity = Rotation == 0 && ScaleX == 1 && ScaleY == 1 && CenterX == 0 && CenterY == 0 &&
                          OffsetX == 0 && OffsetY == 0;
    const float angle = Rotation * std::numbers::pi_v<float> / 180.0f;
    const double cosA = std::cos(static_cast<double>(angle));
    const double sinA = std::sin(static_cast<double>(angle));
    for (int32_t i = 0; i < count; ++i) {
        TVertex& v = vertices[i];
        v.Diffuse = ModulateByScreen(v.Diffuse, color_);
        if (identity) continue;
        // In double precision, so an unrotated, unscaled transform gives back exactly its input.
        const double dx = static_cast<double>(v.X) - CenterX;
        const double dy = static_cast<double>(v.Y) - CenterY;
        // The offset is added after the turn and scale about the centre, so it is neither scaled
        // nor rotated.
        v.X = static_cast<float>(OffsetX + CenterX + ScaleX * cosA * dx - ScaleY * sinA * dy);
        v.Y = static_cast<float>(OffsetY + CenterY + ScaleX * sinA * dx + ScaleY * cosA * dy);
    }
    // DrawTriangleFan reads only this copy, which replaces the previous one.
    loaded_.assign(vertices, vertices + count);
}

void TVantaScreen::DrawTriangleFan(int32_t start, int32_t primitives) {
    if (!device_ || start < 0 || primitives < 1) return;
    // A fan of n triangles needs n + 2 vertices; for example, start 0 with 2 triangles needs 4.
    // The sum is done in 64 bits so that a large start cannot overflow, and a fan reaching past
    // the loaded vertices is dropped.
    const int64_t needed = int64_t{start} + primitives + 2;
    if (needed > static_cast<int64_t>(loaded_.size())) return;
    device_->DrawFan(&loaded_[start], primitives + 2);
}

void TVantaScreen::AddClient(IScreenClient* client) {
    // Null and clients already registered are ignored, so each client gets at most one call per
    // event.
    if (client && std::find(clients_.begin(), clients_.end(), client) == clients_.end())
        clients_.push_back(client);
}

void TVantaScreen::RemoveClient(IScreenClient* client) {
    // Removing a client that is not registered does nothing.
    clients_.erase(std::remove(clients_.begin(), clients_.end(), client), clients_.end());
}

} // namespace tw
