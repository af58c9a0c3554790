#pragma once
// Reads the parts of one table image in file order: the header checks, the field
// definitions, the record values and the raw blocks. It knows bytes, not records: the table
// decides what to do with each part. Every read stays inside the image (EStrataformError
// otherwise).

#include "datastore/StrataformByteReader.h"
#include "datastore/StrataformFormat.h"
#include "datastore/StrataformValue.h"

#include <cstdint>
#include <span>
#include <string>

namespace tw {

// A field definition as stored: String names still carry their width suffix.
struct TDSStoredField {
    std::string Name;
    TDSFieldType Type = TDSFieldType::Boolean;
};

class TStrataformImageParser {
public:
    // Starts after the 4-byte image size; an image shorter than that fails the magic check.
    explicit TStrataformImageParser(std::span<const uint8_t> image);

    enum class THeader { Valid, NotATable, WrongPassCode };
    THeader ReadHeader();

    uint8_t ReadFieldCount();
    // Raises EStrataformError on a type code outside 0 to 8: the record layout would be unknown.
    TDSStoredField ReadField();
    uint32_t ReadRecordCount();
    // A value in the layout of its type: Boolean a truth value, String an unscrambled text,
    // the integer types and RawData (its block size) an integer.
    TDSValue ReadValue(TDSFieldType type);
    std::span<const uint8_t> ReadBlock(uint32_t size);

    size_t Remaining() const { return reader_.Remaining(); }

private:
    TStrataformByteReader reader_;
};

} // namespace tw
