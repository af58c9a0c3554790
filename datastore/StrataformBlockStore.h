#pragma once
// The raw blocks of one table, named by a reference that fits the 8 hexadecimal digits of a
// RawData descriptor (a machine address may not). Reference 0 is "no block". A block is either
// owned (the store holds the bytes) or borrowed (the caller keeps the bytes alive).

#include <cstdint>
#include <span>
#include <vector>

namespace tw {

class TStrataformBlockStore {
public:
    uint32_t AddOwned(std::span<const uint8_t> bytes);
    uint32_t AddBorrowed(const uint8_t* data, uint32_t size);

    // The block's first byte, or nullptr for reference 0, a released block or an unknown one.
    const uint8_t* Data(uint32_t reference) const;
    // The bytes of a block; empty for what Data answers with nullptr.
    std::span<const uint8_t> Bytes(uint32_t reference) const;

    // Forgets a block (freeing it when owned); its reference may be handed out again.
    void Release(uint32_t reference);
    void Clear();

private:
    struct TBlock {
        std::vector<uint8_t> Owned;
        const uint8_t* Borrowed = nullptr; // the caller's bytes, when not owned
        uint32_t BorrowedSize = 0;
        bool InUse = false;

        std::span<const uint8_t> View() const {
            return Borrowed ? std::span<const uint8_t>(Borrowed, BorrowedSize)
                            : std::span<const uint8_t>(Owned);
        }
    };
    uint32_t Add(TBlock block);
    const TBlock* Find(uint32_t reference) const;

    std::vector<TBlock> blocks_; // reference r is blocks_[r - 1]
    std::vector<uint32_t> released_;
};

} // namespace tw
