#pragma once
// A replay file: what entered the game during a run, frame by frame, with what the run started
// from (the program's version, the game data's checksums, the random seed, the clock's rate).
//
//   "TWREPLAY"  8 bytes
//   format      32-bit word, ReplayFormat
//   size        64 bits, the whole file's bytes
//   body        a zlib stream: the header fields below, then the records (ReplayRecords.h)
//   checksum    32-bit word, the CRC-32 of every byte before it
// Numbers are little-endian. A file cut short, changed or of another format is told apart from
// the others before any of it is used, so a damaged replay never plays.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tw {

inline constexpr uint32_t ReplayFormat = 1;

// One file of the game's data, as the run found it.
struct TReplayDataFile {
    std::string Name; // relative to the data folder, with "/" between folders
    uint64_t Size = 0;
    uint32_t Crc = 0; // CRC-32 of its bytes
    bool operator==(const TReplayDataFile&) const = default;
};

struct TReplay {
    std::string ProgramVersion;
    std::vector<TReplayDataFile> Data;
    uint32_t Seed = 0;           // what the game seeded its random numbers with
    uint64_t ClockFrequency = 0; // ticks a second of the clock the frame timer measured with
    int64_t Frames = 0;          // frame ends in the records
    int64_t GameStartFrame = 0;  // the frame in which the game this file was kept for starts; 0: none
    std::string Settings;        // the settings the run started with, as their file holds them; may be empty
    std::string RecordedAt;      // local date and time of the start, "2025-01-31 14:05:09"
    std::vector<uint8_t> Records;
};

enum class TReplayStatus { Ok, Unreadable, NotAReplay, Truncated, Damaged, OtherFormat };

// The file's bytes, and the body's alone (before it is packed).
std::vector<uint8_t> ReplayFileBytes(const TReplay& replay);
std::vector<uint8_t> ReplayBodyBytes(const TReplay& replay);

// Reads a replay from the file's bytes; anything but Ok leaves `why`, in words that follow the
// file's name ("is truncated: ...").
TReplayStatus ParseReplay(std::span<const uint8_t> bytes, TReplay& replay, std::string& why);

// The body alone (the header fields and the records, uncompressed): every record must read
// back whole, the frames must add up and the state checksums stand where they belong.
TReplayStatus ParseReplayBody(std::span<const uint8_t> body, TReplay& replay, std::string& why);

// Writes the file as the settings are written (SafeFiles.h): through a temporary one beside it,
// flushed to the disk, so an existing file is only ever replaced by a whole new one. False with
// the reason when it cannot.
bool SaveReplay(const TReplay& replay, const std::string& path, std::string& whyNot);

// Reads the file; anything but Ok leaves a message that names it.
TReplayStatus LoadReplay(const std::string& path, TReplay& replay, std::string& message);

} // namespace tw
