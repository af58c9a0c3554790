#pragma once
// Ogg pages carry a stream serial number that encoders pick at random. Setting it to a fixed
// value (and mending each page's checksum) makes the same sound always give the same bytes,
// so rebuilding the assets never changes a file that did not change.

#include <cstdint>
#include <span>

namespace tw::audiogen {

// Rewrites the serial number of every page in a single-stream Ogg file. Throws
// std::runtime_error if the bytes are not a clean sequence of Ogg pages.
void SetOggSerial(std::span<std::uint8_t> file, std::uint32_t serial);

// The Ogg page checksum (CRC-32, polynomial 0x04C11DB7, no reflection, starting from 0).
std::uint32_t OggChecksum(std::span<const std::uint8_t> bytes);

} // namespace tw::audiogen
