/*
 * After each tick of the form's frame timer, ends the frame in the recorder, may print a state
 * line, and watches the form's level: a change of level ends one game and starts the next, and an
 * ended game is saved as a replay from its start frame. Finish saves a game still running.
 */
#include "game/replay/WindowRecording.h"

#include "game/headless/StateDump.h"
#include "platform/ReplayFolder.h"

namespace tw {

TWindowRecording::TWindowRecording(TfrmInterface& form, TReplayRecorder& recorder, std::string folder,
                                   int64_t dumpEvery, std::FILE* out)
    : form_(form), recorder_(recorder), folder_(std::move(folder)), dumpEvery_(dumpEvery), out_(out) {}

void TWindowRecording::Attach() {
    // The handler set before is kept and runs first, so the frame's work comes before its recorded
    // end.
    form_.DXTimer.OnTimer = [this, turn = form_.DXTimer.OnTimer](TVantaTimer& timer) {
        if (turn) turn(timer);
        EndFrame();
    };
}

void TWindowRecording::EndFrame() {
    recorder_.EndFrame(form_);
    const int64_t frame = recorder_.Frames();
    if (dumpEvery_ > 0 && frame % dumpEvery_ == 0) PrintStateLine(out_, form_, frame);

    // A game starts from the menu or, after the end, by itself; either way with a new level.
    const void* level = form_.InMenu ? nullptr : form_.World.GameLevel;
    if (level == level_) return;
    if (level_) KeepGame();
    level_ = level;
    if (!level) return;
    gameStart_ = frame;
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &started_);
}

void TWindowRecording::KeepGame() {
    if (folder_.empty()) return;
    std::string whyNot;
    if (KeepReplayFile(folder_, ReplayFileBytes(recorder_.Replay(gameStart_)), started_, KeptReplays, whyNot)
            .empty()) {
        std::fprintf(stderr, "tarnwing: %s; no more games are kept\n", whyNot.c_str());
        // After one failure the folder is cleared, so no later game is tried.
        folder_.clear();
    }
}

void TWindowRecording::Finish() {
    if (level_) KeepGame();
    level_ = nullptr;
}

} // namespace tw
