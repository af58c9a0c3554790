/*
 * Finds the first screen pixel where two sprites both have a non-zero texel. TPixelWalk::Start
 * turns each sprite's rectangle, mirroring and pattern cell into a starting texel and a step
 * direction. FindOpaqueOverlap then locks both textures through ReadLocks and scans the overlap
 * row by row, reading texels with TexelReader.
 */
#include "engine/core/PixelCollision.h"

#include "platform/RenderDevice.h"

#include <cstring>

namespace tw {

namespace {

// Bytes per texel of the formats the test can read: 32-bit (codes 20 to 22) and 16-bit
// (codes 23 to 26: R5G6B5, X1R5G5B5, A1R5G5B5, A4R4G4B4); 0 for any other.
int32_t TexelSize(uint32_t format) {
    if (format >= 20 && format <= 22) return 4;
    if (format >= 23 && format <= 26) return 2;
    return 0;
}

// Reads whole texels (every bit, alpha included) of a locked texture.
class TexelReader {
public:
    TexelReader(const TLockedBits& bits, const IRenderTexture& texture, int32_t texelSize)
        : bits_(bits), width_(texture.Width()), height_(texture.Height()), size_(texelSize) {}

    // Coordinates come straight from the walk and may fall outside the texture. Those texels count
    // as empty, so they never produce a hit.
    bool Opaque(int32_t column, int32_t row) const {
        if (column < 0 || row < 0 || column >= width_ || row >= height_) return false;
        // The row offset is computed in ptrdiff_t so that row times pitch cannot overflow int32.
        // memcpy reads the texel without assuming the address is aligned.
        const uint8_t* p = bits_.Bits + static_cast<ptrdiff_t>(row) * bits_.Pitch + column * size_;
        if (size_ == 4) {
            uint32_t texel;
            std::memcpy(&texel, p, 4);
            return texel != 0;
        }
        uint16_t texel;
        std::memcpy(&texel, p, 2);
        return texel != 0;
    }

private:
    TLockedBits bits_;
    int32_t width_, height_, size_;
};

// Holds the read locks of one test and releases them however the test ends.
class ReadLocks {
public:
    // Only textures whose lock succeeded are recorded, so a failed lock releases just what was
    // taken. Releases happen in reverse order of locking.
    ~ReadLocks() {
        if (second_) second_->Unlock();
        if (first_) first_->Unlock();
    }
    bool Lock(IRenderTexture* first, IRenderTexture* second) {
        if (!first->LockReadOnly(firstBits)) return false;
        first_ = first;
        // When both sprites share one texture, second_ stays null, so that texture is locked and
        // unlocked exactly once.
        if (second == first) {
            secondBits = firstBits;
            return true;
        }
        if (!second->LockReadOnly(secondBits)) return false;
        second_ = second;
        return true;
    }
    TLockedBits firstBits, secondBits;

private:
    IRenderTexture* first_ = nullptr;
    IRenderTexture* second_ = nullptr;
};

} // namespace

TPixelWalk TPixelWalk::Start(const TRect& overlap, const TRect& bounds, bool mirrorX, bool mirrorY,
                             int32_t patternX, int32_t patternY) {
    const int32_t w = bounds.Right - bounds.Left;
    const int32_t h = bounds.Bottom - bounds.Top;
    const int32_t dx = overlap.Left - bounds.Left;
    const int32_t dy = overlap.Top - bounds.Top;
    TPixelWalk walk;
    // Example: bounds Left 10, Right 42 (w 32), overlap Left 15 (dx 5). Unmirrored, the column is
    // 6 + patternX. Mirrored, it is 32 - 5 - 1 = 26 + patternX, stepping left.
    walk.Column = (mirrorX ? w - dx - 1 : dx + 1) + patternX;
    walk.ColumnStep = mirrorX ? -1 : 1;
    walk.Row = (mirrorY ? h - dy - 1 : dy + 1) + patternY;
    walk.RowStep = mirrorY ? -1 : 1;
    return walk;
}

TOverlapResult FindOpaqueOverlap(IRenderTexture* first, TPixelWalk a, IRenderTexture* second, TPixelWalk b,
                                 const TRect& overlap, TPoint& at) {
    if (!first || !second) return TOverlapResult::None;
    // Formats are compared before anything is locked, so this result never touches either texture.
    if (first->Format() != second->Format()) return TOverlapResult::FormatsDiffer;
    const int32_t texelSize = TexelSize(first->Format());

    ReadLocks locks;
    // An unreadable format still leaves the locks in place here, and the ReadLocks destructor
    // releases them on return.
    if (!locks.Lock(first, second) || texelSize == 0) return TOverlapResult::None;
    const TexelReader texelsA(locks.firstBits, *first, texelSize);
    const TexelReader texelsB(locks.secondBits, *second, texelSize);

    for (int32_t y = overlap.Top; y <= overlap.Bottom - 2; ++y) {
        // Each row restarts at the walk's starting columns. The rows of a and b advance on the
        // local copies, so the caller's walks are unchanged.
        int32_t columnA = a.Column;
        int32_t columnB = b.Column;
        for (int32_t x = overlap.Left; x <= overlap.Right - 2; ++x) {
            // Rows are scanned top to bottom and columns left to right, so the hit reported is the
            // first one in that order.
            if (texelsA.Opaque(columnA, a.Row) && texelsB.Opaque(columnB, b.Row)) {
                at = {x, y};
                return TOverlapResult::Hit;
            }
            columnA += a.ColumnStep;
            columnB += b.ColumnStep;
        }
        a.Row += a.RowStep;
        b.Row += b.RowStep;
    }
    return TOverlapResult::None;
}

} // namespace tw
