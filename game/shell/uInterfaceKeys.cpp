// The form's keys: the menu and its pages, the pause, and the typed cheat codes.

#include "game/player/uSpriteRidu.h"
#include "game/shell/uInput.h"
#include "game/shell/uInterface.h"

#include <algorithm>
#include <cctype>

namespace tw {

void TfrmInterface::FormKeyDown(uint16_t Key, TShiftState Shift) {
    FormKeyDown(KeyDownEvent{Key, Shift});
}

void TfrmInterface::FormKeyDown(const KeyDownEvent& Key) {
    KeyDownEvent key = Key;
    if (key.Code == 0) key.Code = static_cast<uint8_t>(VirtualKeyToKeyCode(key.Key));
    if (!InMenu) {
        KeyInGame(key);
        return;
    }
    const uint8_t page = MenuPage;
    KeyInMenu(key);
    // Leaving the pages where settings change writes them (the way from one to the other too).
    if ((page == mpOptions || page == mpControls) && MenuPage != page) SaveSettings();
}

void TfrmInterface::KeyInMenu(const KeyDownEvent& event) {
    if (MenuPage == mpControls) {
        KeyInControls(event);
        return;
    }
    const uint16_t key = event.Key;
    if (key == vkEscape) MenuPage = mpMain; // from any page; on the starting page it cancels the start
    if (MenuPage == mpInstructions) {
        ++InstructionPage; // any key turns the page; after the second the menu returns
        return;
    }
    if (MenuPage == mpCredits) {
        MenuPage = mpMain;
        return;
    }
    if (key == vkUp) MenuCursor = MenuCursor == 0 ? 4 : MenuCursor - 1;
    if (key == vkDown) MenuCursor = MenuCursor == 4 ? 0 : MenuCursor + 1;
    if (key == vkReturn) {
        switch (MenuPage) {
        case mpMain: {
            static constexpr uint8_t pages[] = {mpDifficulty, mpInstructions, mpOptions, mpCredits};
            if (MenuCursor < 4)
                MenuPage = pages[MenuCursor];
            else
                Close();
            break;
        }
        case mpOptions:
            if (MenuCursor == 0) {
                MenuPage = mpControls;
                ControlsCursor = 0;
                WaitingForBinding = false;
            }
            if (MenuCursor == 3) MenuPage = mpMain; // the volumes use left and right
            break;
        case mpDifficulty:
            if (MenuCursor <= 2) {
                Difficulty = MenuCursor + 1;
                MenuPage = mpStarting;
                StartFade = 0;
            } else {
                MenuPage = mpMain;
            }
            break;
        default:
            break;
        }
    }
    if ((key == vkLeft || key == vkRight) && MenuPage == mpOptions) ChangeVolume(key == vkLeft ? -10 : 10);
}

void TfrmInterface::ChangeVolume(int32_t step) {
    if (MenuCursor == 1) GameMusic->SoundVolume += step;
    if (MenuCursor == 2) GameMusic->MusicVolume += step;
    // Whatever line is selected, both volumes are clamped and handed to every song and sound.
    GameMusic->ApplyVolumes();
    if (MenuCursor == 1) GameMusic->PlaySound(0); // a sample of the new volume
}

void TfrmInterface::KeyInGame(const KeyDownEvent& key) {
    // The pause key is the one the game's keyboard reads for it.
    const int32_t pauseKey = GameInput ? GameInput->Keyboard().Assigns[ActionStates[gaPause]]
                                       : Settings.Values.Controls.Keys[gaPause];
    if (SkipFrame)
        Resume(key.Key);
    else if (key.Code == pauseKey)
        Pause();
}

void TfrmInterface::PauseGame() {
    if (!InMenu && !SkipFrame) Pause();
}

bool TfrmInterface::FormPadButton(int32_t Button) {
    if (InMenu && MenuPage == mpControls && WaitingForBinding) {
        if (ControlsCursor < GameActionCount)
            Settings.Values.Controls.BindPadButton(static_cast<TGameAction>(ControlsCursor), Button);
        WaitingForBinding = false;
        return true;
    }
    if (!InMenu && !SkipFrame && Button == Settings.Values.Controls.PadButtons[gaPause]) {
        Pause();
        return true;
    }
    return false;
}

void TfrmInterface::Pause() {
    SkipFrame = true;
    DXScreen.BeginFrame();
    PauseText =
        GameTexts->Add(320, 80, 0xFFFFFFFF, 1.0f, 1.0f, "Paused. Press ENTER to exit", -1, -1, 0, pmCenter);
    GameTexts->Draw(DXTimer.DeltaTime);
    DXScreen.EndFrame();
    DXTimer.SetEnabled(false);
}

void TfrmInterface::Resume(uint16_t key) {
    GameTexts->Remove(PauseText);
    PauseText = nullptr;
    if (key == vkReturn) ReturnToMenu();
    // The turn after this one is skipped, so the pause does not count as lag.
    DXTimer.SetEnabled(true);
}

namespace {

struct TCheat {
    const char* Code; // found anywhere in what was typed, in any case
    const char* Message;
    void (*Grant)(TKxRidu& player);
};

const TCheat kCheats[] = {
    {"MANGOVERT", "Ridu gains a new life.", [](TKxRidu& player) { player.Lives += 1; }},
    {"PLOVERSTACK", "Ridu gains infinite shields.", [](TKxRidu& player) { player.InfiniteShields = true; }},
    {"FALCONDRIFTS", "Ridu becomes imortal.", [](TKxRidu& player) { player.Immortal = true; }},
};

} // namespace

void TfrmInterface::FormKeyPress(char Key) {
    TKxRidu* player = World.GamePlayer;
    if (!player) return; // typing counts from the first game on
    TypedKeys += Key;
    std::string typed = TypedKeys;
    std::transform(typed.begin(), typed.end(), typed.begin(),
                   [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    for (const TCheat& cheat : kCheats) {
        if (typed.find(cheat.Code) == std::string::npos) continue;
        cheat.Grant(*player);
        GameTexts->Add(320, 240, 0xFFFF0000, 1.0f, 1.0f, cheat.Message, 5, 2, 0, pmCenter);
        TypedKeys.clear();
        return;
    }
}

} // namespace tw
