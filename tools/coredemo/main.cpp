// coredemo [--frames N] [--out DIR]
//
// Runs the sprite engine headless for N frames (default 300) at 100 frames a second on a
// simulated clock: three ships fly to the right, rocks tumble in from the right, ships and rocks
// that touch pixel by pixel explode, and each explosion removes itself when its animation ends.
// Frames 60 and 150 and the twelfth frame after the first hit are saved as coredemo-060.png ...
// in DIR (default: the current folder).
// Prints what happened and exits with 1 if any of moving, animating, colliding or removing
// did not.

#include "engine/core/Random.h"
#include "engine/core/VantaAnimationList.h"
#include "engine/core/VantaTimer.h"
#include "engine/core/uAnimLib.h"
#include "engine/graphics/VantaImageList.h"
#include "engine/graphics/VantaScreen.h"
#include "platform/raster/RasterDevice.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace tw::coredemo {
namespace {

// ---- Pictures ---------------------------------------------------------------------------------

uint32_t Argb(int a, int r, int g, int b) {
    // Packs alpha into the top byte, then red, green and blue.
    return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 |
           static_cast<uint32_t>(b);
}

// Two 32 x 16 cells: a ship with a short and a long flame.
TPixelImage ShipPicture() {
    // The two cells sit side by side in one 64-pixel-wide picture; cell 0 has a 5-pixel flame and
    // cell 1 a 9-pixel one.
    TPixelImage image(64, 16);
    for (int cell = 0; cell < 2; ++cell) {
        const int flame = cell == 0 ? 5 : 9;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 32; ++x) {
                const float dy = std::fabs(y - 7.5f);
                uint32_t c = 0;
                // The hull tapers from a half-height of about 7.7 at x = 10 to 0.35 at x = 31,
                // with a light-blue cockpit stripe where dy < 2 and 18 < x < 24. Pixels left at 0
                // have zero alpha.
                if (x >= 10 && dy < (32 - x) * 0.35f)
                    c = dy < 2 && x > 18 && x < 24 ? Argb(255, 90, 220, 255) : Argb(255, 200, 205, 215);
                else if (x >= 10 - flame && x < 10 && dy < 2.5f)
                    c = Argb(255, 255, 150 + 10 * (x % 4), 40);
                image.At(cell * 32 + x, y) = c;
            }
        }
    }
    return image;
}

// One 24 x 24 cell: a lumpy rock.
TPixelImage RockPicture() {
    TPixelImage image(24, 24);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            const float dx = x - 11.5f, dy = y - 11.5f;
            // The radius swings between 9 and 12 with five bumps around the rock.
            const float radius = 10.5f + 1.5f * std::sin(std::atan2(dy, dx) * 5);
            if (dx * dx + dy * dy > radius * radius) continue;
            // Shading is lit from the top left: the top-left corner gets 179 and the bottom-right
            // 41.
            const int shade = 110 + static_cast<int>(dx * -3 + dy * -3);
            image.At(x, y) = Argb(255, shade, shade * 3 / 4, shade / 2);
        }
    }
    return image;
}

// Four 32 x 32 cells: a fireball that grows and fades.
TPixelImage BoomPicture() {
    TPixelImage image(128, 32);
    for (int cell = 0; cell < 4; ++cell) {
        // The outer radius grows 5, 8.5, 12 and 15.5 across the cells while alpha falls 255, 205,
        // 155 and 105. Heat runs from 255 at the centre to 55 at the rim.
        const float outer = 5.0f + cell * 3.5f;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const float d = std::hypot(x - 15.5f, y - 15.5f);
                if (d > outer) continue;
                const int heat = 255 - static_cast<int>(d / outer * 200);
                image.At(cell * 32 + x, y) = Argb(255 - cell * 50, 255, heat, heat / 4);
            }
        }
    }
    return image;
}

// ---- Sprites ----------------------------------------------------------------------------------

struct Tally {
    // The sprites' collisions and destructors fill these counts; Run reads them to print the
    // results and pick the exit code.
    int frames = 0, animatedFrames = 0, hits = 0, explosions = 0, removed = 0;
    int firstHitFrame = -1;
};

class Rock;

class Ship : public TAdvancedAnimationSprite {
public:
    Ship(TVantaSprite& engine, Tally& tally, TImageListItem* image, TVantaAnimation* fly, float y)
        : TAdvancedAnimationSprite(engine), tally_(tally) {
        SetImage(image);
        SetZ(2);
        SetPlayerCount(1);
        Players(0)->SetAnimation(fly);
        // Starts off screen to the left.
        SetBaseX(-40);
        SetBaseY(y);
        // Enables collision tests for the sprite, checked pixel by pixel.
        Collide = PixelCheck = true;
    }
    ~Ship() override { ++tally_.removed; }

    void DoMove(float lag) override {
        // The cell is read before the base DoMove, so a change caused by the animation counts as
        // an animated frame.
        const int32_t cell = PatternIndex;
        TAdvancedAnimationSprite::DoMove(lag);
        if (PatternIndex != cell) ++tally_.animatedFrames;
        // Flies at 140 pixels a second and returns to -40 once past x = 680, beyond the 640-pixel
        // screen.
        SetBaseX(BaseX > 680 ? -40 : BaseX + 140 * lag);
    }
    void DoCollision(TSprite& other, int32_t, int32_t) override;

private:
    Tally& tally_;
};

class Rock : public TAdvancedAnimationSprite {
public:
    Rock(TVantaSprite& engine, Tally& tally, TImageListItem* image, TVantaAnimation* spin, float y,
         float speed)
        : TAdvancedAnimationSprite(engine), tally_(tally), speed_(speed) {
        SetImage(image);
        SetZ(1);
        // Rotates about its centre.
        RotationCenterX = RotationCenterY = 0.5f;
        SetPlayerCount(1);
        Players(0)->SetAnimation(spin);
        // Enters just beyond the right edge of the 640-pixel screen.
        SetBaseX(650);
        SetBaseY(y);
        Collide = PixelCheck = true;
    }
    ~Rock() override { ++tally_.removed; }

    void DoMove(float lag) override {
        TAdvancedAnimationSprite::DoMove(lag);
        SetBaseX(BaseX - speed_ * lag);
        // Removed once it has left the screen on the left.
        if (BaseX < -30) Kill();
    }

private:
    Tally& tally_;
    float speed_;
};

// Plays its animation once; the animation's last frame removes it.
class Boom : public TAdvancedAnimationSprite {
public:
    Boom(TVantaSprite& engine, Tally& tally, TVantaAnimation* burst, float x, float y)
        : TAdvancedAnimationSprite(engine), tally_(tally) {
        SetZ(3);
        SetPlayerCount(1);
        Players(0)->SetAnimation(burst);
        SetBaseX(x - 16);
        SetBaseY(y - 16);
        // A zero lag applies the first frame without advancing the animation.
        TAdvancedAnimationSprite::DoMove(0); // show the first cell at once
    }
    ~Boom() override {
        // Counted in the destructor, so only explosions whose die frame has removed them count.
        ++tally_.explosions;
        ++tally_.removed;
    }

private:
    Tally& tally_;
};

// Member order matters: screen takes &system and images takes &screen, so each must be declared
// after what it points to.
struct Scene {
    TRasterRenderSystem system;
    TVantaScreen screen{&system};
    TVantaImageList images{&screen};
    TVantaAnimationList animations;
    TVantaSprite engine;
    // The fixed seed makes rock timing, positions and speeds repeat from run to run.
    TRandom random{2024};
    Tally tally;
    float untilNextRock = 0;

    TImageListItem* AddImage(const char* name, TPixelImage picture, int32_t tileWidth, int32_t tileHeight) {
        TImageListItem* item = images.ImageList.Add();
        item->Name = name;
        item->Picture = TPicture::FromPixels(std::move(picture));
        item->TileWidth = tileWidth;
        item->TileHeight = tileHeight;
        return item;
    }
};

void Ship::DoCollision(TSprite& other, int32_t x, int32_t y) {
    // Ignores anything but rocks, and ships already killed, so a ship explodes only once.
    if (!dynamic_cast<Rock*>(&other) || Dead) return;
    // The post-increment records the frame of the first hit only.
    if (tally_.hits++ == 0) tally_.firstHitFrame = tally_.frames;
    Kill();
    other.Kill();
    // The hit point is relative to this ship's rectangle.
    Engine.Create<Boom>(tally_, Players(0)->Animation->List().FindAnimation("Boom"),
                        static_cast<float>(BoundsRect.Left + x), static_cast<float>(BoundsRect.Top + y));
}

int Run(int frames, const std::filesystem::path& out) {
    Scene s;
    s.screen.Width = 640;
    s.screen.Height = 480;
    s.screen.Initialize();
    TImageListItem* ship = s.AddImage("Ship", ShipPicture(), 32, 16);
    TImageListItem* rock = s.AddImage("Rock", RockPicture(), 24, 24);
    s.AddImage("Boom", BoomPicture(), 32, 32);
    // Init runs after every image is added, and the animation list is pointed at the images before
    // any animation is built.
    s.images.Init();
    s.animations.VantaImageList = &s.images;

    TVantaAnimation* fly = s.animations.AddAnimation("Fly");
    // Fly alternates between cell 0 and cell 1 every 0.08 s.
    fly->Frames.AddFrame("flame", {aaImage, aaPosition}, 0.08f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    fly->Frames.AddFrame("roar", {aaImage, aaPosition}, 0.08f, 1, 0, 0, -3, 0, 0, 0, 0, 0, 0, 0);
    TVantaAnimation* spin = s.animations.AddAnimation("Spin");
    // The rotation goes 0 to 180 to 360 degrees at 0.6 s a step; the final zero-length frame
    // closes the turn.
    spin->Frames.AddFrame("", {aaRotate}, 0.6f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    spin->Frames.AddFrame("", {aaRotate}, 0.6f, 0, 0, 0, 0, 0, 180, 0, 0, 0, 0, 0);
    spin->Frames.AddFrame("", {aaRotate}, 0, 0, 0, 0, 0, 0, 360, 0, 0, 0, 0, 0);
    TVantaAnimation* boom = s.animations.AddAnimation("Boom");
    for (int cell = 0; cell < 4; ++cell)
        boom->Frames.AddFrame("", {aaImage}, 0.07f, cell, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // After four 0.07 s cells the die frame removes the Boom, about 28 frames at 100 frames a
    // second.
    boom->Frames.AddDieFrame();

    for (float y : {140.0f, 240.0f, 340.0f})
        s.engine.Create<Ship>(s.tally, ship, fly, y);

    ManualClock clock;
    TVantaTimer timer(clock);
    // At most 100 frames a second, with no lower limit.
    timer.SetMaxFPS(100);
    timer.SetMinFPS(0);
    timer.OnTimer = [&](TVantaTimer& t) {
        const float lag = t.DeltaTime;
        ++s.tally.frames;
        s.untilNextRock -= lag;
        if (s.untilNextRock < 0) {
            // Adding rather than assigning keeps rocks 0.35 s apart on average, even when a frame
            // overshoots. The counter starts at 0, so a rock comes on the first frame.
            s.untilNextRock += 0.35f;
            const float y = 100 + static_cast<float>(s.random.Random(280));
            s.engine.Create<Rock>(s.tally, rock, spin, y, 90 + static_cast<float>(s.random.Random(80)));
        }
        // A lost ship comes back after a while.
        int ships = 0;
        for (int32_t i = 0; i < s.engine.Count(); ++i)
            ships += dynamic_cast<Ship*>(s.engine.Items(i)) ? 1 : 0;
        if (ships < 3 && s.random.Random(100) < 2)
            s.engine.Create<Ship>(s.tally, ship, fly, 120 + static_cast<float>(s.random.Random(240)));

        // Moving, then collisions, then removing the dead before drawing, so sprites killed this
        // frame are never drawn.
        s.engine.Move(lag);
        s.engine.CollisionCheck();
        s.engine.RemoveDead();
        s.screen.BeginFrame();
        s.screen.Clear(10, 14, 40, 255);
        s.engine.Draw();
        // The frame count is bumped at the top of the callback, so frames and screenshot names
        // count from 1. Twelve frames after the first hit, the explosion is in its second cell.
        const bool burning = s.tally.hits > 0 && s.tally.frames == s.tally.firstHitFrame + 12;
        if (s.tally.frames == 60 || s.tally.frames == 150 || burning) {
            char name[32];
            std::snprintf(name, sizeof name, "coredemo-%03d.png", s.tally.frames);
            s.screen.TakeScreenshot((out / name).string());
        }
        s.screen.EndFrame();
    };
    timer.SetEnabled(true);

    int idleCalls = 0;
    while (s.tally.frames < frames) {
        const double wait = timer.Idle();
        ++idleCalls;
        // Advances the simulated clock by the wait Idle asks for. A zero or negative wait still
        // moves it on by 0.1 ms, so the loop always progresses.
        clock.AdvanceSeconds(wait > 0 ? wait : 0.0001); // sleep as told, or spin briefly
    }

    std::printf("frames %d (%d idle calls, %.2f simulated seconds)\n", s.tally.frames, idleCalls,
                static_cast<double>(clock.Counter()) / static_cast<double>(clock.Frequency()));
    std::printf("ship cell changes %d, hits %d, explosions finished %d, sprites removed %d, alive %d\n",
                s.tally.animatedFrames, s.tally.hits, s.tally.explosions, s.tally.removed, s.engine.Count());
    // Sprites removed is printed but not required for success.
    const bool allHappened = s.tally.animatedFrames > 0 && s.tally.hits > 0 && s.tally.explosions > 0;
    return allHappened ? 0 : 1;
}

} // namespace
} // namespace tw::coredemo

int main(int argc, char** argv) {
    int frames = 300;
    std::filesystem::path out = ".";
    // Options are read in pairs; an unknown option or a missing value prints the usage and exits
    // with 2. A non-numeric --frames gives 0 frames, so nothing happens and the result is 1.
    for (int i = 1; i < argc; i += 2) {
        const std::string option = argv[i];
        if (i + 1 < argc && option == "--frames") {
            frames = std::atoi(argv[i + 1]);
        } else if (i + 1 < argc && option == "--out") {
            out = argv[i + 1];
        } else {
            std::fprintf(stderr, "usage: coredemo [--frames N] [--out DIR]\n");
            return 2;
        }
    }
    return tw::coredemo::Run(frames, out);
}
