#pragma once
// The built-in player of a headless run. It plays as a person would, with the keys alone: it
// waits for the menu, starts a game at its difficulty, types the immortality code, and plays
// the whole game: it walks, jumps and transforms, flies, picks up fuel, shoots what comes, and
// brings both bosses down with charged shots at their weak spots, until the end message and
// the game's own restart. It reads the game's state and never changes it.

#include "game/headless/HeadlessKeys.h"
#include "game/shell/uInterface.h"

#include <cstdint>

namespace tw {

class TKxLevel;
class TKxRidu;

class TAutoPlayer {
public:
    // difficulty: the menu's line, 1 to 3; games: how many games to finish.
    TAutoPlayer(int32_t difficulty, int32_t games);

    // Once a frame, before the frame's turn.
    void Act(const TfrmInterface& form, THeadlessKeys& keys);
    // Its games are finished and the game after the last one has begun.
    bool Done() const { return done_; }
    int32_t GamesFinished() const { return gamesFinished_; }
    // A game has gone on far longer than any game it finishes: it cannot win this one.
    bool Stuck() const { return framesInGame_ > MaxFramesPerGame; }
    static constexpr int64_t MaxFramesPerGame = 200000;

private:
    void CountGames(const TfrmInterface& form);
    void UseMenu(const TfrmInterface& form, THeadlessKeys& keys);
    void Play(const TfrmInterface& form, THeadlessKeys& keys);

    int32_t difficulty_;
    int32_t games_;
    int32_t gamesFinished_ = 0;
    bool done_ = false;
    const TKxLevel* level_ = nullptr;  // the game being played
    bool ending_ = false;              // its end message has come
    const TKxRidu* cheated_ = nullptr; // the player object the code was typed for
    int32_t menuWait_ = 0;             // frames until the next menu key
    int64_t framesInGame_ = 0;         // since the run or the current game began
};

} // namespace tw
