#pragma once
// The seed corpora of the fuzz targets, each written by our own writers into its folder.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace tw::seeds {

void WriteStrataformSeeds(const std::filesystem::path& folder);
void WriteFileDataSeeds(const std::filesystem::path& folder);
void WriteBmpSeeds(const std::filesystem::path& folder);
void WritePngSeeds(const std::filesystem::path& folder);
void WriteImageListSeeds(const std::filesystem::path& folder);
void WriteUnpackedTextSeeds(const std::filesystem::path& folder);
void WriteReplaySeeds(const std::filesystem::path& folder);

// A small 24-bit bitmap file and a small PNG file, for the seeds that carry pictures.
std::vector<uint8_t> SmallBitmap();
std::vector<uint8_t> SmallPng();

void Save(const std::filesystem::path& file, std::span<const uint8_t> bytes);

} // namespace tw::seeds
