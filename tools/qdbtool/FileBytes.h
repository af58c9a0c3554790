#pragma once
// Whole files as bytes, for qdbtool's commands. Failures raise EStrataformError naming the file.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace tw {

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path);

// Writes the bytes beside the file first and then puts them in its place, so that a failed
// write leaves the file as it was.
void ReplaceFileBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);

} // namespace tw
