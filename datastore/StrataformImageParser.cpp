/*
 * Reads one table image with a byte reader that starts at TableMagicOffset, clamped to the image
 * size. Calls must follow the file order: ReadHeader, ReadFieldCount, ReadField per field,
 * ReadRecordCount, ReadValue per field of each record, then ReadBlock per RawData value. The
 * reader's position is the only state, so a call out of order reads the wrong bytes.
 */
#include "datastore/StrataformImageParser.h"

#include "datastore/StrataformError.h"
#include "datastore/StrataformKeys.h"

#include <algorithm>

namespace tw {

TStrataformImageParser::TStrataformImageParser(std::span<const uint8_t> image)
    : reader_(image, "table image", std::min<size_t>(TableMagicOffset, image.size())) {}

// Each check reads its bytes, and the pass code is read only when the magic matches.
TStrataformImageParser::THeader TStrataformImageParser::ReadHeader() {
    if (Unscramble(reader_.ReadTextUpTo(TableMagic.size()), HeaderKey()) != TableMagic)
        return THeader::NotATable;
    if (Unscramble(reader_.ReadTextUpTo(VerificationText.size()), PassCodeKey()) != VerificationText)
        return THeader::WrongPassCode;
    return THeader::Valid;
}

uint8_t TStrataformImageParser::ReadFieldCount() {
    return reader_.ReadU8();
}

TDSStoredField TStrataformImageParser::ReadField() {
    TDSStoredField field;
    // A field name is a length byte followed by that many bytes scrambled with the pass code key.
    field.Name = Unscramble(reader_.ReadText(reader_.ReadU8()), PassCodeKey());
    const uint8_t code = reader_.ReadU8();
    if (!IsValidFieldType(code))
        throw EStrataformError("Field \"" + field.Name + "\" has the unknown type code " +
                               std::to_string(code));
    // The cast happens only after the code is known to be in range.
    field.Type = static_cast<TDSFieldType>(code);
    return field;
}

uint32_t TStrataformImageParser::ReadRecordCount() {
    return reader_.ReadU32();
}

TDSValue TStrataformImageParser::ReadValue(TDSFieldType type) {
    switch (type) {
    case TDSFieldType::Boolean:
        return reader_.ReadU8() != 0;
    case TDSFieldType::Byte:
        return reader_.ReadU8();
    case TDSFieldType::ShortInt:
        // The stored byte is read as signed: 0xFF gives -1, and SmallInt's 0x8000 gives -32768.
        return static_cast<int8_t>(reader_.ReadU8());
    case TDSFieldType::Word:
        return reader_.ReadU16();
    case TDSFieldType::SmallInt:
        return static_cast<int16_t>(reader_.ReadU16());
    case TDSFieldType::LongWord:
    // A RawData value is its block's size in 4 bytes; the block itself comes after all records.
    case TDSFieldType::RawData:
        return reader_.ReadU32();
    case TDSFieldType::Integer:
        return static_cast<int32_t>(reader_.ReadU32());
    case TDSFieldType::String:
        return Unscramble(reader_.ReadText(reader_.ReadU8()), PassCodeKey());
    }
    // Reached only for a type outside the enum.
    throw EStrataformError("Unknown field type");
}

std::span<const uint8_t> TStrataformImageParser::ReadBlock(uint32_t size) {
    return reader_.ReadBytes(size);
}

} // namespace tw
