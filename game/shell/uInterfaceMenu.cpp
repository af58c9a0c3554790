// The intro and the menu frames: two splash pictures over the first 15 seconds, then the menu
// pages with their lines, the instruction and credits pages and the start sequence.

#include "game/shell/GameAssets.h"
#include "game/shell/uInterface.h"

#include <array>
#include <string>

namespace tw {

namespace {

constexpr const char* kHelp = "Up/down/enter to use menu. Esc to return";
constexpr uint32_t kSelectedLine = 0xFF00FF00;
constexpr uint32_t kOtherLine = 0xFF007F00;

// Seconds of the intro: the first splash until 7, the second until 15 (fading in until 9 and
// out from 13), then the menu, which fades in from black until 17.
constexpr float kSecondSplash = 7;
constexpr float kSecondSplashIn = 9;
constexpr float kSecondSplashOut = 13;
constexpr float kMenu = 15;
constexpr float kMenuIn = 17;

} // namespace

void TfrmInterface::MenuTurn() {
    const float lag = DXTimer.DeltaTime;
    IntroTime += lag;
    DXScreen.BeginFrame();
    if (IntroTime < kSecondSplash) {
        DrawWholeImage(imgIntro, 0, 0, 0);
    } else if (IntroTime < kMenu) {
        GameMusic->PlaySong(0, 0, 0); // "Intro"; only the first call starts it
        DXScreen.Rectangle(0, 0, 640, 480, true, 0, 0, 0, 0);
        DrawWholeImage(imgIntro, 1, 180, 165);
        if (IntroTime < kSecondSplashIn)
            DrawFade(0, 0, 0, (kSecondSplashIn - IntroTime) / 2 * 255);
        else if (IntroTime > kSecondSplashOut)
            DrawFade(0, 0, 0, (1 - (kMenu - IntroTime) / 2) * 255);
    } else {
        SetPageTexts();
        if (MenuPage == mpStart) {
            DXScreen.Rectangle(0, 0, 640, 480, true, 0, 0, 0, 0);
            StartFade = 2.0f;
            StartGame();
            InMenu = false;
            SkipFrame = true;
            return; // the frame is not shown; the game's first picture follows
        }
        DrawPage(lag);
        if (IntroTime < kMenuIn) DrawFade(0, 0, 0, (kMenuIn - IntroTime) / 2 * 255);
    }
    DXScreen.EndFrame();
}

void TfrmInterface::SetPageTexts() {
    if (MenuPage != mpControls) RemoveControlsTexts();
    std::array<std::string, 5> lines;
    std::string help = kHelp;
    switch (MenuPage) {
    case mpMain:
        lines = {"Start game", "Instructions", "Options", "Credits", "Exit"};
        break;
    case mpInstructions:
    case mpCredits:
        help.clear();
        break;
    case mpOptions:
        lines = {"Set keys", "Sound Vol:" + std::to_string(GameMusic->SoundVolume),
                 "Music Vol:" + std::to_string(GameMusic->MusicVolume), "Back", ""};
        break;
    case mpDifficulty:
        lines = {"Easy", "Medium", "Hard (really)", "Back", ""};
        break;
    case mpStarting:
    case mpStart:
        lines = {"Starting", "game...", "", "", ""};
        help.clear();
        break;
    case mpControls:
        for (TKxText* line : MenuTexts)
            line->Text.clear();
        SetControlsTexts(); // its own lines, and the help line
        return;
    default:
        return;
    }
    for (int32_t line = 0; line < 5; ++line)
        MenuTexts[line]->Text = lines[line];
    HelpText->Text = help;
}

void TfrmInterface::DrawPage(float lag) {
    switch (MenuPage) {
    case mpMain:
    case mpOptions:
    case mpDifficulty:
        DrawMenuPanel();
        break;
    case mpInstructions:
        if (InstructionPage == 0) {
            DrawWholeImage(imgIntro, 3, 0, 0);
        } else if (InstructionPage == 1) {
            DrawWholeImage(imgIntro, 4, 0, 0);
        } else {
            MenuPage = mpMain;
            InstructionPage = 0;
        }
        break;
    case mpCredits:
        DrawWholeImage(imgIntro, 5, 0, 0);
        break;
    case mpControls:
        DrawControlsPage();
        break;
    case mpStarting:
        StartFade += lag;
        if (StartFade >= 2) {
            MenuPage = mpStart;
        } else {
            DrawMenuPanel();
            DrawFade(0, 0, 0, StartFade / 2 * 255);
        }
        break;
    default:
        break;
    }
}

void TfrmInterface::DrawMenuPanel() {
    DrawWholeImage(imgIntro, 2, 0, 0);
    DrawPanel(160, 187, 479, 430);
    for (int32_t line = 0; line < 5; ++line)
        MenuTexts[line]->Color = line == MenuCursor ? kSelectedLine : kOtherLine;
    GameTexts->Draw(DXTimer.DeltaTime);
}

void TfrmInterface::DrawPanel(float left, float top, float right, float bottom) {
    // A translucent panel behind the lines, light at two opposite corners and dark at the others.
    constexpr uint32_t light = 0x7FFFFFFF;
    constexpr uint32_t dark = 0x7F000000;
    std::array<TVertex, 4> panel{TVertex{left, top, 0, 1, light, 0, 0}, TVertex{right, top, 0, 1, dark, 0, 0},
                                 TVertex{right, bottom, 0, 1, light, 0, 0},
                                 TVertex{left, bottom, 0, 1, dark, 0, 0}};
    DrawUntexturedQuad(panel);
}

} // namespace tw
