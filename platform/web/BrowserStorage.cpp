#include "platform/web/BrowserStorage.h"

#include <emscripten.h>

namespace tw {

namespace {

// clang-format off
// Writes the folders the page mounted from the browser's database back to it; a sync asked
// for while one runs follows it.
EM_JS(void, SyncBrowserStorage, (), {
    if (Module['twSyncing']) {
        Module['twSyncAgain'] = true;
        return;
    }
    Module['twSyncing'] = true;
    FS.syncfs(false, function(error) {
        Module['twSyncing'] = false;
        if (error) err("tarnwing: the settings could not be kept in the browser's storage: " + error);
        if (Module['twSyncAgain']) {
            Module['twSyncAgain'] = false;
            _tw_sync_browser_storage();
        }
    });
});
// clang-format on

} // namespace

void TBrowserStorage::KeepChanges() {
    if (file_.empty()) return;
    struct stat now {};
    if (stat(file_.c_str(), &now) != 0) return;
    if (now.st_mtim.tv_sec == changed_.tv_sec && now.st_mtim.tv_nsec == changed_.tv_nsec && now.st_size == size_)
        return;
    changed_ = now.st_mtim;
    size_ = now.st_size;
    SyncBrowserStorage();
}

} // namespace tw

extern "C" EMSCRIPTEN_KEEPALIVE void tw_sync_browser_storage() {
    tw::SyncBrowserStorage();
}
