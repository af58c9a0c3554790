/*
 * Builds the headless scenery world and the frame helpers that drive it. A recording render system
 * gives the screen devices that draw through the software rasterizer and report every four-corner
 * fan with its bound texture. The constructor turns each report into a TDrawnQuad named after the
 * image-list item that owns that texture, and appends it to Drawn. It also fills the image list
 * from the table below with flat-coloured pictures and seeds the game's random generator. Frame
 * and StillFrame empty Drawn before drawing, and Pixel reads back the device's last rendered
 * frame.
 */
#include "tests/game/scenery/ScenaryTestWorld.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace tw::test {

namespace {
// Name and pixel size of one picture the world creates; the name is also what Count and First look
// quads up by.
struct TPictureSpec {
    const char* Name;
    int32_t Width, Height;
};

// The real sizes of the scenery's pictures, but for "Sand.png", which is not a power of two
// wide or high so that its texture is larger than the picture.
const TPictureSpec Pictures[] = {
    {"Terrain.png", 1024, 128},      {"Terrain_Water.png", 1024, 128},
    {"Water.png", 1024, 128},        {"Water_Sand.png", 1024, 128},
    {"Sand.png", 1000, 100},         {"Sand_Water.png", 1024, 128},
    {"Luna.png", 1024, 128},         {"Void_Luna.png", 1024, 128},
    {"Luna_Void.png", 1024, 128},    {"Mountain1.png", 360, 110},
    {"Rock1.png", 48, 40},           {"Rock2.png", 40, 36},
    {"Rock3.png", 64, 48},           {"Rock4.png", 32, 28},
    {"Grass1.png", 48, 44},          {"Grass2.png", 56, 48},
    {"Rock5.png", 56, 44},           {"Dust.png", 48, 32},
    {"Grass.png", 640, 92},          {"SandMountain.png", 380, 70},
    {"Palm.png", 120, 220},          {"Pyramid.png", 320, 240},
    {"Esfinge.png", 300, 200},       {"Luna_Stone.png", 60, 50},
    {"Luna_Mountain.png", 160, 120}, {"Luna_Moutain2.png", 400, 240},
    {"Cloud1.png", 200, 100},        {"Cloud2.png", 150, 80},
    {"Cloud3.png", 250, 120},        {"Sun.png", 320, 320},
    {"SunSphere.png", 26, 26},       {"Star.png", 40, 40},
};
} // namespace

// Update runs before DrawForeground, both inside one BeginFrame/EndFrame pair, so the drawing
// reflects this frame's position and lag.
void DrawScenaryFrame(TVantaScreen& screen, TScenary& scenary, float worldX, float worldY, float lag) {
    screen.BeginFrame();
    scenary.Update(worldX, worldY, lag);
    scenary.DrawForeground(worldX, worldY);
    screen.EndFrame();
}

void DrawStillScenaryFrame(TVantaScreen& screen, TScenary& scenary, float worldX, float worldY, float lag) {
    // With the last position equal to this one, the move between the previous frame and this one
    // is zero when Update runs.
    scenary.LastWorldX = worldX;
    scenary.LastWorldY = worldY;
    DrawScenaryFrame(screen, scenary, worldX, worldY, lag);
}

void ClearForeground(TScenary& scenary) {
    // Rocks are removed, but the dust puffs stay in their list: each is only moved to x = 5000,
    // far past the right edge of the 640-wide screen.
    scenary.Rocks.clear();
    for (TScenaryDust& puff : scenary.DustPuffs)
        puff.X = 5000;
}

float TDrawnQuad::Top() const {
    // Smallest Y over all four corners, so corner order and any rotation of the quad do not
    // matter; Bottom takes the largest the same way.
    return std::min({Corners[0].Y, Corners[1].Y, Corners[2].Y, Corners[3].Y});
}

float TDrawnQuad::Bottom() const {
    return std::max({Corners[0].Y, Corners[1].Y, Corners[2].Y, Corners[3].Y});
}

// The raster device, logging each fan with the texture it was drawn with.
class TRecordingDevice final : public IRenderDevice {
public:
    // Each device keeps its own copy of the log callback, while the wrapped raster device does the
    // real drawing at the given size.
    TRecordingDevice(int32_t width, int32_t height, std::function<void(IRenderTexture*, const TVertex*)> log)
        : inner_(width, height), log_(std::move(log)) {}
    int32_t Width() const override { return inner_.Width(); }
    int32_t Height() const override { return inner_.Height(); }
    void BeginScene() override { inner_.BeginScene(); }
    void EndScene() override { inner_.EndScene(); }
    void Present() override { inner_.Present(); }
    void Clear(const TDeviceRect& rect, uint32_t argb) override { inner_.Clear(rect, argb); }
    void SetBlendFactors(TBlendFactor source, TBlendFactor dest) override {
        inner_.SetBlendFactors(source, dest);
    }
    void SetDither(bool on) override { inner_.SetDither(on); }
    // Remembered so DrawFan can report which texture a fan used; a null texture is passed on and
    // reported as well.
    void SetTexture(IRenderTexture* texture) override {
        texture_ = texture;
        inner_.SetTexture(texture);
    }
    void DrawFan(const TVertex* vertices, int32_t count) override {
        // Only fans of exactly four vertices are logged as quads; fans of any other size are still
        // drawn but never reach Drawn.
        if (count == 4) log_(texture_, vertices);
        inner_.DrawFan(vertices, count);
    }
    std::unique_ptr<IRenderTexture> CreateTexture(const TPixelImage& image, std::optional<uint32_t> colourKey,
                                                  std::string& whyNot) override {
        return inner_.CreateTexture(image, colourKey, whyNot);
    }
    TLockedBits Frame() const override { return inner_.Frame(); }

private:
    TRasterDevice inner_;
    IRenderTexture* texture_ = nullptr;
    std::function<void(IRenderTexture*, const TVertex*)> log_;
};

class TScenaryTestWorld::TRecordingSystem final : public IRenderSystem {
public:
    explicit TRecordingSystem(std::function<void(IRenderTexture*, const TVertex*)> log)
        : log_(std::move(log)) {}
    // Open always succeeds and leaves the error text untouched, so the screen can be set up
    // without a display.
    bool Open(std::string&) override { return true; }
    std::unique_ptr<IRenderDevice> CreateDevice(const TDisplayMode& mode, std::string&) override {
        return std::make_unique<TRecordingDevice>(mode.Width, mode.Height, log_);
    }
    void ShowCursor(bool) override {}

private:
    std::function<void(IRenderTexture*, const TVertex*)> log_;
};

TScenaryTestWorld::TScenaryTestWorld(uint32_t seed)
    : system_(std::make_unique<TRecordingSystem>([this](IRenderTexture* texture, const TVertex* corners) {
          TDrawnQuad quad;
          for (int32_t i = 0; i < Images.ImageList.Count(); ++i) {
              if (Images.ImageList.Items(i)->Texture() == texture)
                  quad.Image = Images.ImageList.Items(i)->Name;
          }
          std::copy(corners, corners + 4, quad.Corners);
          Drawn.push_back(quad);
      })),
      screen_(std::make_unique<TVantaScreen>(system_.get())) {
    screen_->Width = 640;
    screen_->Height = 480;
    screen_->Initialize();
    // The list is tied to the screen before any picture is added, and Init runs only once the
    // whole table is in.
    Images.SetVantaScreen(screen_.get());
    for (const TPictureSpec& spec : Pictures) {
        TImageListItem* item = Images.ImageList.Add();
        item->Name = spec.Name;
        // Each picture is one solid colour derived from its name, so ColorOf tells which picture a
        // pixel on screen came from.
        item->SetPicture(TPicture::FromPixels(TPixelImage(spec.Width, spec.Height, ColorOf(spec.Name))));
    }
    Images.Init();
    // A fixed seed makes the scenery's random choices repeat from run to run; the default seed is
    // 1.
    World.Random.Randomize(seed);
}

TScenaryTestWorld::~TScenaryTestWorld() {
    // The destructor body runs before any member is destroyed, and Images is destroyed after
    // screen_, so it is detached here rather than keeping a pointer to a screen already gone.
    Images.SetVantaScreen(nullptr);
}

std::unique_ptr<TScenary> TScenaryTestWorld::MakeScenary() {
    return std::make_unique<TScenary>(&Images);
}

void TScenaryTestWorld::Frame(TScenary& scenary, float worldX, float worldY, float lag) {
    Drawn.clear();
    DrawScenaryFrame(*screen_, scenary, worldX, worldY, lag);
}

void TScenaryTestWorld::StillFrame(TScenary& scenary, float worldX, float worldY, float lag) {
    Drawn.clear();
    DrawStillScenaryFrame(*screen_, scenary, worldX, worldY, lag);
}

// Matches by exact name; an empty name counts the untextured quads.
int32_t TScenaryTestWorld::Count(const std::string& image) const {
    return static_cast<int32_t>(std::count_if(Drawn.begin(), Drawn.end(),
                                              [&](const TDrawnQuad& quad) { return quad.Image == image; }));
}

const TDrawnQuad& TScenaryTestWorld::First(const std::string& image) const {
    // Returned when nothing matches, so the caller still gets a reference, to a default-built
    // quad, after the non-fatal failure is recorded.
    static const TDrawnQuad none{};
    const auto found =
        std::find_if(Drawn.begin(), Drawn.end(), [&](const TDrawnQuad& quad) { return quad.Image == image; });
    if (found == Drawn.end()) {
        ADD_FAILURE() << image << " was not drawn";
        return none;
    }
    return *found;
}

uint32_t TScenaryTestWorld::Pixel(int32_t x, int32_t y) const {
    // Pitch is the row length in bytes, so y moves by whole rows before x indexes 32-bit pixels.
    const TLockedBits frame = screen_->Device()->Frame();
    return reinterpret_cast<const uint32_t*>(frame.Bits + static_cast<size_t>(y) * frame.Pitch)[x];
}

bool TScenaryTestWorld::PixelNear(int32_t x, int32_t y, uint32_t colour) const {
    const uint32_t pixel = Pixel(x, y);
    // Shifts 0, 8 and 16 pick the three colour bytes, and alpha is ignored. Example: pixel
    // 0x00FE8040 against 0xFFFF8041 differs by 1, 0 and 1, so it counts as near.
    for (const int shift : {0, 8, 16}) {
        const int32_t difference =
            static_cast<int32_t>((pixel >> shift) & 0xFF) - static_cast<int32_t>((colour >> shift) & 0xFF);
        if (std::abs(difference) > 2) return false;
    }
    return true;
}

uint32_t TScenaryTestWorld::ThroughScreen(uint32_t argb) {
    uint32_t out = 0;
    for (const int shift : {0, 8, 16, 24})
        out |= (((argb >> shift) & 0xFF) * 255 >> 8) << shift;
    return out;
}

uint32_t TScenaryTestWorld::ColorOf(const std::string& image) {
    // A colour from the name, bright enough to tell apart from the sky and from black.
    uint32_t hash = 2166136261u;
    // Each byte of the name is xored into the hash, which is then multiplied modulo 2^32, so the
    // same name always gives the same colour.
    for (const char c : image)
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    // Alpha is forced to 0xFF and bit 0x40 is set in each colour byte, so every channel is at
    // least 64: low bits 0x001234 give 0xFF405274.
    return 0xFF000000u | (hash & 0x00FFFFFF) | 0x00404040u;
}

} // namespace tw::test
