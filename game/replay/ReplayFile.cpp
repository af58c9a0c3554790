/*
 * Turns a TReplay into the bytes of a replay file and back. Writing, BodyOf lays out the header
 * fields and the raw records, Deflate packs them with zlib, and ReplayFileBytes wraps the packed
 * body in the envelope: magic, format, total size, and a trailing CRC-32. Reading, ParseReplay
 * checks the envelope from the outside in (magic, length, checksum, format). Inflate then unpacks
 * the body, and ParseReplayBody reads the fields back in BodyOf's order and has CheckRecords walk
 * every record. SaveReplay and LoadReplay add the disk on either side.
 */
#include "game/replay/ReplayFile.h"

#include "game/replay/ReplayBytes.h"
#include "game/replay/ReplayRecords.h"
#include "platform/SafeFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <zlib.h>

namespace tw {

namespace {

constexpr char Magic[8] = {'T', 'W', 'R', 'E', 'P', 'L', 'A', 'Y'};
// 8 + 4 + 8 = 20 bytes: the packed body starts at byte 20, and a file shorter than that cannot
// even hold its size field.
constexpr size_t EnvelopeStart = sizeof Magic + 4 + 8; // the magic, the format, the size
// 24 bytes of envelope around the body, so a file whose packed body is 1000 bytes is 1024 bytes
// long.
constexpr size_t EnvelopeSize = EnvelopeStart + 4;     // and the checksum at the end
// No run of ours comes near these; a body that would is no replay of ours.
constexpr size_t MaxBody = size_t{256} << 20;
// Each text the body holds (the version, data file names, settings, start time) is read against
// this cap, and the count of data files against MaxDataFiles; the caps are handed to the reader
// with each length or count it reads.
constexpr size_t MaxText = 1 << 16;
constexpr size_t MaxDataFiles = 1024;

uint32_t Crc32(std::span<const uint8_t> bytes) {
    // crc32 with no buffer gives zlib's starting value, so the result is the plain CRC-32 of the
    // bytes.
    uLong crc = crc32(0, Z_NULL, 0);
    // zlib takes at most 4 GiB at a time; no replay is that large.
    return static_cast<uint32_t>(crc32(crc, bytes.data(), static_cast<uInt>(bytes.size())));
}

// Little-endian: the byte at at+7 is shifted in first and ends in the top eight bits. The caller
// must have checked that eight bytes stand at `at`.
uint64_t Read64(std::span<const uint8_t> bytes, size_t at) {
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = value << 8 | bytes[at + i];
    return value;
}

uint32_t Read32(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// Lays out the body in the one order ParseReplayBody reads it, so a field added, moved or dropped
// here must change there too, together with ReplayFormat. The data file list and the records each
// follow their count, and the records are copied as raw bytes.
std::vector<uint8_t> BodyOf(const TReplay& replay) {
    std::vector<uint8_t> body;
    TByteWriter out(body);
    out.String(replay.ProgramVersion);
    out.Word(replay.Seed);
    out.Unsigned(replay.ClockFrequency);
    out.Unsigned(static_cast<uint64_t>(replay.Frames));
    out.Unsigned(static_cast<uint64_t>(replay.GameStartFrame));
    out.Unsigned(replay.Data.size());
    for (const TReplayDataFile& file : replay.Data) {
        out.String(file.Name);
        out.Unsigned(file.Size);
        out.Word(file.Crc);
    }
    out.String(replay.Settings);
    out.String(replay.RecordedAt);
    out.Unsigned(replay.Records.size());
    body.insert(body.end(), replay.Records.begin(), replay.Records.end());
    return body;
}

// zlib's default level: a window packs its whole run so far when a game ends, on the game's
// own thread, and the best level took six times as long there for files 1.4% smaller.
std::vector<uint8_t> Deflate(const std::vector<uint8_t>& body) {
    // compressBound is zlib's worst case for this input, so the single call has room; the buffer
    // is then cut to what was written.
    uLongf size = compressBound(static_cast<uLong>(body.size()));
    std::vector<uint8_t> packed(size);
    if (compress2(packed.data(), &size, body.data(), static_cast<uLong>(body.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    packed.resize(size);
    return packed;
}

// The body, unpacked; false when the stream is damaged, ends early or unpacks to too much.
bool Inflate(std::span<const uint8_t> packed, std::vector<uint8_t>& body, std::string& why) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        why = "is damaged: it cannot be unpacked";
        return false;
    }
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    int status = Z_OK;
    uint8_t chunk[1 << 16];
    // Unpacks 64 KiB at a time until zlib reports the stream's end or an error. Each pass appends
    // what it wrote, so the body grows only as far as the data goes and stops once it passes
    // MaxBody.
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        body.insert(body.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        if (body.size() > MaxBody) status = Z_MEM_ERROR;
        if (status == Z_BUF_ERROR && stream.avail_in == 0) break; // the stream ended early
    }
    // Input left over after the stream's end counts as damage, as does any stop before the end.
    const bool whole = status == Z_STREAM_END && stream.avail_in == 0;
    // Reached on every path once inflateInit succeeded, so zlib's state is freed whether the body
    // unpacked or not.
    inflateEnd(&stream);
    if (!whole) why = "is damaged: its packed contents do not unpack";
    return whole;
}

// Every record reads back, the frame ends add up to the header's count, and a state checksum
// follows every ReplayCheckpointFrames-th frame end and nothing else.
bool CheckRecords(const TReplay& replay, std::string& why) {
    TReplayRecord record;
    int64_t frames = 0;
    bool checkpointDue = false;
    // checkpointDue is set by the frame end that completes a multiple of ReplayCheckpointFrames
    // and cleared by whatever record comes next, so the Checkpoint must come immediately after
    // that FrameEnd. With a period of N, N frame ends followed by a Checkpoint pass; a Checkpoint
    // after frame 1, or any other record after frame N, fails.
    for (size_t at = 0; at < replay.Records.size();) {
        if (!ReadRecord(replay.Records, at, record, why)) return false;
        const bool checkpoint = record.Kind == TReplayRecordKind::Checkpoint;
        if (checkpoint != checkpointDue) {
            why = "a state checksum " + std::string(checkpoint ? "stands after" : "is missing after") +
                  " frame " + std::to_string(frames);
            return false;
        }
        checkpointDue = false;
        if (record.Kind == TReplayRecordKind::FrameEnd)
            checkpointDue = ++frames % ReplayCheckpointFrames == 0;
    }
    // A body that stops right after a due frame end lacks that frame's checksum.
    if (checkpointDue) {
        why = "the state checksum of frame " + std::to_string(frames) + " is missing";
        return false;
    }
    if (frames != replay.Frames) {
        why = "it holds " + std::to_string(frames) + " frames, not the " + std::to_string(replay.Frames) +
              " its header gives";
        return false;
    }
    return true;
}

} // namespace

// The size counts the envelope too and is written as two words, low first, so Read64 reads it back
// as one little-endian number. The checksum covers every byte written before it, magic, format and
// size included, and is appended last.
std::vector<uint8_t> ReplayFileBytes(const TReplay& replay) {
    const std::vector<uint8_t> packed = Deflate(BodyOf(replay));
    std::vector<uint8_t> file(Magic, Magic + sizeof Magic);
    TByteWriter out(file);
    out.Word(ReplayFormat);
    const uint64_t size = EnvelopeSize + packed.size();
    out.Word(static_cast<uint32_t>(size));
    out.Word(static_cast<uint32_t>(size >> 32));
    file.insert(file.end(), packed.begin(), packed.end());
    out.Word(Crc32(file));
    return file;
}

std::vector<uint8_t> ReplayBodyBytes(const TReplay& replay) {
    return BodyOf(replay);
}

// Clears the replay first, so nothing of an earlier one stays in it. The reader's state is checked
// only in the data file loop and once after the last field, so a failure anywhere in the header is
// caught by the single check below.
TReplayStatus ParseReplayBody(std::span<const uint8_t> body, TReplay& replay, std::string& why) {
    TByteReader in(body);
    replay = TReplay{};
    replay.ProgramVersion = in.String(MaxText);
    replay.Seed = in.Word();
    replay.ClockFrequency = in.Unsigned();
    replay.Frames = static_cast<int64_t>(in.Unsigned(INT64_MAX));
    replay.GameStartFrame = static_cast<int64_t>(in.Unsigned(INT64_MAX));
    const uint64_t files = in.Unsigned(MaxDataFiles);
    for (uint64_t i = 0; i < files && in.Ok(); ++i) {
        TReplayDataFile file;
        file.Name = in.String(MaxText);
        file.Size = in.Unsigned();
        file.Crc = in.Word();
        replay.Data.push_back(std::move(file));
    }
    replay.Settings = in.String(MaxText);
    replay.RecordedAt = in.String(MaxText);
    const uint64_t records = in.Unsigned(MaxBody);
    const std::span<const uint8_t> recordBytes = in.Bytes(records);
    // Bytes left after the records mean this is not a body BodyOf wrote.
    if (!in.Ok() || !in.AtEnd()) {
        why = "is damaged: its header does not read";
        return TReplayStatus::Damaged;
    }
    // A GameStartFrame of 0 (no game) passes whenever the header reads; a start after the last
    // frame cannot.
    if (replay.ClockFrequency == 0 || replay.GameStartFrame > replay.Frames) {
        why = "is damaged: its header holds impossible values";
        return TReplayStatus::Damaged;
    }
    // The records are copied only after the header passed, and CheckRecords reads them from the
    // replay itself.
    replay.Records.assign(recordBytes.begin(), recordBytes.end());
    std::string recordsWhy;
    if (!CheckRecords(replay, recordsWhy)) {
        why = "is damaged: " + recordsWhy;
        return TReplayStatus::Damaged;
    }
    return TReplayStatus::Ok;
}

TReplayStatus ParseReplay(std::span<const uint8_t> bytes, TReplay& replay, std::string& why) {
    if (bytes.empty()) {
        why = "is empty";
        return TReplayStatus::Truncated;
    }
    // Only as many bytes as the file has are compared, so a file of under 8 bytes that begins like
    // the magic is reported as truncated, not as something other than a replay.
    const size_t magic = std::min(bytes.size(), sizeof Magic);
    if (!std::equal(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(magic), Magic)) {
        why = "is not a Tarnwing replay";
        return TReplayStatus::NotAReplay;
    }
    if (bytes.size() < EnvelopeStart) {
        why = "is truncated: it ends within its first " + std::to_string(EnvelopeStart) + " bytes";
        return TReplayStatus::Truncated;
    }
    // The size field sits after the magic and the 4-byte format word.
    const uint64_t size = Read64(bytes, sizeof Magic + 4);
    // Tested before the checksum, so a file cut short is told apart from one whose bytes changed.
    if (bytes.size() < size) {
        why = "is truncated: it has " + std::to_string(bytes.size()) + " of its " + std::to_string(size) +
              " bytes";
        return TReplayStatus::Truncated;
    }
    // Extra bytes after the stated size fail here too. The size < EnvelopeSize test comes before
    // size - 4 is used, so a stated size of 0 cannot wrap around into a huge offset.
    if (bytes.size() != size || size < EnvelopeSize ||
        Crc32(bytes.first(size - 4)) != Read32(bytes, static_cast<size_t>(size - 4))) {
        why = "is damaged: its checksum does not match its contents";
        return TReplayStatus::Damaged;
    }
    // The format is read only after the checksum matched, so a damaged file is never reported as
    // one of another format.
    const uint32_t format = Read32(bytes, sizeof Magic);
    if (format != ReplayFormat) {
        why = "is in replay format " + std::to_string(format) + "; this Tarnwing plays format " +
              std::to_string(ReplayFormat) + " only";
        return TReplayStatus::OtherFormat;
    }
    std::vector<uint8_t> body;
    // The packed body lies between the 20-byte start and the 4-byte checksum: in a 1024-byte file,
    // bytes 20 to 1019.
    if (!Inflate(bytes.subspan(EnvelopeStart, static_cast<size_t>(size) - EnvelopeSize), body, why))
        return TReplayStatus::Damaged;
    return ParseReplayBody(body, replay, why);
}

bool SaveReplay(const TReplay& replay, const std::string& path, std::string& whyNot) {
    const std::vector<uint8_t> bytes = ReplayFileBytes(replay);
    return ReplaceFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                       whyNot);
}

TReplayStatus LoadReplay(const std::string& path, TReplay& replay, std::string& message) {
    // Cleared so that a reason left by an earlier call is never reported for this read.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes;
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that would not open or a failed read gives Unreadable, with errno's text when it was
    // set and a plain read error otherwise.
    if (!in || in.bad()) {
        message = path + ": cannot read the replay: " + (errno != 0 ? std::strerror(errno) : "read error");
        return TReplayStatus::Unreadable;
    }
    std::string why;
    const TReplayStatus status = ParseReplay(bytes, replay, why);
    // `why` begins with a verb ("is truncated: ..."), so it reads as a sentence after the path.
    if (status != TReplayStatus::Ok) message = path + " " + why;
    return status;
}

} // namespace tw
