#pragma once
// The machine the game runs on, chosen once by the program's entry (or a test): the graphics
// system behind the screen, the audio device, the clock the frame timer measures with, the
// installed fonts and the input layer. Everything above takes them from here.

#include "platform/AudioDevice.h"
#include "platform/Clock.h"
#include "platform/InputDevices.h"
#include "platform/RenderDevice.h"
#include "platform/SystemFonts.h"

#include <functional>
#include <memory>
#include <string>

namespace tw {

struct TGameBackends {
    IRenderSystem* RenderSystem = nullptr;
    AudioDevice* Audio = nullptr;
    const Clock* FrameClock = nullptr; // also seeds the random generator at start-up
    ISystemFonts* Fonts = nullptr;     // none: the fonts drawn from system faces stay empty
    // Makes the input layer the game reads its keys from; none: every key reads released.
    std::function<std::unique_ptr<InputSystem>()> CreateInput;
    // The data file; empty for GameData.qdb where the program keeps its data.
    std::string GameDataFile;
    // The player's settings file; empty for settings kept in memory alone.
    std::string SettingsFile;
};

} // namespace tw
