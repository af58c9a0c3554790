/*
 * Builds the main form and wires the frame timer to GameTurn through the error guard. FormShow
 * does the start-up once, in order: seed, screen, the settings message, game data, the first image
 * stage, the font, the menu texts and the music, with the timer started last. Close stops the
 * timer and saves the settings, once only, before calling OnClose.
 */
#include "game/shell/uInterface.h"

#include "game/shell/GameAssets.h"

namespace tw {

namespace {

constexpr uint32_t kBrightGreen = 0xFF00FF00;
constexpr uint32_t kDarkGreen = 0xFF007F00;
constexpr uint32_t kBlack = 0xFF000000;

} // namespace

TfrmInterface::TfrmInterface(const TGameBackends& backends)
    : TInterfaceComponents(backends), Settings(backends.SettingsFile), backends_(backends) {
    // Each tick runs GameTurn inside Errors.Run.
    DXTimer.OnTimer = [this](TVantaTimer&) { Errors.Run([this] { GameTurn(); }); };
    // The world points at the settings' own controls, so a new binding is read by GameControls
    // without being copied.
    World.Controls = &Settings.Values.Controls;
}

TfrmInterface::~TfrmInterface() {
    // The sprites go first, while the objects they may refer to and the world still stand.
    FreeAllSprites();
}

void TfrmInterface::FreeAllSprites() {
    // Deletes the last sprite on each pass; the loop ends only if Count drops with each delete.
    while (Sprites.Count() > 0)
        delete Sprites.Items(Sprites.Count() - 1);
}

std::unique_ptr<InputSystem> TfrmInterface::CreateInputSystem() {
    // Null when the backends supply no input factory.
    return backends_.CreateInput ? backends_.CreateInput() : nullptr;
}

void TfrmInterface::Close() {
    // The guard stops a window close that follows the menu's Exit from saving twice or calling
    // OnClose again.
    if (closed_) return;
    closed_ = true;
    DXTimer.SetEnabled(false);
    SaveSettings();
    if (OnClose) OnClose();
}

void TfrmInterface::FormShow() {
    if (shown_) return;
    shown_ = true;
    World.Random.Randomize(static_cast<uint32_t>(backends_.FrameClock->Counter()));
    DXScreen.Initialize();
    DXScreen.SetDither(true);
    // Told once there is a window to tell it in; the game starts either way.
    if (!Settings.ReadMessage().empty()) Errors.Report(Settings.ReadMessage());
    GameData = std::make_unique<TStrataform>();
    World.GameData = GameData.get();
    // A data file named by the backends takes the place of the default path.
    OpenGameData(*GameData, backends_.GameDataFile.empty() ? GameDataPath() : backends_.GameDataFile);
    InitImages(0);
    // Needs imgKxFont loaded first, and GameTexts then draws with the bound DxFont.
    BindGameFont();
    GameTexts = std::make_unique<TKxTextDisplay>(&DxFont);
    World.GameTexts = GameTexts.get();
    CreateMenuTexts();
    InMenu = true;
    GameMusic = std::make_unique<TKxMusic>(MusicPlayer, SoundPlayer);
    GameMusic->OnError = [this](const std::string& message) { Errors.Report(message); };
    World.GameMusic = GameMusic.get();
    GameMusic->SoundVolume = Settings.Values.SoundVolume;
    GameMusic->MusicVolume = Settings.Values.MusicVolume;
    // ApplyVolumes is called only when a stored volume is not 100.
    if (GameMusic->SoundVolume != 100 || GameMusic->MusicVolume != 100) GameMusic->ApplyVolumes();
    // Enabled last, so the first GameTurn finds every object above already made.
    DXTimer.SetEnabled(true);
}

void TfrmInterface::CreateMenuTexts() {
    static const char* const lines[] = {"Start game", "Instructions", "Options", "Credits", "Exit"};
    for (int32_t i = 0; i < 5; ++i)
        MenuTexts[i] = GameTexts->Add(320, 200 + 50 * i, i == 0 ? kBrightGreen : kDarkGreen, 1.5f, 1.5f,
                                      lines[i], -1, -1, 0, pmCenter);
    HelpText = GameTexts->Add(320, 460, kBlack, 1.0f, 1.0f, "Up/down/enter to use menu. Esc to return", -1, 3,
                              0, pmCenter);
}

} // namespace tw
