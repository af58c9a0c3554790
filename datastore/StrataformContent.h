#pragma once
// A table as plain values: what the writer takes and what a loaded table reads back as.
// Records hold one value per field, in field order: Boolean a bool, the integer types an
// int64_t, String a std::string, RawData the block's bytes.

#include "datastore/StrataformFormat.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tw {

class TStrataform;
class TStrataformTable;

using TDSFileValue = std::variant<bool, int64_t, std::string, std::vector<uint8_t>>;

struct TDSTableContent {
    std::string Name;
    std::vector<TDSField> Fields;
    std::vector<std::vector<TDSFileValue>> Records;

    bool operator==(const TDSTableContent&) const = default;
};

// The fields and records of a table in its (sorted) record order, with the bytes of its raw
// blocks. Raises EStrataformError on a record text that does not fit the fields.
TDSTableContent ContentOf(const TStrataformTable& table);
std::vector<TDSTableContent> ContentOf(const TStrataform& database);

} // namespace tw
