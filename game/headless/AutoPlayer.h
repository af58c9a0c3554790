#pragma once
// The built-in player of a headless run. It plays as a person would, with the keys alone: it
// waits for the menu, starts a game at its difficulty and plays the whole game: it walks, jumps
// and transforms, flies, picks up fuel, shoots what comes, and brings both bosses down with
// charged shots at their weak spots.
//
// By default it first types the immortality code and plays on until the end message and the
// game's own restart. Mortal, it types no code: it dodges, keeps fuel for the water, and when it
// loses its last life the game goes back to the menu as it always does and the player starts
// the next game there. It reads the game's state and never changes it.

#include "game/headless/HeadlessKeys.h"
#include "game/shell/uInterface.h"

#include <cstdint>
#include <cstdio>
#include <memory>

namespace tw {

class TKxLevel;
class TKxRidu;
class TMortalPilot;

class TAutoPlayer {
public:
    // difficulty: the menu's line, 1 to 3; games: how many games to finish (immortal) or to
    // play out, won or lost (mortal). A mortal player tells how each game and each lost life
    // went on `report`.
    TAutoPlayer(int32_t difficulty, int32_t games, bool mortal = false, std::FILE* report = stderr);
    ~TAutoPlayer();

    // Once a frame, before the frame's turn.
    void Act(const TfrmInterface& form, THeadlessKeys& keys);
    // Its games are over and the game after the last one has begun.
    bool Done() const { return done_; }
    int32_t GamesFinished() const { return gamesFinished_; }
    int32_t GamesLost() const { return gamesLost_; }
    // A game has gone on far longer than any game it finishes: it cannot win this one.
    bool Stuck() const { return framesInGame_ > MaxFramesPerGame; }
    static constexpr int64_t MaxFramesPerGame = 200000;

private:
    void CountGames(const TfrmInterface& form);
    void WatchLives(const TfrmInterface& form);
    void UseMenu(const TfrmInterface& form, THeadlessKeys& keys);
    void Play(const TfrmInterface& form, THeadlessKeys& keys);

    int32_t difficulty_;
    int32_t games_;
    bool mortal_;
    std::FILE* report_;
    std::unique_ptr<TMortalPilot> pilot_; // the mortal player's tactics, for the current game
    int32_t gamesFinished_ = 0;
    int32_t gamesLost_ = 0;
    bool done_ = false;
    const TKxLevel* level_ = nullptr;  // the game being played
    bool ending_ = false;              // its end message has come
    bool played_ = false;              // its first frame has run
    bool over_ = false;                // it went back to the menu
    const TKxRidu* cheated_ = nullptr; // the player object the code was typed for
    const TKxRidu* watched_ = nullptr; // the player object whose lives are counted
    int32_t lives_ = 0;                // its lives at the last frame
    int32_t menuWait_ = 0;             // frames until the next menu key
    int64_t frame_ = 0;                // frames of the run
    int64_t framesInGame_ = 0;         // since the run or the current game began
};

} // namespace tw
