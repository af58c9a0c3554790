/*
 * Builds the headless world in the order the game starts up, then runs frames of it. The
 * constructor seeds the random generator, readies the screen, opens GameData, loads stage 0 and
 * binds the game font before the text display is made over it. It then makes the audio object at
 * full volumes, optionally loads stage 1 with the animations, and makes the input object last.
 * Each frame moves the frame clock and the null audio clock by the same lag, then runs input, the
 * sprite passes and the texts between BeginFrame and EndFrame.
 */
#include "tests/game/support/GameTestWorld.h"

#include "engine/graphics/PngCodec.h"
#include "game/shell/GameAnimations.h"
#include "game/shell/GameAssets.h"
#include "game/shell/uInput.h"

#include <cmath>

namespace tw::test {

TGameTestWorld::TGameTestWorld(bool loadGameImages) : Components(GameBackends) {
    World.Random.Randomize(0);
    Components.DXScreen.Initialize();
    Components.DXScreen.SetDither(true);
    OpenGameData(GameData, GameDataFile);
    World.GameData = &GameData;
    LoadAssetStage(Components, GameData, 0);
    Components.BindGameFont();
    // The text display draws with Components.DxFont, which BindGameFont has just set up.
    GameTexts = std::make_unique<TKxTextDisplay>(&Components.DxFont);
    World.GameTexts = GameTexts.get();
    GameMusic = std::make_unique<TKxMusic>(Components.MusicPlayer, Components.SoundPlayer);
    GameMusic->SoundVolume = 100;
    GameMusic->MusicVolume = 100;
    // Published in World, where the game's code looks for the audio object.
    World.GameMusic = GameMusic.get();
    if (loadGameImages) {
        LoadAssetStage(Components, GameData, 1);
        SetupAnimations(Components, World);
    }
    // Made through Form, so its input system reads the machine's Keyboard.
    GameInput = CreateGameInput(&Form);
    World.GameInput = GameInput.get();
}

TGameTestWorld::~TGameTestWorld() = default;

void TGameTestWorld::SaveFrame(const std::string& fileName) {
    TPixelImage image(Device().Width(), Device().Height());
    image.Pixels = Device().Pixels();
    SavePng(fileName, image, false);
}

void TGameTestWorld::Frame(float lag) {
    Clock.AdvanceSeconds(lag);
    // The audio clock counts whole milliseconds: a lag of 0.01 s moves it by 10.
    Audio.Advance(static_cast<uint32_t>(std::lround(lag * 1000)));
    TVantaScreen& screen = Components.DXScreen;
    TVantaSprite& sprites = Components.Sprites;
    GameInput->Update();
    screen.BeginFrame();
    // Opaque black each frame, so nothing of the last frame stays under the sprites.
    screen.Clear(0, 0, 0, 255);
    sprites.Move(lag);
    sprites.CollisionCheck();
    sprites.RemoveDead();
    sprites.Draw();
    GameTexts->Draw(lag);
    screen.EndFrame();
}

void TGameTestWorld::Frames(int count, float lag) {
    for (int i = 0; i < count; ++i)
        Frame(lag);
}

int TGameTestWorld::FramesUntil(const std::function<bool()>& done, int limit, float lag) {
    for (int i = 0; i < limit; ++i) {
        // Checked before each frame: 0 when it already holds, `limit` when it never does.
        if (done()) return i;
        Frame(lag);
    }
    return limit;
}

} // namespace tw::test
