#pragma once
// The one way events from outside reach the form: its showing, keys going down, typed
// characters, pad buttons, window messages, the pause when the window loses the focus, game
// pads plugged in or out, and the window closing. The program's window, a headless run's keys
// and a replay all hand their events to the form through here, so a recording sees every one
// of them, in order, before the form acts on it. A recording also keeps the settings the form
// was shown with, which give the recorded keys and buttons their meaning.

#include "game/replay/ReplayRecords.h"
#include "game/shell/uInterface.h"

namespace tw {

class TReplayRecorder;

class TFormEvents {
public:
    explicit TFormEvents(TfrmInterface& form) : form_(form) {}

    // Records every event from now on; nullptr stops.
    void SetRecorder(TReplayRecorder* recorder) { recorder_ = recorder; }

    void Show();
    void KeyDown(const KeyDownEvent& key);
    void KeyDown(uint16_t key, TShiftState shift) { KeyDown(KeyDownEvent{key, shift}); }
    void KeyPress(char character);
    // True when the form took the button (TfrmInterface::FormPadButton).
    bool PadButton(int32_t button);
    void Message(const WindowMessage& message);
    // The window lost the focus: a running game pauses.
    void PauseGame();
    // Controllers came or went: the game looks for its pad again.
    void PadsReplugged();
    void Close();

    // A recorded event, handed to the form again. False for records that are no event.
    bool Replay(const TReplayRecord& record);

    TfrmInterface& Form() const { return form_; }

private:
    void Record(const TReplayRecord& record);

    TfrmInterface& form_;
    TReplayRecorder* recorder_ = nullptr;
};

} // namespace tw
