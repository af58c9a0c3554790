/*
 * Every event handler builds a replay record and hands it to the recorder, when one is set, before
 * the form sees the event. Most handlers then run the form's handling inside its error runner.
 * Replay turns a record back into the same call, so a replayed event is recorded again whenever a
 * recorder is set. Show brackets the form's showing with the settings before it and the shown form
 * after it.
 */
#include "game/replay/FormEvents.h"

#include "game/replay/ReplayRecorder.h"
#include "game/shell/GameSettings.h"
#include "game/shell/uInput.h"

namespace tw {

void TFormEvents::Record(const TReplayRecord& record) {
    if (recorder_) recorder_->Record(record);
}

void TFormEvents::Show() {
    // As the settings file would hold them, so that a person can read them in the replay.
    if (recorder_) recorder_->SetSettings(WriteSettings(form_.Settings.Values));
    form_.Errors.Run([this] { form_.FormShow(); });
    // After FormShow, so the recorder sees the form as it stands once shown.
    if (recorder_) recorder_->Shown(form_);
}

void TFormEvents::KeyDown(const KeyDownEvent& key) {
    TReplayRecord record;
    record.Kind = TReplayRecordKind::KeyDown;
    record.Key = key.Key;
    record.Shift = key.Shift;
    record.Code = key.Code;
    record.Repeat = key.Repeat;
    Record(record);
    form_.Errors.Run([&] { form_.FormKeyDown(key); });
}

bool TFormEvents::PadButton(int32_t button) {
    TReplayRecord record;
    record.Kind = TReplayRecordKind::PadButton;
    record.Button = static_cast<uint8_t>(button);
    Record(record);
    // Starts false, so the result is false unless the form's handler sets it.
    bool taken = false;
    form_.Errors.Run([&] { taken = form_.FormPadButton(button); });
    return taken;
}

void TFormEvents::PauseGame() {
    TReplayRecord record;
    record.Kind = TReplayRecordKind::PauseGame;
    Record(record);
    form_.Errors.Run([this] { form_.PauseGame(); });
}

void TFormEvents::KeyPress(char character) {
    TReplayRecord record;
    record.Kind = TReplayRecordKind::KeyPress;
    record.Character = character;
    Record(record);
    form_.Errors.Run([&] { form_.FormKeyPress(character); });
}

void TFormEvents::Message(const WindowMessage& message) {
    TReplayRecord record;
    record.Kind = TReplayRecordKind::WindowMessage;
    record.Message = message;
    Record(record);
    form_.Errors.Run([&] { form_.DispatchWindowMessage(message); });
}

void TFormEvents::PadsReplugged() {
    TReplayRecord record;
    record.Kind = TReplayRecordKind::PadsReplugged;
    Record(record);
    // The record is kept even without game input; its replay then also does nothing.
    if (form_.GameInput) form_.Errors.Run([this] { FindGamePad(*form_.GameInput); });
}

void TFormEvents::Close() {
    TReplayRecord record;
    record.Kind = TReplayRecordKind::Close;
    Record(record);
    // Unlike the other events, closing calls the form directly, outside the error runner.
    form_.Close();
}

bool TFormEvents::Replay(const TReplayRecord& record) {
    switch (record.Kind) {
    case TReplayRecordKind::KeyDown:
        // All four recorded fields are rebuilt, so a replayed key carries its original Repeat
        // flag.
        KeyDown(KeyDownEvent{record.Key, record.Shift, record.Code, record.Repeat});
        return true;
    case TReplayRecordKind::PadButton:
        // The replayed call's result is dropped; only the form's reaction matters here.
        PadButton(record.Button);
        return true;
    case TReplayRecordKind::PauseGame:
        PauseGame();
        return true;
    case TReplayRecordKind::KeyPress:
        KeyPress(record.Character);
        return true;
    case TReplayRecordKind::WindowMessage:
        Message(record.Message);
        return true;
    case TReplayRecordKind::PadsReplugged:
        PadsReplugged();
        return true;
    case TReplayRecordKind::Close:
        Close();
        return true;
    // Any other kind is left to the caller.
    default:
        return false;
    }
}

} // namespace tw
