/*
 * Exercises TVantaScreen over raster render systems. It covers the setters that check depth,
 * refresh rate and colour, and the full-screen size fallback. It covers the colour and position
 * transform that DrawVertices applies, and rectangle, clear, pixel and blend-mode drawing, read
 * back pixel by pixel. It also covers blend-mode caching, fatal start-up failures, frames with
 * screenshots and the order in which clients are told. Drawing tests go through THeadlessScreen,
 * whose Pixel reads the 640 x 480 frame as ARGB. TScriptedSystem fails opening or device creation
 * on demand, and every device it makes counts blend-factor changes into the system's BlendChanges.
 */
#include "GraphicsTestSupport.h"
#include "engine/graphics/PngCodec.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace tw {
namespace {

using test::TFatalCapture;
using test::THeadlessScreen;
using test::TProgramExit;

TEST(VantaScreen, SettersKeepOnlyValidDepthsAndRates) {
    TRasterRenderSystem system;
    TVantaScreen screen(&system);
    struct {
        int32_t bpp;
        int32_t stored;
    } depths[] = {{32, 32}, {16, 16}, {24, 16}, {8, 16}, {0, 16}};
    for (const auto& d : depths) {
        screen.Setbpp(d.bpp);
        EXPECT_EQ(screen.bpp, d.stored) << d.bpp;
    }
    struct {
        uint32_t rate;
        uint32_t stored;
    } rates[] = {{56, 56}, {60, 60}, {85, 85}, {240, 240}, {65, 0}, {0, 0}, {59, 0}, {1000, 0}};
    for (const auto& r : rates) {
        screen.SetFrequency(r.rate);
        EXPECT_EQ(screen.Frequency, r.stored) << r.rate;
    }
}

TEST(VantaScreen, ColourSettersKeepTheScreenColourInStep) {
    TRasterRenderSystem system;
    TVantaScreen screen(&system);
    // A new screen's colour is opaque white. Color packs alpha, red, green and blue from the high
    // byte to the low, as the 0x78123456 check shows.
    EXPECT_EQ(screen.Color(), 0xFFFFFFFFu);
    screen.SetRed(0x12);
    screen.SetGreen(0x34);
    screen.SetBlue(0x56);
    screen.SetAlpha(0x78);
    EXPECT_EQ(screen.Color(), 0x78123456u);
    // SetColor splits the packed value back into the separate channel fields.
    screen.SetColor(0x80FF0001);
    EXPECT_EQ(screen.Red, 0xFF);
    EXPECT_EQ(screen.Alpha, 0x80);
    EXPECT_EQ(screen.Blue, 0x01);
}

TEST(VantaScreen, FullScreenFallsBackToAStandardSize) {
    TRasterRenderSystem system;
    TVantaScreen screen(&system);
    // 700 x 500 is not a size full screen accepts, so only the windowed back buffer keeps it.
    screen.Width = 700;
    screen.Height = 500;
    screen.Initialize();
    EXPECT_EQ(screen.BackBufferWidth(), 700); // a window takes any size
    screen.FullScreen = true;
    screen.Initialize();
    EXPECT_EQ(screen.BackBufferWidth(), 800);
    EXPECT_EQ(screen.BackBufferHeight(), 600);
    screen.Width = 640;
    screen.Height = 480;
    screen.Initialize();
    EXPECT_EQ(screen.BackBufferWidth(), 640);
}

TEST(VantaScreen, WhiteVertexWithTheDefaultScreenColourBecomes254) {
    THeadlessScreen h;
    TVertex v[4];
    v[0].Diffuse = 0xFFFFFFFF;
    v[1].Diffuse = 0x80402010;
    h.Screen.DrawVertices(v, 2);
    // The expected values fit each channel times the screen channel, divided by 256 and truncated.
    // For example, 0xFF * 0xFF / 256 = 254 (0xFE) and 0x80 * 0xFF / 256 = 127 (0x7F), so even full
    // white loses one step.
    EXPECT_EQ(v[0].Diffuse, 0xFEFEFEFEu);
    EXPECT_EQ(v[1].Diffuse, 0x7F3F1F0Fu);
    // With a screen alpha of 0x80, the white vertex's alpha becomes 0xFF * 0x80 / 256 = 127
    // (0x7F), while its colour channels still drop to 254.
    h.Screen.SetColor(0x80FFFFFF);
    v[0].Diffuse = 0xFFFFFFFF;
    h.Screen.DrawVertices(v, 1);
    EXPECT_EQ(v[0].Diffuse, 0x7FFEFEFEu);
}

TEST(VantaScreen, ScreenTransformMovesScalesAndTurnsVertices) {
    THeadlessScreen h;
    TVertex v;
    v.X = 10.5f;
    v.Y = 20.25f;
    h.Screen.DrawVertices(&v, 1); // the defaults leave positions exactly as they are
    EXPECT_EQ(v.X, 10.5f);
    EXPECT_EQ(v.Y, 20.25f);

    // A position becomes offset plus centre plus scale times its distance from the centre. Here X
    // = 5 + 100 + 2 * (110 - 100) = 125 and Y = -3 + 100 + 3 * (90 - 100) = 67.
    h.Screen.OffsetX = 5;
    h.Screen.OffsetY = -3;
    h.Screen.CenterX = 100;
    h.Screen.CenterY = 100;
    h.Screen.ScaleX = 2;
    h.Screen.ScaleY = 3;
    v.X = 110;
    v.Y = 90;
    h.Screen.DrawVertices(&v, 1);
    EXPECT_FLOAT_EQ(v.X, 5 + 100 + 2 * 10);
    EXPECT_FLOAT_EQ(v.Y, -3 + 100 + 3 * -10);

    // Scale and offset are reset so that only the turn acts; (110, 100) lies 10 to the right of
    // the centre (100, 100).
    h.Screen.ScaleX = h.Screen.ScaleY = 1;
    h.Screen.OffsetX = h.Screen.OffsetY = 0;
    h.Screen.Rotation = 90; // clockwise on the screen: right of the centre becomes below it
    v.X = 110;
    v.Y = 100;
    h.Screen.DrawVertices(&v, 1);
    EXPECT_NEAR(v.X, 100, 1e-4);
    EXPECT_NEAR(v.Y, 110, 1e-4);
}

// Pixels of the 40 x 40 corner that are not black, as a bounding box (inclusive).
struct TBox {
    int32_t Left, Top, Right, Bottom;
    // Defaulted equality lets EXPECT_EQ compare whole boxes and print the failing case.
    bool operator==(const TBox&) const = default;
};

TBox PaintedBox(THeadlessScreen& h) {
    // The start values form an empty box: any painted pixel lowers Left and Top and raises Right
    // and Bottom. A box still at these values means nothing in the corner was painted.
    TBox box{1000, 1000, -1, -1};
    for (int32_t y = 0; y < 40; ++y) {
        for (int32_t x = 0; x < 40; ++x) {
            // 0xFF000000 is the opaque black that every drawing case clears to first.
            if (h.Pixel(x, y) == 0xFF000000) continue;
            box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x),
                   std::max(box.Bottom, y)};
        }
    }
    return box;
}

TEST(VantaScreen, RectangleFillsInclusiveCornersAndFramesByBorder) {
    // A positive border adds a frame outside the rectangle (10..20 grows to 8..22), a negative one
    // draws it inside, and filled paints the interior. Corners are inclusive, so 10..20 spans
    // eleven pixels each way.
    struct {
        bool filled;
        int32_t border;
        TBox painted;
        bool centreFilled;
    } cases[] = {
        {true, 2, {8, 8, 22, 22}, true},         {true, 0, {10, 10, 20, 20}, true},
        {false, 2, {8, 8, 22, 22}, false},       {false, -2, {10, 10, 20, 20}, false},
        {false, -20, {10, 10, 20, 20}, true}, // thicker than the rectangle: fills it, no more
        {false, 0, {1000, 1000, -1, -1}, false},
    };
    for (const auto& c : cases) {
        THeadlessScreen h;
        h.Screen.Clear(0, 0, 0, 255);
        // The arguments are the two corners, the fill flag, the border, then red, green and blue;
        // 255, 128, 0 reads back as 0xFFFF8000.
        h.Screen.Rectangle(10, 10, 20, 20, c.filled, c.border, 255, 128, 0);
        EXPECT_EQ(PaintedBox(h), c.painted) << c.filled << " " << c.border;
        EXPECT_EQ(h.Pixel(15, 15) != 0xFF000000, c.centreFilled) << c.filled << " " << c.border;
        if (c.border == -2) { // the frame lies inside: two pixels thick
            EXPECT_EQ(h.Pixel(11, 15), 0xFFFF8000u);
            EXPECT_EQ(h.Pixel(12, 15), 0xFF000000u);
        }
    }
}

TEST(VantaScreen, ClearAndPutPixelWriteExactColours) {
    THeadlessScreen h;
    // Clear takes red, green, blue and alpha and stores them as ARGB, so 1, 2, 3, 4 reads
    // 0x04010203 even at the last pixel.
    h.Screen.Clear(1, 2, 3, 4);
    EXPECT_EQ(h.Pixel(639, 479), 0x04010203u);
    // PutPixel takes x, y, then red, green, blue and alpha, so 40 (0x28) becomes the top byte of
    // 0x280A141E.
    h.Screen.PutPixel(5, 6, 10, 20, 30, 40);
    h.Screen.PutPixel(-1, 6, 10, 20, 30, 40); // off the screen: nothing
    // 640 and 480 are one past the last column and row, so this write is dropped as well.
    h.Screen.PutPixel(640, 480, 10, 20, 30, 40);
    EXPECT_EQ(h.Pixel(5, 6), 0x280A141Eu);
    // The neighbour keeps the clear colour, so PutPixel writes a single pixel.
    EXPECT_EQ(h.Pixel(4, 6), 0x04010203u);
}

// One untextured pixel of colour 0x80FF4000 drawn over 0x602080F0 in every blend mode.
TEST(VantaScreen, BlendModesCombineSourceAndDestination) {
    // Source and destination are the same on every pass, so each entry is the result for the mode
    // at its index; the last entry is checked with the number 99.
    const uint32_t expected[] = {
        0x6F8F5F78, 0xDFFFBFF0, 0x9F9F9FF0, 0x6FFD70F0, 0x9FFF90F0, 0x30202000, 0x30104078,
        0x300060F0, 0x30104078, 0x4FDE1F00, 0x6FFF3000, 0x542460E2, 0x70018FF0, 0x8BFA5F0E,
        0x6F8F5F78, // any other number: ordinary alpha blending
    };
    for (int32_t mode = 0; mode < 15; ++mode) {
        THeadlessScreen h;
        // The fifteenth pass uses 99, a number without a mode of its own, and BlendMode still
        // reports the number as set.
        const int32_t number = mode == 14 ? 99 : mode;
        h.Screen.SetBlendMode(number);
        EXPECT_EQ(h.Screen.BlendMode(), number);
        // PutPixel's order is red, green, blue, alpha, so this writes the destination 0x602080F0
        // named above.
        h.Screen.PutPixel(3, 3, 0x20, 0x80, 0xF0, 0x60);
        TVertex quad[4];
        // The quad spans 2.5 to 3.5 on both axes, so it covers pixel (3, 3) and none of its
        // neighbours.
        const float corners[4][2] = {{2.5f, 2.5f}, {3.5f, 2.5f}, {3.5f, 3.5f}, {2.5f, 3.5f}};
        for (int i = 0; i < 4; ++i) {
            quad[i].X = corners[i][0];
            quad[i].Y = corners[i][1];
            quad[i].Diffuse = 0x80FF4000;
        }
        // With no texture, the quad's diffuse colour is the source of the blend.
        h.Screen.SetTexture(nullptr);
        h.Screen.DrawVertices(quad, 4);
        h.Screen.DrawTriangleFan(0, 2);
        EXPECT_EQ(h.Pixel(3, 3), expected[mode]) << "mode " << number;
        EXPECT_EQ(h.Pixel(4, 3), 0xFF000000u) << "mode " << number; // nothing beyond the quad
    }
}

// A device that passes everything to a raster device and counts blend-factor changes.
class TCountingDevice final : public IRenderDevice {
public:
    // blendChanges is held by reference, so whoever owns the counter must outlive the device.
    TCountingDevice(int32_t width, int32_t height, int& blendChanges)
        : inner_(width, height), blendChanges_(blendChanges) {}
    int32_t Width() const override { return inner_.Width(); }
    int32_t Height() const override { return inner_.Height(); }
    // Scene and presentation calls are not passed on to the raster device.
    void BeginScene() override {}
    void EndScene() override {}
    void Present() override {}
    void Clear(const TDeviceRect& rect, uint32_t argb) override { inner_.Clear(rect, argb); }
    void SetBlendFactors(TBlendFactor source, TBlendFactor dest) override {
        ++blendChanges_;
        inner_.SetBlendFactors(source, dest);
    }
    void SetDither(bool on) override { inner_.SetDither(on); }
    void SetTexture(IRenderTexture* texture) override { inner_.SetTexture(texture); }
    void DrawFan(const TVertex* vertices, int32_t count) override { inner_.DrawFan(vertices, count); }
    std::unique_ptr<IRenderTexture> CreateTexture(const TPixelImage& image, std::optional<uint32_t> key,
                                                  std::string& whyNot) override {
        return inner_.CreateTexture(image, key, whyNot);
    }
    TLockedBits Frame() const override { return inner_.Frame(); }

private:
    TRasterDevice inner_;
    int& blendChanges_;
};

// Render system double. Open fails when OpenFails is set, and CreateDevice refuses while
// DevicesFailing is above zero, counting every request. Each device it does make adds its
// blend-factor changes to BlendChanges.
class TScriptedSystem final : public IRenderSystem {
public:
    bool OpenFails = false;
    int DevicesFailing = 0;
    int DeviceRequests = 0;
    int BlendChanges = 0;
    bool CursorShown = false;

    bool Open(std::string& whyNot) override {
        // whyNot is set on every call, so the text is present whichever way Open returns.
        whyNot = "Could not start the video system: no display";
        return !OpenFails;
    }
    std::unique_ptr<IRenderDevice> CreateDevice(const TDisplayMode& mode, std::string& whyNot) override {
        ++DeviceRequests;
        // Each refusal uses up one unit of DevicesFailing, so a value of 1 makes only the first
        // request fail.
        if (DevicesFailing > 0) {
            --DevicesFailing;
            whyNot = "Could not open the game window: no display";
            return nullptr;
        }
        return std::make_unique<TCountingDevice>(mode.Width, mode.Height, BlendChanges);
    }
    void ShowCursor(bool show) override { CursorShown = show; }
};

TEST(VantaScreen, SettingTheCurrentBlendModeOrMinusOneChangesNothing) {
    TScriptedSystem system;
    TVantaScreen screen(&system);
    screen.SetBlendMode(5); // no device yet: remembered, but the device starts in mode 0
    screen.Initialize();
    EXPECT_EQ(screen.BlendMode(), 0);
    // Creating the device may already set blend factors, so changes are counted from here on.
    const int afterCreation = system.BlendChanges;
    screen.SetBlendMode(0);
    screen.SetBlendMode(-1);
    EXPECT_EQ(system.BlendChanges, afterCreation);
    // Only the first SetBlendMode(1) reaches the device; repeating the current mode and passing -1
    // leave the count just one higher.
    screen.SetBlendMode(1);
    screen.SetBlendMode(1);
    screen.SetBlendMode(-1);
    EXPECT_EQ(system.BlendChanges, afterCreation + 1);
    EXPECT_EQ(screen.BlendMode(), 1);
}

TEST(VantaScreen, FatalStartUpFailuresSayWhatFailedAndExitWithOne) {
    {
        TFatalCapture capture;
        TScriptedSystem system;
        system.OpenFails = true;
        // The constructor opens the video system, so a failed Open ends the program before the
        // screen exists; TProgramExit is caught here to read the exit code.
        try {
            TVantaScreen screen(&system);
            FAIL() << "the screen must not come up";
        } catch (const TProgramExit& exit) {
            EXPECT_EQ(exit.Code, 1);
        }
        // A fatal error shows two messages, both captioned Error: first the failure's own text,
        // then a fixed notice that the program will exit.
        ASSERT_EQ(capture.Messages.size(), 2u);
        EXPECT_EQ(capture.Messages[0].Text, "Could not start the video system: no display");
        EXPECT_EQ(capture.Messages[0].Caption, "Error");
        EXPECT_EQ(capture.Messages[0].Buttons, MessageButtons::OkCancel);
        EXPECT_EQ(capture.Messages[1].Text, "This application will now exit.");
        EXPECT_EQ(capture.Messages[1].Caption, "Error");
    }
    {
        TFatalCapture capture;
        TScriptedSystem system;
        TVantaScreen screen(&system);
        // Both the normal device and the software retry fail, so the screen gives up after two
        // requests and stays in software mode with the cursor shown.
        system.DevicesFailing = 2;
        EXPECT_THROW(screen.Initialize(), TProgramExit);
        EXPECT_EQ(system.DeviceRequests, 2); // tried once more as the software device
        EXPECT_EQ(screen.RenderMode, rmSoftware);
        EXPECT_TRUE(system.CursorShown);
        ASSERT_EQ(capture.Messages.size(), 2u);
        EXPECT_EQ(capture.Messages[0].Text, "Could not open the game window: no display");
        EXPECT_EQ(capture.Messages[1].Text, "This application will now exit.");
    }
    {
        TFatalCapture capture;
        TScriptedSystem system;
        TVantaScreen screen(&system);
        system.DevicesFailing = 1; // the second try succeeds
        screen.Initialize();
        EXPECT_NE(screen.Device(), nullptr);
        EXPECT_TRUE(capture.Messages.empty());
    }
}

TEST(VantaScreen, FramesBeginAndEndAndTakeScreenshots) {
    THeadlessScreen h;
    h.Screen.EndFrame(); // no frame begun: nothing happens
    EXPECT_FALSE(h.Screen.InScene());
    h.Screen.BeginFrame();
    EXPECT_TRUE(h.Screen.InScene());
    h.Screen.Clear(0, 0, 0, 0);
    // The pixel is written with alpha 0, so the check below shows the screenshot does not keep the
    // frame's alpha.
    h.Screen.PutPixel(1, 2, 200, 100, 50, 0);
    const std::string file =
        (std::filesystem::temp_directory_path() / "tarnwing-screenshot-test.png").string();
    // The screenshot is taken while the frame is still open, before EndFrame.
    h.Screen.TakeScreenshot(file);
    h.Screen.EndFrame();
    EXPECT_FALSE(h.Screen.InScene());

    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file is removed before decoding, so a failing assertion leaves nothing behind in the
    // temp directory.
    std::remove(file.c_str());
    TPixelImage shot;
    std::string whyNot;
    ASSERT_TRUE(DecodePng(bytes, shot, whyNot)) << whyNot;
    EXPECT_EQ(shot.Width, 640);
    EXPECT_EQ(shot.Height, 480);
    EXPECT_EQ(shot.At(1, 2), 0xFFC86432u); // the picture is saved opaque
    EXPECT_EQ(shot.At(0, 0), 0xFF000000u);
}

// Client double that appends its name and each notice to a shared log, so one list shows the order
// across several clients.
class TRecordingClient final : public IScreenClient {
public:
    std::vector<std::string>* Log;
    std::string Name;
    TRecordingClient(std::vector<std::string>* log, std::string name) : Log(log), Name(std::move(name)) {}
    void DeviceInit() override { Log->push_back(Name + " init"); }
    void DeviceRelease() override { Log->push_back(Name + " release"); }
    void ScreenDestroyed() override { Log->push_back(Name + " gone"); }
};

TEST(VantaScreen, ClientsMakeTheirResourcesWithTheDeviceAndLetGoBeforeIt) {
    std::vector<std::string> log;
    TRecordingClient a(&log, "a");
    TRecordingClient b(&log, "b");
    {
        TRasterRenderSystem system;
        TVantaScreen screen(&system);
        screen.OnInit = [&] { log.push_back("OnInit"); };
        screen.OnUnInit = [&] { log.push_back("OnUnInit"); };
        screen.AddClient(&a);
        screen.AddClient(&b);
        screen.AddClient(&a); // once only
        screen.Initialize();
        EXPECT_NE(screen.Device(), nullptr);
    }
    // During set-up the clients are told before OnInit. On destruction the clients release before
    // OnUnInit, and the ScreenDestroyed notices come last. Each group follows the order the
    // clients were added, with the duplicate a counted once.
    const std::vector<std::string> expected = {"a init",    "b init",   "OnInit", "a release",
                                               "b release", "OnUnInit", "a gone", "b gone"};
    EXPECT_EQ(log, expected);
}

} // namespace
} // namespace tw
