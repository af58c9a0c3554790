#pragma once
// What a window run does at the end of each of its frames, that is after each tick of its frame
// timer: the frame ends in the run's recording, every game is kept in the replay folder once it
// ends (from the program's start, so that it replays exactly, with its own start marked), and
// the state line is printed every --dump-every frames.

#include "game/replay/ReplayRecorder.h"
#include "game/shell/uInterface.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

namespace tw {

class TWindowRecording {
public:
    // folder: where games are kept (empty: nowhere); dumpEvery: 0 for no state lines.
    TWindowRecording(TfrmInterface& form, TReplayRecorder& recorder, std::string folder, int64_t dumpEvery,
                     std::FILE* out);

    // Follows the form's frames from now on; after the form was shown.
    void Attach();
    // The run ends: a game still running is kept.
    void Finish();

private:
    void EndFrame();
    void KeepGame();

    TfrmInterface& form_;
    TReplayRecorder& recorder_;
    std::string folder_;
    int64_t dumpEvery_;
    std::FILE* out_;
    const void* level_ = nullptr; // the running game's level; none between games
    int64_t gameStart_ = 0;
    std::tm started_{};
};

} // namespace tw
