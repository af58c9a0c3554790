/*
 * Tests the block format of file data: a four-byte length, low byte first, followed by the
 * content, all compressed as one zlib stream. ZlibOf compresses with zlib's own compress call, and
 * Prefixed puts the length in front. Together they build blocks outside DeflateFileData, both
 * valid ones and hand-damaged ones with wrong lengths.
 */
#include "datastore/StrataformFileData.h"

#include "datastore/StrataformError.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace tw {
namespace {

std::vector<uint8_t> ZlibOf(const std::vector<uint8_t>& raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> out(size);
    compress(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
    out.resize(size);
    return out;
}

std::vector<uint8_t> Prefixed(int32_t length, std::vector<uint8_t> content) {
    // The cast keeps the bit pattern, so the negative-length case below writes -1 as four 0xFF
    // bytes.
    const auto l = static_cast<uint32_t>(length);
    content.insert(content.begin(), {static_cast<uint8_t>(l), static_cast<uint8_t>(l >> 8),
                                     static_cast<uint8_t>(l >> 16), static_cast<uint8_t>(l >> 24)});
    return content;
}

TEST(StrataformFileData, DeflatedContentInflatesBackWithItsLengthPrefix) {
    std::vector<uint8_t> content(200000);
    for (size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<uint8_t>(i * 7 / 3);
    for (const auto& c : {std::vector<uint8_t>{}, std::vector<uint8_t>{42}, content}) {
        const auto block = DeflateFileData(c);
        // In a zlib stream, the low four bits of the first byte give the compression method, and 8
        // means deflate.
        EXPECT_EQ(block[0] & 0x0F, 8) << "a zlib header (deflate method)";
        EXPECT_EQ(InflateFileData(block), c);
        // Anyone's zlib stream with the prefix reads the same.
        EXPECT_EQ(InflateFileData(ZlibOf(Prefixed(static_cast<int32_t>(c.size()), c))), c);
    }
}

TEST(StrataformFileData, BytesAfterTheLengthAreIgnored) {
    // The prefix says 2, so only the first two of the four stored bytes come back.
    EXPECT_EQ(InflateFileData(ZlibOf(Prefixed(2, {5, 6, 7, 8}))), (std::vector<uint8_t>{5, 6}));
}

TEST(StrataformFileData, DamagedBlocksAreRefused) {
    const auto good = DeflateFileData(std::vector<uint8_t>{1, 2, 3, 4, 5});
    auto flipped = good;
    flipped[flipped.size() - 1] ^= 1; // Adler-32 trailer
    const std::vector<std::vector<uint8_t>> bad = {
        {},
        {good.begin(), good.end() - 3},   // cut short
        flipped,                          // checksum does not match
        {1, 2, 3, 4},                     // not zlib at all
        ZlibOf(Prefixed(-1, {1})),        // negative length
        ZlibOf(Prefixed(100, {1, 2, 3})), // length past the content
        ZlibOf({1, 2}),                   // no room for the prefix
    };
    // Each damaged block must throw rather than return partial or wrong content.
    for (size_t i = 0; i < bad.size(); ++i)
        EXPECT_THROW(InflateFileData(bad[i]), EStrataformError) << "case " << i;
}

} // namespace
} // namespace tw
