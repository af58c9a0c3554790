#pragma once
// The player's files in the browser's storage: the page mounts the browser's database as the
// settings folder before the game starts (emscripten's IDBFS, at $XDG_CONFIG_HOME), and the
// game writes its settings there as it does on a desktop. The files live in memory until they
// are synced to the database; this syncs them whenever the watched file has changed.

#include <string>
#include <sys/stat.h>

namespace tw {

class TBrowserStorage {
public:
    // Watches the file (empty: nothing to keep).
    explicit TBrowserStorage(std::string file) : file_(std::move(file)) {}
    // Once per turn of the program's loop, and when the program ends.
    void KeepChanges();

private:
    std::string file_;
    struct timespec changed_ {}; // the file's time of change when it was last synced
    off_t size_ = -1;
};

} // namespace tw
