/*
 * Inflates and deflates FileData blocks with zlib. TInflater and TDeflater own the z_stream so it
 * is ended on every path, including when an exception is thrown mid-stream. InflateFileData feeds
 * the block to zlib in pieces it can count, inflates into a 64 KiB chunk per round, peels off the
 * 4-byte length prefix even when it spans chunks, and keeps exactly that many following bytes.
 * DeflateFileData compresses the prefix and then the content into one stream, in an output buffer
 * sized by deflateBound.
 */
#include "datastore/StrataformFileData.h"

#include "datastore/StrataformError.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <zlib.h>

namespace tw {

namespace {

// If inflateInit fails, the constructor throws, so the destructor never calls inflateEnd on a
// stream that was never started.
struct TInflater {
    z_stream Stream{};
    TInflater() {
        if (inflateInit(&Stream) != Z_OK) throw EStrataformError("zlib could not start inflating");
    }
    ~TInflater() { inflateEnd(&Stream); }
};

struct TDeflater {
    z_stream Stream{};
    TDeflater() {
        if (deflateInit(&Stream, Z_BEST_COMPRESSION) != Z_OK)
            throw EStrataformError("zlib could not start deflating");
    }
    ~TDeflater() { deflateEnd(&Stream); }
};

} // namespace

std::vector<uint8_t> InflateFileData(std::span<const uint8_t> block) {
    TInflater inflater;
    z_stream& z = inflater.Stream;
    // zlib counts in 32-bit units; a block is fed in pieces it can take.
    size_t fed = 0;
    std::array<uint8_t, 4> prefix{};
    size_t prefixRead = 0;
    int64_t wanted = -1; // content bytes still to keep, once the prefix is known
    std::vector<uint8_t> content;
    std::array<uint8_t, 64 * 1024> chunk;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        // New input is given only once zlib has used up the previous piece; each piece is capped
        // at UINT_MAX because avail_in is a uInt.
        if (z.avail_in == 0 && fed < block.size()) {
            const size_t piece = std::min<size_t>(block.size() - fed, UINT_MAX);
            z.next_in = const_cast<Bytef*>(block.data() + fed);
            z.avail_in = static_cast<uInt>(piece);
            fed += piece;
        }
        z.next_out = chunk.data();
        z.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&z, Z_NO_FLUSH);
        // Z_BUF_ERROR means no progress could be made; when all input has been fed and used, the
        // stream is cut short, otherwise the next round just refills the input.
        if (status == Z_BUF_ERROR && z.avail_in == 0 && fed == block.size())
            throw EStrataformError("FileData block ends before its zlib stream does");
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
            throw EStrataformError(std::string("FileData block is not a valid zlib stream: ") +
                                   (z.msg ? z.msg : "error " + std::to_string(status)));
        std::span<const uint8_t> out(chunk.data(), chunk.size() - z.avail_out);
        // The first 4 inflated bytes go to the prefix, possibly over several rounds, before any
        // byte counts as content.
        while (prefixRead < prefix.size() && !out.empty()) {
            prefix[prefixRead++] = out.front();
            out = out.subspan(1);
        }
        if (prefixRead == prefix.size() && wanted < 0) {
            // Little-endian: bytes 10 00 00 00 give 16, while FF FF FF FF give -1 and are refused.
            // The top byte is widened to uint32_t before its shift, so the shift stays in unsigned
            // range.
            const auto length = static_cast<int32_t>(prefix[0] | prefix[1] << 8 | prefix[2] << 16 |
                                                     static_cast<uint32_t>(prefix[3]) << 24);
            if (length < 0)
                throw EStrataformError("FileData length " + std::to_string(length) + " is negative");
            wanted = length;
        }
        // Once wanted reaches 0, further output is dropped, but the loop still runs to
        // Z_STREAM_END so that zlib checks the rest of the stream.
        if (wanted > 0) {
            const size_t kept = std::min<size_t>(out.size(), static_cast<size_t>(wanted));
            content.insert(content.end(), out.begin(), out.begin() + kept);
            wanted -= static_cast<int64_t>(kept);
        }
    }
    // A wanted of -1 means the stream gave fewer than 4 bytes; a positive value means the content
    // ended early.
    if (wanted != 0) throw EStrataformError("FileData block holds less than its length prefix says");
    return content;
}

std::vector<uint8_t> DeflateFileData(std::span<const uint8_t> content) {
    // The limit keeps the length prefix non-negative when InflateFileData reads it as a signed
    // 32-bit number.
    if (content.size() > INT32_MAX) throw EStrataformError("FileData content is over 2 GiB");
    const auto length = static_cast<uint32_t>(content.size());
    const std::array<uint8_t, 4> prefix = {static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8),
                                           static_cast<uint8_t>(length >> 16),
                                           static_cast<uint8_t>(length >> 24)};
    TDeflater deflater;
    z_stream& z = deflater.Stream;
    // The buffer is sized for the whole input, so the single Z_FINISH call below can finish the
    // stream in one go.
    std::vector<uint8_t> block(deflateBound(&z, static_cast<uLong>(content.size() + prefix.size())));
    z.next_out = block.data();
    z.avail_out = static_cast<uInt>(block.size());
    z.next_in = const_cast<Bytef*>(prefix.data());
    z.avail_in = static_cast<uInt>(prefix.size());
    // The prefix is deflated without flushing, so it and the content form one continuous stream.
    if (deflate(&z, Z_NO_FLUSH) != Z_OK) throw EStrataformError("zlib could not deflate");
    z.next_in = const_cast<Bytef*>(content.data());
    z.avail_in = static_cast<uInt>(content.size());
    if (deflate(&z, Z_FINISH) != Z_STREAM_END) throw EStrataformError("zlib could not deflate");
    // total_out is the compressed size actually written, which is usually below deflateBound's
    // figure.
    block.resize(z.total_out);
    return block;
}

} // namespace tw
