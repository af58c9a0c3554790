/*
 * Hands out 1-based references into a vector of blocks, so reference r names blocks_[r - 1] and 0
 * is never given out. A released reference is reused before the vector grows. Release resets the
 * slot to an empty block that is not in use, and Find treats such slots as absent.
 */
#include "datastore/StrataformBlockStore.h"

#include "datastore/StrataformError.h"

namespace tw {

uint32_t TStrataformBlockStore::AddOwned(std::span<const uint8_t> bytes) {
    TBlock block;
    block.Owned.assign(bytes.begin(), bytes.end());
    return Add(std::move(block));
}

uint32_t TStrataformBlockStore::AddBorrowed(const uint8_t* data, uint32_t size) {
    TBlock block;
    block.Borrowed = data;
    // With a null address, View falls back to the empty Owned vector, and the size is zeroed to
    // match.
    block.BorrowedSize = data ? size : 0;
    return Add(std::move(block));
}

uint32_t TStrataformBlockStore::Add(TBlock block) {
    block.InUse = true;
    // Reuse is last released, first handed out: releasing 3 and then 5 makes the next Add return
    // 5.
    if (!released_.empty()) {
        const uint32_t reference = released_.back();
        released_.pop_back();
        blocks_[reference - 1] = std::move(block);
        return reference;
    }
    if (blocks_.size() >= UINT32_MAX) throw EStrataformError("Too many raw blocks in one table");
    blocks_.push_back(std::move(block));
    return static_cast<uint32_t>(blocks_.size());
}

const TStrataformBlockStore::TBlock* TStrataformBlockStore::Find(uint32_t reference) const {
    // Reference 0 and references past the end are rejected before indexing, so reference - 1 never
    // underflows.
    if (reference == 0 || reference > blocks_.size() || !blocks_[reference - 1].InUse) return nullptr;
    return &blocks_[reference - 1];
}

const uint8_t* TStrataformBlockStore::Data(uint32_t reference) const {
    const TBlock* block = Find(reference);
    return block ? block->View().data() : nullptr;
}

std::span<const uint8_t> TStrataformBlockStore::Bytes(uint32_t reference) const {
    const TBlock* block = Find(reference);
    return block ? block->View() : std::span<const uint8_t>();
}

void TStrataformBlockStore::Release(uint32_t reference) {
    if (!Find(reference)) return;
    blocks_[reference - 1] = TBlock();
    released_.push_back(reference);
}

void TStrataformBlockStore::Clear() {
    blocks_.clear();
    released_.clear();
}

} // namespace tw
