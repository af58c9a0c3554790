#pragma once
// The bytes of a replay: unsigned numbers as LEB128 varints (7 bits a byte, low bits first),
// signed ones zig-zagged first so that small negative numbers stay short, fixed 32-bit words
// little-endian, and strings as a length and their bytes. A reader never reads past its end:
// a read that would fails, and the reader stays failed.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tw {

class TByteWriter {
public:
    explicit TByteWriter(std::vector<uint8_t>& out) : out_(out) {}

    void Byte(uint8_t value) { out_.push_back(value); }
    void Unsigned(uint64_t value) {
        while (value >= 0x80) {
            out_.push_back(static_cast<uint8_t>(value | 0x80));
            value >>= 7;
        }
        out_.push_back(static_cast<uint8_t>(value));
    }
    void Signed(int64_t value) {
        Unsigned((static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63));
    }
    void Word(uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            out_.push_back(static_cast<uint8_t>(value >> shift));
    }
    void String(const std::string& text) {
        Unsigned(text.size());
        out_.insert(out_.end(), text.begin(), text.end());
    }

private:
    std::vector<uint8_t>& out_;
};

class TByteReader {
public:
    explicit TByteReader(std::span<const uint8_t> bytes, size_t at = 0) : bytes_(bytes), at_(at) {}

    bool Ok() const { return ok_; }
    bool AtEnd() const { return at_ >= bytes_.size(); }
    size_t Position() const { return at_; }

    uint8_t Byte() {
        if (!Have(1)) return 0;
        return bytes_[at_++];
    }
    uint64_t Unsigned() {
        uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const uint8_t byte = Byte();
            if (!ok_) return 0;
            value |= static_cast<uint64_t>(byte & 0x7F) << shift;
            if (!(byte & 0x80)) return value;
        }
        ok_ = false; // more than ten bytes: no number of ours
        return 0;
    }
    // An unsigned number of at most `limit`; anything above fails the reader.
    uint64_t Unsigned(uint64_t limit) {
        const uint64_t value = Unsigned();
        if (value > limit) ok_ = false;
        return ok_ ? value : 0;
    }
    int64_t Signed() {
        const uint64_t zigzag = Unsigned();
        return static_cast<int64_t>((zigzag >> 1) ^ (~(zigzag & 1) + 1));
    }
    uint32_t Word() {
        if (!Have(4)) return 0;
        uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | bytes_[at_ + i];
        at_ += 4;
        return value;
    }
    std::string String(size_t limit) {
        const uint64_t size = Unsigned(limit);
        if (!Have(size)) return {};
        std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), size);
        at_ += size;
        return text;
    }
    // The next `size` bytes; empty (and failed) when there are fewer.
    std::span<const uint8_t> Bytes(size_t size) {
        if (!Have(size)) return {};
        const std::span<const uint8_t> part = bytes_.subspan(at_, size);
        at_ += size;
        return part;
    }
    void Fail() { ok_ = false; }

private:
    bool Have(uint64_t size) {
        if (ok_ && size <= bytes_.size() - at_) return true;
        ok_ = false;
        return false;
    }

    std::span<const uint8_t> bytes_;
    size_t at_;
    bool ok_ = true;
};

} // namespace tw
