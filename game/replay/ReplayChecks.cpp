/*
 * Lists the game's data files, each with its byte size and CRC-32, and compares two such lists by
 * name. OpenReplay joins a version mismatch and any data differences into one message and decides
 * from force whether the replay may play. StateChecksum hashes the state line and then the random
 * seed into a single CRC-32.
 */
#include "game/replay/ReplayChecks.h"

#include "game/headless/StateDump.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <zlib.h>

namespace tw {

namespace {

namespace fs = std::filesystem;

// A missing or unreadable file is kept with size 0 and checksum 0, so that a difference names it.
TReplayDataFile Checked(const fs::path& path, const std::string& name) {
    TReplayDataFile file{name, 0, 0};
    std::ifstream in(path, std::ios::binary);
    // zlib's starting value for a CRC-32 with no bytes yet.
    uLong crc = crc32(0, Z_NULL, 0);
    char buffer[1 << 16];
    // A short final read sets the stream's fail state, but its gcount is counted before the loop
    // stops, so the last partial block is included.
    while (in) {
        in.read(buffer, sizeof buffer);
        const std::streamsize got = in.gcount();
        if (got <= 0) break;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer), static_cast<uInt>(got));
        file.Size += static_cast<uint64_t>(got);
    }
    file.Crc = static_cast<uint32_t>(crc);
    return file;
}

} // namespace

std::vector<TReplayDataFile> GameDataFiles(const std::string& dataFile) {
    const fs::path data(dataFile);
    std::vector<TReplayDataFile> files{Checked(data, data.filename().string())};
    std::vector<std::string> sounds;
    std::error_code error;
    // The error_code overloads make a missing FX folder give only the data file, with no
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(data.parent_path() / "FX", error))
        if (entry.is_regular_file(error)) sounds.push_back(entry.path().filename().string());
    // Sorted so that the list's order does not depend on the order the directory yields its
    // entries.
    std::sort(sounds.begin(), sounds.end());
    for (const std::string& sound : sounds)
        files.push_back(Checked(data.parent_path() / "FX" / sound, "FX/" + sound));
    return files;
}

std::string DataDifference(const std::vector<TReplayDataFile>& recorded,
                           const std::vector<TReplayDataFile>& now) {
    // If a name occurs twice, the later file is the one kept.
    std::map<std::string, const TReplayDataFile*> current;
    for (const TReplayDataFile& file : now)
        current[file.Name] = &file;
    std::string difference;
    auto add = [&difference](const std::string& what) {
        difference += (difference.empty() ? "" : ", ") + what;
    };
    for (const TReplayDataFile& file : recorded) {
        const auto found = current.find(file.Name);
        // Size 0 is how an unreadable file is kept, so it counts as missing; an empty file
        // recorded and present is therefore also reported missing.
        if (found == current.end() || found->second->Size == 0)
            add(file.Name + " is missing");
        else if (!(*found->second == file))
            add(file.Name + " differs");
        // Matched names are removed, so whatever remains in the map exists only now; it is
        // reported in name order.
        if (found != current.end()) current.erase(found);
    }
    for (const auto& [name, file] : current)
        add(name + " is new");
    return difference;
}

bool OpenReplay(const std::string& path, const std::string& version, const std::string& dataFile, bool force,
                TReplay& replay, std::string& message) {
    if (LoadReplay(path, replay, message) != TReplayStatus::Ok) return false;
    std::string difference;
    // Example: "was recorded with Tarnwing 1.2, this is 1.3".
    if (replay.ProgramVersion != version)
        difference = "was recorded with Tarnwing " + replay.ProgramVersion + ", this is " + version;
    if (const std::string data = DataDifference(replay.Data, GameDataFiles(dataFile)); !data.empty())
        difference +=
            (difference.empty() ? "was recorded with other game data: " : "; with other game data: ") + data;
    if (difference.empty()) return true;
    message = path + " " + difference + (force ? "; playing it anyway" : " (--force plays it anyway)");
    // A forced replay returns true with the message still set, for the caller to show as a
    // warning.
    return force;
}

uint32_t StateChecksum(const TfrmInterface& form, int64_t frame) {
    const std::string line = StateDump(form, frame);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(line.data()), static_cast<uInt>(line.size()));
    const uint32_t seed = form.World.Random.Seed;
    // The seed goes in as four bytes, low byte first, so the checksum does not depend on the
    // host's byte order: seed 0x01020304 adds 04 03 02 01.
    const Bytef bytes[4] = {static_cast<Bytef>(seed), static_cast<Bytef>(seed >> 8),
                            static_cast<Bytef>(seed >> 16), static_cast<Bytef>(seed >> 24)};
    return static_cast<uint32_t>(crc32(crc, bytes, 4));
}

} // namespace tw
