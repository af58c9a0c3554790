#pragma once
// FileData blocks of the game's image table: a zlib stream (two-byte header, Adler-32
// trailer) whose inflated bytes are a 4-byte little-endian signed length L followed by L bytes
// of content. Bytes after the first 4 + L are ignored. The game and the asset tools share this
// one codec.

#include <cstdint>
#include <span>
#include <vector>

namespace tw {

// The L bytes of content. Raises EStrataformError on a damaged or cut stream, a negative L
// or a stream that holds fewer than 4 + L bytes.
std::vector<uint8_t> InflateFileData(std::span<const uint8_t> block);

// The zlib stream of the length prefix and the content, at zlib's best compression.
std::vector<uint8_t> DeflateFileData(std::span<const uint8_t> content);

} // namespace tw
