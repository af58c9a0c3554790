#include "game/replay/FormEvents.h"

#include "game/replay/ReplayRecorder.h"
#include "game/shell/uInput.h"

namespace tw {

void TFormEvents::Record(const TReplayRecord& record) {
    if (recorder_) recorder_->Record(record);
}

void TFormEvents::Show() {
    form_.Errors.Run([this] { form_.FormShow(); });
    if (recorder_) recorder_->Shown(form_);
}

void TFormEvents::KeyDown(uint16_t key, TShiftState shift) {
    TReplayRecord record;
    record.Kind = TReplayRecordKind::KeyDown;
    record.Key = key;
    record.Shift = shift;
    Record(record);
    form_.Errors.Run([&] { form_.FormKeyDown(key, shift); });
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
    if (form_.GameInput) form_.Errors.Run([this] { FindGamePad(*form_.GameInput); });
}

void TFormEvents::Close() {
    TReplayRecord record;
    record.Kind = TReplayRecordKind::Close;
    Record(record);
    form_.Close();
}

bool TFormEvents::Replay(const TReplayRecord& record) {
    switch (record.Kind) {
    case TReplayRecordKind::KeyDown:
        KeyDown(record.Key, record.Shift);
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
    default:
        return false;
    }
}

} // namespace tw
