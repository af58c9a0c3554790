/*
 * Keeps the replays a window records as dated files in the player's state folder and trims them to
 * a count. KeepReplayFile makes the folder, writes the bytes through WriteDatedFile, and only
 * after a successful write calls RemoveOldest. RemoveOldest sorts the matching files newest first
 * and deletes everything past the first `keep`. Only regular files named "Tarnwing ….replay" are
 * counted or removed.
 */
#include "platform/ReplayFolder.h"

#include "platform/DatedFiles.h"
#include "platform/UserFolders.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

namespace tw {

namespace fs = std::filesystem;

namespace {

// WriteDatedFile writes with this extension and RemoveOldest matches on it, so the two must agree
// or old replays are never trimmed.
constexpr std::string_view kExtension = ".replay";

// The oldest replays beyond `keep` go; files of other kinds in the folder stay.
void RemoveOldest(const fs::path& folder, size_t keep) {
    struct TFile {
        fs::file_time_type Written;
        fs::path Path;
    };
    std::vector<TFile> files;
    std::error_code error;
    // A folder that cannot be listed leaves the loop empty, so nothing is removed.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(error) || !name.starts_with("Tarnwing ") || !name.ends_with(kExtension))
            continue;
        files.push_back({entry.last_write_time(error), entry.path()});
    }
    if (files.size() <= keep) return;
    // Newest first, with equal times ordered by name so the order is fixed. With keep 50 and 53
    // files, indices 50 to 52 (the three oldest) are removed.
    std::sort(files.begin(), files.end(), [](const TFile& a, const TFile& b) {
        return a.Written != b.Written ? a.Written > b.Written : a.Path > b.Path;
    });
    for (size_t i = keep; i < files.size(); ++i)
        fs::remove(files[i].Path, error);
}

} // namespace

std::string ReplayFolder() {
    const std::string state = StateHome();
    return state.empty() ? std::string() : state + "/tarnwing/replays";
}

std::string KeepReplayFile(const std::string& folder, std::span<const uint8_t> bytes, const std::tm& started,
                           size_t keep, std::string& whyNot) {
    if (folder.empty()) {
        whyNot = "there is no home folder to keep replays in";
        return {};
    }
    std::error_code error;
    fs::create_directories(folder, error);
    int written = 0;
    std::string path = WriteDatedFile(folder, bytes, started, kExtension, written);
    if (path.empty()) {
        // WriteDatedFile hands back its failure in `written` as an errno value, which strerror
        // turns into words.
        whyNot = "cannot write a replay into " + folder + ": " + std::strerror(written);
        return {};
    }
    // Trimming comes after the write, so the new file counts among the `keep` newest.
    RemoveOldest(folder, keep);
    return path;
}

} // namespace tw
