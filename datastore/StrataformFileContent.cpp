/*
 * Reads a whole database or table file into plain content and writes such content back through the
 * writer. ReadFileContent tells the two kinds apart by the magic, unscrambled with the header key,
 * at offset 0 (database) or at TableMagicOffset (table file). A database lists all its table names
 * first, then holds one size-prefixed table image per name in the same order, each cut out by
 * NextImage. ReadTable parses one image with TStrataformImageParser strictly in file order:
 * header, field definitions, every record's values, then the raw blocks. The block sizes are
 * collected in the same record and field order in which the blocks are read back.
 */
#include "datastore/StrataformFileContent.h"

#include "datastore/StrataformByteReader.h"
#include "datastore/StrataformError.h"
#include "datastore/StrataformImageParser.h"
#include "datastore/StrataformKeys.h"
#include "datastore/StrataformWriter.h"

#include <algorithm>
#include <set>

namespace tw {

namespace {

// A String field keeps its width in its stored name, so "Title(040" gives the field "Title" of
// width 40; every other type takes the fixed width of its type.
TDSField FieldOf(const TDSStoredField& stored) {
    if (stored.Type != TDSFieldType::String) return {stored.Name, stored.Type, FixedValueWidth(stored.Type)};
    const TStringFieldName split = SplitStringFieldName(stored.Name);
    return {split.Name, stored.Type, split.Width};
}

TDSFileValue FileValueOf(const TDSField& field, const TDSValue& value) {
    switch (field.Type) {
    case TDSFieldType::Boolean:
        return value.AsBoolean();
    case TDSFieldType::String:
        // A stored text longer than the field is cut: width 3 turns "Hello" into "Hel", while a
        // shorter text stays as it is.
        return value.AsText().substr(0, field.Width);
    case TDSFieldType::RawData:
        // Only a placeholder: the second pass in ReadTable replaces it with the block's bytes,
        // because the blocks follow all record values in the image.
        return std::vector<uint8_t>(); // filled from the raw-data area
    default:
        // The remaining types are the integer ones, kept as their integer value.
        return value.AsInteger();
    }
}

TDSTableContent ReadTable(std::span<const uint8_t> image, const std::string& name) {
    TStrataformImageParser parser(image);
    // ReadHeader checks the table magic before the pass code, so an image with the wrong magic
    // reports NotATable even if its pass code would also fail.
    switch (parser.ReadHeader()) {
    case TStrataformImageParser::THeader::NotATable:
        throw EStrataformError("Given file is not a strataform table file");
    case TStrataformImageParser::THeader::WrongPassCode:
        throw EStrataformError("Wrong PassCode");
    case TStrataformImageParser::THeader::Valid:
        break;
    }
    TDSTableContent table{name, {}, {}};
    // Duplicates are checked after the width suffix is removed, so "A(010" and "A(020" both become
    // "A" and are refused.
    std::set<std::string> names;
    for (int f = parser.ReadFieldCount(); f > 0; --f) {
        table.Fields.push_back(FieldOf(parser.ReadField()));
        if (!names.insert(table.Fields.back().Name).second)
            throw EStrataformError("Field name \"" + table.Fields.back().Name + "\" is used twice");
    }
    const uint32_t recordCount = parser.ReadRecordCount();
    // This bound is applied before any record is built, so an absurd count fails at once instead
    // of after the loop below allocates records.
    if (recordCount > parser.Remaining()) // every record of a table with fields takes a byte at least
        throw EStrataformError("Record count " + std::to_string(recordCount) +
                               " does not fit in the table image");
    if (table.Fields.empty() && recordCount > 0)
        throw EStrataformError("Records without fields cannot be kept");
    // One size per RawData value, in record-major and then field order; the block loop below walks
    // the same order, so nextBlock always matches the value it belongs to.
    std::vector<uint32_t> blockSizes;
    for (uint32_t r = 0; r < recordCount; ++r) {
        auto& record = table.Records.emplace_back();
        for (const TDSField& field : table.Fields) {
            const TDSValue value = parser.ReadValue(field.Type);
            if (field.Type == TDSFieldType::RawData)
                blockSizes.push_back(static_cast<uint32_t>(value.AsInteger()));
            record.push_back(FileValueOf(field, value));
        }
    }
    // The raw blocks lie after all record values, so they can only be read once the first pass has
    // moved the parser past those values.
    size_t nextBlock = 0;
    for (auto& record : table.Records) {
        for (size_t f = 0; f < table.Fields.size(); ++f) {
            if (table.Fields[f].Type != TDSFieldType::RawData) continue;
            const auto block = parser.ReadBlock(blockSizes[nextBlock++]);
            record[f] = std::vector<uint8_t>(block.begin(), block.end());
        }
    }
    return table;
}

// The table image that starts at the reader's position; its first 4 bytes are its size.
std::span<const uint8_t> NextImage(TStrataformByteReader& reader) {
    // The start is remembered so the returned span includes its own 4-byte size, which the parser
    // expects to skip.
    const size_t start = reader.Position();
    const uint32_t size = reader.ReadU32();
    // A size below 4 would give a span that does not even cover its size field.
    if (size < 4)
        throw EStrataformError("Table image size " + std::to_string(size) + " is below its own 4 bytes");
    reader.Seek(start);
    return reader.ReadBytes(size);
}

} // namespace

// Database files are checked first; a file whose start does not unscramble to the database magic
// is tried as a single table image.
TDSFileContent ReadFileContent(std::span<const uint8_t> file, const std::string& fileName) {
    TStrataformByteReader reader(file, "file");
    TDSFileContent content;
    if (Unscramble(reader.ReadTextUpTo(DatabaseMagic.size()), HeaderKey()) != DatabaseMagic) {
        // The seek is clamped to the file size so that a file shorter than 4 bytes fails the magic
        // comparison instead of seeking past the end.
        reader.Seek(std::min<size_t>(TableMagicOffset, file.size()));
        if (Unscramble(reader.ReadTextUpTo(TableMagic.size()), HeaderKey()) != TableMagic)
            throw EStrataformError("Given file is not a strataform database or table file");
        // A table file is one whole image that starts with its own size, so reading restarts at
        // offset 0.
        reader.Seek(0);
        content.Database = false;
        content.Tables.push_back(ReadTable(NextImage(reader), fileName));
        return content;
    }
    // A database holds a table count, then each name as a length byte followed by its text, and
    // only then the images.
    const uint32_t count = reader.ReadU32();
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (uint32_t t = 0; t < count; ++t) {
        names.push_back(reader.ReadText(reader.ReadU8()));
        if (!seen.insert(names.back()).second)
            throw EStrataformError("Table name \"" + names.back() + "\" is used twice");
    }
    // The images follow in the order of the names, so each image is named by its position.
    for (const std::string& name : names)
        content.Tables.push_back(ReadTable(NextImage(reader), name));
    return content;
}

// The Database flag picks the layout; a table file can hold only one table, so any other count is
// refused before writing.
std::vector<uint8_t> WriteFileContent(const TDSFileContent& content) {
    if (content.Database) return WriteDatabaseImage(content.Tables);
    if (content.Tables.size() != 1) throw EStrataformError("A table file holds exactly one table");
    return WriteTableImage(content.Tables.front());
}

} // namespace tw
