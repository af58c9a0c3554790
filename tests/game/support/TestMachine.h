#pragma once
// The machine a test runs the game on, without a window: a render system of the test's choosing,
// silent audio, a clock that moves when the test says, the installed fonts and a keyboard the
// test presses.

#include "game/shell/GameBackends.h"
#include "platform/fonts/FreeTypeFonts.h"
#include "platform/null/NullAudio.h"
#include "tests/game/support/BuildData.h"
#include "tests/game/support/TestKeyboard.h"

#include <string>

namespace tw::test {

template <class TGraphics> struct TTestMachine {
    TGraphics Graphics;
    NullAudioDevice Audio;
    ManualClock Clock;
    TFreeTypeFonts Fonts;
    TTestKeyboard Keyboard;

    // The game's backends on this machine with a data file. With keyboardInput the game's input
    // layer reads Keyboard; without it, the game's input comes from its form alone.
    TGameBackends Backends(bool keyboardInput, const std::string& dataFile = GameDataFile) {
        TGameBackends backends;
        backends.RenderSystem = &Graphics;
        backends.Audio = &Audio;
        backends.FrameClock = &Clock;
        backends.Fonts = &Fonts;
        if (keyboardInput) backends.CreateInput = [this] { return CreateTestInputSystem(Keyboard); };
        backends.GameDataFile = dataFile;
        return backends;
    }
};

} // namespace tw::test
