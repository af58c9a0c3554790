#pragma once
// The player's settings file (GameSettings.h): read once as the game starts, written again when
// a setting changes. Nothing in it is ever lost:
//   - it is replaced whole (SafeFiles.h), so a crash or a full disk leaves the old file or the
//     new one;
//   - a file with entries the game cannot use still gives the good ones; the bad ones keep their
//     defaults, the player is told which lines they were, and the file is kept as it was beside
//     it as "settings.ini.bad". The file itself is replaced only once the player changes a
//     setting;
//   - a file that cannot be read at all is moved to "settings.ini.bad" when it is replaced;
//   - a folder that cannot be written to is reported once, and the game goes on with the
//     settings in memory.
// Writes happen only where the owner calls Save, between frames.

#include "game/shell/GameSettings.h"

#include <string>

namespace tw {

class TSettingsFile {
public:
    // Settings in memory alone: nothing is read or written.
    TSettingsFile() = default;
    // Reads the file at path (a missing file gives the defaults).
    explicit TSettingsFile(std::string path);

    // The file; empty for settings kept in memory alone.
    const std::string& Path() const { return path_; }

    // The settings the game uses; Save writes them when they differ from the file's.
    TGameSettings Values;

    // What the player is to be told about the file as it was read; empty when all was well.
    const std::string& ReadMessage() const { return readMessage_; }

    // Writes Values when they differ from what the file holds. Returns what the player is to be
    // told: the first failure to write, and nothing after it (nor when all went well).
    std::string Save();

    // Asks for a save once a burst of changes (a window dragged to a new size) has settled:
    // SaveDue then says how many seconds are left (0 or less: save now; infinity: none waits).
    void SaveSoon(double now) { changedAt_ = now; }
    double SaveDue(double now) const;
    static constexpr double SettleSeconds = 0.5;

private:
    std::string BadCopy() const { return path_ + ".bad"; } // "settings.ini.bad" beside the file

    std::string path_;
    TGameSettings saved_; // what the file holds (or gives, read by this game) now
    std::string readMessage_;
    bool moveAsideFirst_ = false; // the file could not be read: keep it as the copy when replacing it
    bool failureReported_ = false;
    double changedAt_ = -1;
};

} // namespace tw
