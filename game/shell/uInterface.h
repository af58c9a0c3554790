#pragma once
// The main form: the game's window with its engine components, the program-wide objects it
// owns, and the handlers that run the game: start-up (FormShow), the frame turn (GameTurn,
// called by the frame timer), the intro and the menus (MenuTurn), the keys (FormKeyDown,
// FormKeyPress) and the game's start (StartGame).
//
// The form owns every program-wide object it makes and publishes it in its world (GameData,
// GameTexts, GameMusic, GameInput, ...), which is the current world while the form lives.
//
// Its work is split by subject: start-up and asset loading (uInterfaceStart.cpp), the frame turn
// and fades (uInterfaceTurn.cpp), the intro and menu frames (uInterfaceMenu.cpp), the keys and
// cheat codes (uInterfaceKeys.cpp), the controls page (uInterfaceControls.cpp) and the HUD
// (uInterfaceHud.cpp).
//
// The form also owns the player's settings (Settings): read as it is made, written again when
// the player leaves the options or the controls page having changed something, and when the
// form closes.

#include "datastore/Strataform.h"
#include "engine/input/InputForm.h"
#include "engine/input/VantaInput.h"
#include "game/effects/uAutoExplosion.h"
#include "game/effects/uAutoShadow.h"
#include "game/effects/uAutoWaterSplash.h"
#include "game/player/uLevels.h"
#include "game/scenery/uScenary.h"
#include "game/shell/ApplicationErrors.h"
#include "game/shell/GameBackends.h"
#include "game/shell/GameWorld.h"
#include "game/shell/InterfaceComponents.h"
#include "game/shell/SettingsFile.h"
#include "game/shell/uSound.h"
#include "game/shell/uTextDisplay.h"
#include "platform/KeyEvents.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tw {

// The menu pages.
enum : uint8_t {
    mpMain = 0,
    mpInstructions = 1,
    mpOptions = 2,
    mpCredits = 3,
    mpControls = 4, // "Set keys" on the options page: the keys and pad buttons of every action
    mpDifficulty = 5,
    mpStarting = 6,
    mpStart = 7,
};

class TfrmInterface : public TInputForm, public TInterfaceComponents {
public:
    // The window: a fixed single border, a black client area of 640 x 480, centred.
    static constexpr const char* Caption = "Tarnwing";
    static constexpr int32_t ClientWidth = 640;
    static constexpr int32_t ClientHeight = 480;
    static constexpr uint32_t Color = 0xFF000000;

    // The backends must outlive the form.
    explicit TfrmInterface(const TGameBackends& backends);
    ~TfrmInterface() override;

    std::unique_ptr<InputSystem> CreateInputSystem() override;

    // Handlers.
    void FormShow(); // once, when the window is first shown
    void FormKeyDown(uint16_t Key, TShiftState Shift);
    // The same with what the platform knows of the key: the controls page binds the key at its
    // place on the keyboard (Code), and ignores a held key's repeats.
    void FormKeyDown(const KeyDownEvent& Key);
    // A pad button went down (PadButtons.h). True when the form took it: bound on the controls
    // page, or the pause button of a running game. The menus take the pad's buttons as keys.
    bool FormPadButton(int32_t Button);
    // Pauses a running game, as its pause key does (the window lost the focus); nothing
    // otherwise.
    void PauseGame();
    void FormKeyPress(char Key);
    void GameTurn(); // the frame timer's OnTimer

    // The form's handlers run through this (the frame turn here, the key events in the
    // program's loop): a fault ends only its own step.
    TApplicationErrors Errors{Caption};

    // Closing the form ends the program: the menu's "Exit" and closing the window both come here.
    // Changed settings are saved first.
    void Close();
    bool Closed() const { return closed_; }
    std::function<void()> OnClose;

    // Start-up and asset loading.
    void InitImages(int32_t Stage);
    void LoadImageList(TVantaImageList& List, const std::string& Name);
    std::optional<std::vector<uint8_t>> ReadAsset(const std::string& Name);
    void ShowLoadProgress(int32_t Percent);
    void SetupAnimations();
    void StartGame();

    // The frame turn, the menus and the HUD.
    void ReturnToMenu();
    void DrawFade(float R, float G, float B, float A);
    void MenuTurn();
    void DrawMenuPanel();
    void DrawHud();

    // The player's settings: the volumes, the controls and the window. SaveSettings takes the
    // volumes in use into them and writes them if anything changed, telling the player once
    // when they cannot be written.
    TSettingsFile Settings;
    void SaveSettings();

    // Fields.
    float PrevWorldX = 0;
    float ScrollSpeed = 0;
    TKxText* ShieldText = nullptr;
    TKxText* FuelText = nullptr;
    TKxText* LivesText = nullptr;
    TKxText* HelpText = nullptr;
    std::array<TKxText*, 5> MenuTexts{};
    int32_t MenuCursor = 0;
    std::array<TVertex, 4> FadeQuad{};
    float IntroTime = 0;
    bool InMenu = false;
    uint8_t MenuPage = mpMain;
    int32_t InstructionPage = 0;
    bool GameReady = false;
    float StartFade = 0;
    bool SkipFrame = false;
    TKxText* PauseText = nullptr;
    int32_t Difficulty = 0;
    std::string TypedKeys;

    // The controls page: its lines (one per action, then "Reset to defaults" and "Back"), each
    // action's texts (its title, key and pad button), and whether Enter on an action waits for
    // the key or button to bind.
    static constexpr int32_t ControlsResetLine = 7;
    static constexpr int32_t ControlsBackLine = 8;
    static constexpr int32_t ControlsLines = 9;
    int32_t ControlsCursor = 0;
    bool WaitingForBinding = false;
    struct TControlsLine {
        TKxText* Title = nullptr;
        TKxText* Key = nullptr; // none on the last two lines
        TKxText* Pad = nullptr;
    };
    std::array<TControlsLine, ControlsLines> ControlsTexts{};
    TKxText* ControlsHeading = nullptr;

    // The program-wide objects the form makes; World refers to them.
    std::unique_ptr<TStrataform> GameData;
    std::unique_ptr<TKxTextDisplay> GameTexts;
    std::unique_ptr<TKxMusic> GameMusic;
    std::unique_ptr<TVantaInput> GameInput;
    std::unique_ptr<TKXAutoShadowDevice> ShadowDevice;
    std::unique_ptr<TKxAutoExplosionDevice> ExplosionDevice;
    std::unique_ptr<TKxAutoWaterSplashDevice> SplashDevice;
    std::unique_ptr<TScenary> GameScenary; // renewed at every game start; none without its pictures
    std::unique_ptr<TKxLevel> GameLevel;   // renewed at every game start

    TGameWorld World;

private:
    void CreateMenuTexts();
    void SetPageTexts();
    void DrawPage(float lag);
    void DrawUntexturedQuad(std::array<TVertex, 4>& quad);
    bool RestartAfterTheEnd(float lag);
    void Scroll(const TKxRidu& player, float lag);
    void KeyInMenu(const KeyDownEvent& key);
    void KeyInGame(const KeyDownEvent& key);
    void KeyInControls(const KeyDownEvent& key);
    void SetControlsTexts();
    void RemoveControlsTexts();
    void DrawControlsPage();
    void DrawPanel(float left, float top, float right, float bottom);
    void AssignBoundKeys();
    void ChangeVolume(int32_t step);
    void Pause();
    void Resume(uint16_t key);
    void FreeAllSprites();
    void RenewScenary();

    TGameBackends backends_;
    TGameWorldScope worldScope_{World};
    bool shown_ = false;
    bool closed_ = false;
};

} // namespace tw
