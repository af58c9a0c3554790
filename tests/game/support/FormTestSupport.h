#pragma once
// The main form on a machine without a window: the software rasterizer (every presented frame
// is counted and can be looked at), silent audio, a clock that moves when the test says, the
// installed fonts, a keyboard the test presses, and the build's GameData.qdb.

#include "game/shell/uInterface.h"
#include "platform/raster/RasterDevice.h"
#include "tests/game/support/BuildData.h"
#include "tests/game/support/TestMachine.h"

#include <functional>
#include <memory>

namespace tw::test {

// Makes rasterizer devices that call OnPresent with each frame they show.
class TWatchedRenderSystem final : public IRenderSystem, public IFramePresenter {
public:
    bool Open(std::string&) override { return true; }
    std::unique_ptr<IRenderDevice> CreateDevice(const TDisplayMode& mode, std::string&) override {
        return std::make_unique<TRasterDevice>(mode.Width, mode.Height, this);
    }
    void ShowCursor(bool) override {}
    void Present(const TLockedBits&, int32_t, int32_t) override {
        ++Presented;
        if (OnPresent) OnPresent();
    }

    int Presented = 0;
    std::function<void()> OnPresent;
};

// The machine with the build's data folder current, its keyboard read by the game's input layer.
struct TFormMachine : TBuildFolder, TTestMachine<TWatchedRenderSystem> {
    TGameBackends Backends(const std::string& dataFile = GameDataFile) {
        return TTestMachine::Backends(true, dataFile);
    }
};

// A shown form; Tick lets the frame timer run one turn after `seconds`. Its settings are kept in
// memory unless a settings file is given.
struct TShownForm {
    explicit TShownForm(const std::string& dataFile = GameDataFile, const std::string& settingsFile = "")
        : form(WithSettings(machine.Backends(dataFile), settingsFile)) {
        form.FormShow();
    }
    static TGameBackends WithSettings(TGameBackends backends, const std::string& settingsFile) {
        backends.SettingsFile = settingsFile;
        return backends;
    }

    // The clock moves on and the timer gets its idle call, as in the program's loop.
    void Tick(float seconds = 0.01f) {
        machine.Clock.AdvanceSeconds(seconds);
        machine.Audio.Advance(static_cast<uint32_t>(seconds * 1000 + 0.5f));
        form.DXTimer.Idle();
    }
    void Ticks(int count, float seconds = 0.01f) {
        for (int i = 0; i < count; ++i)
            Tick(seconds);
    }
    // Past the intro, on the menu's first fully faded-in frame.
    void SkipIntro() {
        form.IntroTime = 17;
        Tick();
    }
    // From the menu into a new game at this difficulty, the intro's song playing as the intro
    // leaves it. The game's first turn, which the form skips, has not run yet.
    void StartGame(int32_t difficulty = 1) {
        SkipIntro();
        form.GameMusic->PlaySong(0, 0, 0);
        form.Difficulty = difficulty;
        form.MenuPage = mpStart;
        Tick();
    }
    void Key(uint16_t key) { form.FormKeyDown(key, 0); }
    TRasterDevice& Device() { return static_cast<TRasterDevice&>(*form.DXScreen.Device()); }

    TFormMachine machine;
    TfrmInterface form;
};

} // namespace tw::test
