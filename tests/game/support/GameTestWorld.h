#pragma once
// A whole game world without a window, built the way the game builds its own: the form's
// components (screen over the software rasterizer, sprite engine, fonts, image and animation
// lists, music and sound) with their stored settings, every image list loaded from the build's
// GameData.qdb, every animation of the game, the text display with the game font, the game's
// audio object over the silent backend, the game's input object reading a keyboard the test
// presses, and the program-wide objects published in a world that is current while the test
// world lives.
//
//   tw::test::TGameTestWorld w;              // everything loaded
//   auto* ship = new TMySprite(w.Sprites(), w.Components.AnimSpriteOvni);
//   w.Keyboard.Press('X');                   // held until released
//   w.Frame();                               // input, move, collide, remove, draw
//   EXPECT_EQ(w.Pixel(320, 240), ...);
//
// The level, the scenery, the player and the effect devices are left to each test; publish
// them in World (w.World.GamePlayer = ridu) when the code under test looks for them there.

#include "datastore/Strataform.h"
#include "engine/input/VantaInput.h"
#include "game/shell/GameWorld.h"
#include "game/shell/InterfaceComponents.h"
#include "game/shell/uSound.h"
#include "game/shell/uTextDisplay.h"
#include "platform/fonts/FreeTypeFonts.h"
#include "platform/null/NullAudio.h"
#include "platform/raster/RasterDevice.h"
#include "tests/game/support/BuildData.h"
#include "tests/game/support/TestKeyboard.h"
#include "tests/game/support/TestMachine.h"

#include <functional>
#include <memory>
#include <string>

namespace tw::test {

class TGameTestWorld : public TTestMachine<TRasterRenderSystem> {
public:
    // Loads the start-up lists and, unless told otherwise, the lists of the first game with the
    // animations. The random generator starts from seed 0.
    explicit TGameTestWorld(bool loadGameImages = true);
    virtual ~TGameTestWorld();
    TGameTestWorld(const TGameTestWorld&) = delete;
    TGameTestWorld& operator=(const TGameTestWorld&) = delete;

    // The game's input object reads the machine's keyboard through this form.
    TTestInputForm Form{Keyboard};
    TGameBackends GameBackends{Backends(false)};

    // Current from before anything of the game is made until after all of it is gone.
    TGameWorld World;
    TGameWorldScope WorldScope{World};

    // The form's components and the objects the game makes at start-up.
    TInterfaceComponents Components;
    TStrataform GameData;
    std::unique_ptr<TKxTextDisplay> GameTexts;
    std::unique_ptr<TKxMusic> GameMusic;
    std::unique_ptr<TVantaInput> GameInput;

    TVantaScreen& Screen() { return Components.DXScreen; }
    TVantaSprite& Sprites() { return Components.Sprites; }
    TRasterDevice& Device() { return static_cast<TRasterDevice&>(*Components.DXScreen.Device()); }
    // The back buffer's pixel (ARGB) as the last frame left it.
    uint32_t Pixel(int32_t x, int32_t y) { return Device().PixelAt(x, y); }
    // Writes the back buffer as a PNG file, to look at what a test drew.
    void SaveFrame(const std::string& fileName);
    // True when the data file was read and holds the image table.
    bool DataLoaded() const { return GameData.Tables(0) != nullptr; }

    // One frame of the game's sprite passes, with the time moving on by lag seconds (the frame
    // clock and the audio clock too): GameInput reads the keyboard, the frame begins on black,
    // then Move, CollisionCheck, RemoveDead, Draw, the texts, and the frame ends.
    virtual void Frame(float lag = 0.01f);
    void Frames(int count, float lag = 0.01f);
    // Frames until the condition holds, at most `limit`; the number of frames run.
    int FramesUntil(const std::function<bool()>& done, int limit, float lag = 0.01f);
};

} // namespace tw::test
