// The controls page ("Set keys" on the options page): every action with its key and its pad
// button, then "Reset to defaults" and "Back". Enter on an action waits for the next key or pad
// button and binds it; a key or button another action had goes over to it, and that action
// takes the old one. The page's own keys are fixed (up, down, Enter, Escape), whatever is bound,
// so a player can never lock themselves out of the menus.

#include "engine/input/KeyNames.h"
#include "game/shell/GameAssets.h"
#include "game/shell/uInput.h"
#include "game/shell/uInterface.h"

namespace tw {

namespace {

constexpr uint32_t kSelectedLine = 0xFF00FF00;
constexpr uint32_t kOtherLine = 0xFF007F00;
constexpr uint32_t kHeading = 0xFF000000;
constexpr const char* kHelp = "Up/down/enter to use menu. Esc to return";
constexpr const char* kWaiting = "Press a key... Esc to cancel";

// The page's table: the panel, a heading over the key and pad columns, one line per action and
// the two lines below them, in text a little smaller than the five-line pages'.
constexpr float kPanelLeft = 24, kPanelTop = 150, kPanelRight = 615, kPanelBottom = 436;
constexpr int32_t kTitleX = 40, kKeyX = 256, kPadX = 448;
constexpr int32_t kHeadingY = 155, kFirstLineY = 182, kLineStep = 28;
// Narrowed to fit three columns, but at full height: every row of the glyphs stays (a smaller
// height drops rows, and with them the bar of an "A").
constexpr float kScaleX = 0.75f, kScaleY = 1.0f;

} // namespace

void TfrmInterface::KeyInControls(const KeyDownEvent& key) {
    if (WaitingForBinding) {
        if (key.Key == vkEscape) {
            WaitingForBinding = false;
            return;
        }
        // A held key's repeats and keys the game cannot name (nor read) leave it waiting.
        if (key.Repeat || KeyName(key.Code).empty()) return;
        Settings.Values.Controls.BindKey(static_cast<TGameAction>(ControlsCursor), key.Code);
        AssignBoundKeys();
        WaitingForBinding = false;
        return;
    }
    switch (key.Key) {
    case vkUp:
        ControlsCursor = ControlsCursor == 0 ? ControlsLines - 1 : ControlsCursor - 1;
        break;
    case vkDown:
        ControlsCursor = ControlsCursor == ControlsLines - 1 ? 0 : ControlsCursor + 1;
        break;
    case vkEscape:
        MenuPage = mpOptions;
        break;
    case vkReturn:
        if (ControlsCursor < GameActionCount) {
            WaitingForBinding = true;
        } else if (ControlsCursor == ControlsResetLine) {
            Settings.Values.Controls = TControlBindings::Defaults();
            AssignBoundKeys();
        } else {
            MenuPage = mpOptions;
        }
        break;
    default:
        break;
    }
}

void TfrmInterface::AssignBoundKeys() {
    if (GameInput) AssignKeys(*GameInput, Settings.Values.Controls);
}

void TfrmInterface::SetControlsTexts() {
    if (!ControlsHeading) {
        const auto add = [this](int32_t x, int32_t y, TBitmapFontPositionMode mode) {
            return GameTexts->Add(x, y, kOtherLine, kScaleX, kScaleY, "", -1, -1, 0, mode);
        };
        ControlsHeading =
            GameTexts->Add(kKeyX, kHeadingY, kHeading, kScaleX, kScaleY, "", -1, -1, 0, pmTopLeft);
        for (int32_t line = 0; line < ControlsLines; ++line) {
            const int32_t y = kFirstLineY + line * kLineStep;
            TControlsLine& texts = ControlsTexts[line];
            if (line < GameActionCount) {
                texts.Title = add(kTitleX, y, pmTopLeft);
                texts.Key = add(kKeyX, y, pmTopLeft);
                texts.Pad = add(kPadX, y, pmTopLeft);
            } else {
                texts.Title = add(320, y + 6, pmCenter); // centred like the five-line pages, on the same rows
            }
        }
    }
    ControlsHeading->Text = "Key             Pad"; // "Pad" sixteen characters on: over the pad column
    const TControlBindings& controls = Settings.Values.Controls;
    for (int32_t line = 0; line < ControlsLines; ++line) {
        TControlsLine& texts = ControlsTexts[line];
        const bool waiting = WaitingForBinding && line == ControlsCursor;
        if (line < GameActionCount) {
            const auto action = static_cast<TGameAction>(line);
            texts.Title->Text = ActionTitle(action);
            texts.Key->Text = waiting ? "?" : std::string(KeyName(controls.Keys[action]));
            texts.Pad->Text = waiting ? "?" : std::string(PadButtonName(controls.PadButtons[action]));
        } else {
            texts.Title->Text = line == ControlsResetLine ? "Reset to defaults" : "Back";
        }
        for (TKxText* text : {texts.Title, texts.Key, texts.Pad})
            if (text) text->Color = line == ControlsCursor ? kSelectedLine : kOtherLine;
    }
    const char* help = WaitingForBinding ? kWaiting : kHelp;
    if (HelpText->Text != help) {
        HelpText->Text = help;
        HelpText->TypePos = -1; // shown whole: the help line is not typed out again
    }
}

void TfrmInterface::RemoveControlsTexts() {
    if (!ControlsHeading) return;
    GameTexts->Remove(ControlsHeading);
    ControlsHeading = nullptr;
    for (TControlsLine& texts : ControlsTexts) {
        for (TKxText* text : {texts.Title, texts.Key, texts.Pad})
            if (text) GameTexts->Remove(text);
        texts = {};
    }
}

void TfrmInterface::DrawControlsPage() {
    DrawWholeImage(imgIntro, 2, 0, 0);
    // Three times over: the wide table stands over the background's figure, which must not show
    // through the lines as it does not behind the narrow five-line panel.
    for (int layer = 0; layer < 3; ++layer)
        DrawPanel(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom);
    GameTexts->Draw(DXTimer.DeltaTime);
}

void TfrmInterface::SaveSettings() {
    if (GameMusic) {
        Settings.Values.SoundVolume = GameMusic->SoundVolume;
        Settings.Values.MusicVolume = GameMusic->MusicVolume;
    }
    if (const std::string failure = Settings.Save(); !failure.empty()) Errors.Report(failure);
}

} // namespace tw
