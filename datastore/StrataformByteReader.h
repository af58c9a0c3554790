#pragma once
// Little-endian reads from a byte buffer that never pass its end: a read that does not fit
// raises EStrataformError and leaves the position where it was.

#include <cstdint>
#include <span>
#include <string>

namespace tw {

class TStrataformByteReader {
public:
    TStrataformByteReader(std::span<const uint8_t> bytes, const char* what, size_t position = 0);

    size_t Position() const { return position_; }
    size_t Remaining() const { return bytes_.size() - position_; }
    void Seek(size_t position);

    uint8_t ReadU8();
    uint16_t ReadU16();
    uint32_t ReadU32();
    std::span<const uint8_t> ReadBytes(size_t count);
    std::string ReadText(size_t count);

    // Reads up to count bytes: a text cut short by the end is returned as far as it goes.
    std::string ReadTextUpTo(size_t count);

private:
    std::span<const uint8_t> Take(size_t count);

    std::span<const uint8_t> bytes_;
    const char* what_;
    size_t position_ = 0;
};

} // namespace tw
