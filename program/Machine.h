#pragma once
// What the game runs on, chosen once for every place the program runs in (a desktop, a
// browser's page): for a person the screen and the sound that place opened, the real clock and
// the devices' input; for a headless run the software rasterizer alone, silent audio, a clock
// that moves by a fixed lag per frame and a key table the run's script and built-in player
// press. The player's settings file is the settings folder's for a person, none for a headless
// run, and the one in --config-dir for either. A replay brings its own clock, input and
// settings (it reads and writes no settings file, whatever --config-dir says); a recorded run
// records its input and the settings it started with.

#include "game/headless/HeadlessRun.h"
#include "game/replay/PresentGate.h"
#include "game/replay/ReplayFile.h"
#include "game/replay/ReplayPlayer.h"
#include "game/replay/ReplayRecorder.h"
#include "game/shell/GameBackends.h"
#include "platform/AudioDevice.h"
#include "platform/Clock.h"
#include "platform/CommandLine.h"
#include "platform/InputDevices.h"
#include "platform/RenderDevice.h"
#include "platform/SystemFonts.h"

#include <memory>
#include <optional>

namespace tw {

// What the place the program runs in brings to the machine; it owns them, and they outlive
// the machine.
struct TPlaceDevices {
    ISystemFonts* Fonts = nullptr; // the system's fonts; none in a browser
    // A person's run (not headless): the screen the game draws on and the sound it plays through.
    IRenderSystem* Screen = nullptr;
    AudioDevice* Audio = nullptr;
    // A person's runs record themselves (the desktop keeps each game in the replay folder).
    bool RecordsPersonsRuns = false;
};

// The machine; it outlives the form.
struct TMachine {
    IRenderSystem* Screen = nullptr; // the place's, for a person's run
    std::unique_ptr<IRenderSystem> Raster; // a headless run's
    std::unique_ptr<AudioDevice> SilentAudio; // a headless run's
    std::unique_ptr<ManualClock> FixedClock;
    KeyStateTable Keys{};
    TGameBackends Backends;
    std::optional<THeadlessMachine> Headless;  // what a headless run drives besides the form
    std::unique_ptr<TReplayPlayer> Player;     // --replay
    std::unique_ptr<TPresentGate> Gate;        // a replay's screen, which its lead-up does not show in
    std::unique_ptr<TReplayRecorder> Recorder; // --record, and every person's run where the place records them
};

// A replay (when given) has been opened and checked already (OpenReplay).
std::unique_ptr<TMachine> ChooseMachine(const TProgramOptions& options, std::optional<TReplay> replay,
                                        const TPlaceDevices& place);

// --record FILE: the whole run, written once it ended. A run whose recording is lost does not
// end as a success: returns `code`, or 2 in place of 0 when the recording cannot be written.
int KeepRecording(const TMachine& machine, const TProgramOptions& options, int code);

} // namespace tw
