/*
 * SetOggSerial walks the file page by page. It works out each page's size from the 27-byte header
 * and its segment table, writes the serial into the header, and recomputes that page's checksum
 * with OggChecksum. The checksum's lookup table is built once, on first use. A gap, trailing bytes
 * or a short page stops the walk with an error, and any pages before it have already been changed
 * by then.
 */
#include "tools/assetgen/audio/output/OggPages.h"

#include <array>
#include <cstring>
#include <stdexcept>

namespace tw::audiogen {
namespace {

constexpr std::size_t kHeaderSize = 27;
constexpr std::size_t kSerialAt = 14;
constexpr std::size_t kChecksumAt = 22;
constexpr std::size_t kSegmentCountAt = 26;

// Entry i is the register after byte i has been shifted through eight steps, most significant bit
// first. This lets OggChecksum handle a whole byte with one lookup.
const std::array<std::uint32_t, 256>& ChecksumTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    return table;
}

void PutLittleEndian(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace

std::uint32_t OggChecksum(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0;
    for (std::uint8_t b : bytes)
        crc = (crc << 8) ^ ChecksumTable()[((crc >> 24) ^ b) & 0xFF];
    return crc;
}

void SetOggSerial(std::span<std::uint8_t> file, std::uint32_t serial) {
    std::size_t at = 0;
    while (at < file.size()) {
        if (file.size() - at < kHeaderSize || std::memcmp(&file[at], "OggS", 4) != 0)
            throw std::runtime_error("not an Ogg page at byte " + std::to_string(at));
        const std::size_t segments = file[at + kSegmentCountAt];
        if (file.size() - at < kHeaderSize + segments)
            throw std::runtime_error("Ogg page at byte " + std::to_string(at) + " is cut short");
        std::size_t body = 0;
        // Each byte of the segment table is a lacing value, so the body is their sum and a page
        // carries at most 255 * 255 bytes.
        for (std::size_t i = 0; i < segments; ++i)
            body += file[at + kHeaderSize + i];
        const std::size_t pageSize = kHeaderSize + segments + body;
        if (file.size() - at < pageSize)
            throw std::runtime_error("Ogg page at byte " + std::to_string(at) + " is cut short");
        const std::span<std::uint8_t> page = file.subspan(at, pageSize);
        PutLittleEndian(&page[kSerialAt], serial);
        // The checksum is computed over the page with its own field zeroed, so the field is
        // cleared before computing.
        PutLittleEndian(&page[kChecksumAt], 0);
        PutLittleEndian(&page[kChecksumAt], OggChecksum(page));
        at += pageSize;
    }
}

} // namespace tw::audiogen
