/*
 * Wraps a span with a cursor. Every read goes through Take, which checks the count against
 * Remaining before moving the cursor, so a failed read throws and leaves the position unchanged.
 * Multi-byte integers are assembled low byte first. The what text names the buffer in error
 * messages, and the constructor's Seek rejects a start past the end.
 */
#include "datastore/StrataformByteReader.h"

#include "datastore/StrataformError.h"

#include <algorithm>

namespace tw {

TStrataformByteReader::TStrataformByteReader(std::span<const uint8_t> bytes, const char* what,
                                             size_t position)
    : bytes_(bytes), what_(what) {
    Seek(position);
}

void TStrataformByteReader::Seek(size_t position) {
    // A position equal to the size is accepted and leaves nothing to read.
    if (position > bytes_.size())
        throw EStrataformError(std::string("Position ") + std::to_string(position) +
                               " is past the end of the " + what_ + " (" + std::to_string(bytes_.size()) +
                               " bytes)");
    position_ = position;
}

std::span<const uint8_t> TStrataformByteReader::Take(size_t count) {
    // Comparing with Remaining rather than position_ + count cannot overflow.
    if (count > Remaining())
        throw EStrataformError(std::string("Read past the end of the ") + what_ + ": " +
                               std::to_string(count) + " bytes wanted at offset " +
                               std::to_string(position_) + " of " + std::to_string(bytes_.size()));
    const auto taken = bytes_.subspan(position_, count);
    position_ += count;
    return taken;
}

uint8_t TStrataformByteReader::ReadU8() {
    return Take(1)[0];
}

uint16_t TStrataformByteReader::ReadU16() {
    const auto b = Take(2);
    // Little-endian: the bytes 0x34 and then 0x12 give 0x1234.
    return static_cast<uint16_t>(b[0] | b[1] << 8);
}

uint32_t TStrataformByteReader::ReadU32() {
    const auto b = Take(4);
    return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
           static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
}

std::span<const uint8_t> TStrataformByteReader::ReadBytes(size_t count) {
    return Take(count);
}

std::string TStrataformByteReader::ReadText(size_t count) {
    const auto b = Take(count);
    return {b.begin(), b.end()};
}

std::string TStrataformByteReader::ReadTextUpTo(size_t count) {
    // With 3 bytes left, ReadTextUpTo(10) returns those 3 and does not throw.
    return ReadText(std::min(count, Remaining()));
}

} // namespace tw
