#pragma once
// Writes Strataform database and table files that TStrataform reads back as written (records
// come back sorted, as the reader sorts them). Content the format cannot hold raises
// EStrataformError and nothing is written: names or String values over 255 bytes, a String
// value over its field's width or holding the byte 0xFF, a String field name holding "(",
// duplicate field or table names, a value outside its type's range or of another kind.

#include "datastore/StrataformContent.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace tw {

std::vector<uint8_t> WriteTableImage(const TDSTableContent& table);
std::vector<uint8_t> WriteDatabaseImage(std::span<const TDSTableContent> tables);

void WriteTableFile(const std::filesystem::path& path, const TDSTableContent& table);
void WriteDatabaseFile(const std::filesystem::path& path, std::span<const TDSTableContent> tables);

// Writes bytes to a file, replacing it; raises EStrataformError when that fails.
void WriteBytesToFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);

} // namespace tw
