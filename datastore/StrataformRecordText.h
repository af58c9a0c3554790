#pragma once
// Record texts: one fixed-width value text per field, each followed by the separator 0xFF, so
// that sorting the texts sorts the records by their values, first field first.
//
// Every separator ends exactly one value: a String field of width 0 has an empty value text
// and still owns its position.

#include "datastore/StrataformFormat.h"
#include "datastore/StrataformValue.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

// The value text of a field of a new record.
std::string NewValueText(const TDSField& field);

// The value text of a field set from a value (not for RawData fields, whose text is a block
// descriptor). Raises EStrataformError when the value cannot be converted.
std::string ValueText(const TDSField& field, const TDSValue& value);

// A value text read back as the field's type. Raises EStrataformError on a text that is not a
// number where one is needed.
TDSValue ValueOf(const TDSField& field, std::string_view text);

// The value text at a position of a record text; raises EStrataformError when the record
// text has fewer values.
std::string_view ValueAt(std::string_view record, size_t position);
void ReplaceValueAt(std::string& record, size_t position, std::string_view text);

// The value text of a RawData field: size (10 digits), "$", block reference (8 upper-case
// hexadecimal digits), "$", and "T" when the table owns the block, "F" when it does not.
struct TDSBlockDescriptor {
    uint32_t Size = 0;
    uint32_t Reference = 0;
    bool Owned = true;
};
std::string DescriptorText(const TDSBlockDescriptor& descriptor);
TDSBlockDescriptor ParseDescriptor(std::string_view text);

// ASCII letters compare without regard to case; other bytes compare as unsigned values.
int CompareTextNoCase(std::string_view a, std::string_view b);
bool EqualTextNoCase(std::string_view a, std::string_view b);

} // namespace tw
