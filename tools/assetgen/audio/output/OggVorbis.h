#pragma once
// Encoding finished sounds as Ogg Vorbis (through libsndfile) and writing them safely.

#include "tools/assetgen/audio/synth/Signal.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tw::audiogen {

// Encodes the channels (all the same length) at kSampleRate. `quality` runs from 0 (smallest)
// to 1 (best). The bytes are the same for the same sound on every run. Throws
// std::runtime_error with libsndfile's reason when encoding fails.
std::vector<std::uint8_t> EncodeOggVorbis(const std::vector<const Mono*>& channels, double quality);

// Writes through a temporary file and a rename, so a failed run never leaves half a file
// behind for the game to load. Throws std::runtime_error naming the path on failure.
void WriteFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace tw::audiogen
