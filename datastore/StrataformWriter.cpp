/*
 * Builds the byte images of Strataform table and database files in memory and saves them.
 * WriteTable checks a table's fields, then lays out a size slot, the scrambled magic and
 * verification texts, the field list, the record count, each record's values in field order, and
 * finally every RawData block; it patches the size slot last. WriteDatabaseImage writes its magic,
 * the table count and all table names before the table images, in the same order. Every check
 * raises EStrataformError while the image is still in memory, so the file functions open a file
 * only once a whole image exists.
 */
#include "datastore/StrataformWriter.h"

#include "datastore/StrataformError.h"
#include "datastore/StrataformKeys.h"

#include <fstream>
#include <set>
#include <string_view>

namespace tw {

namespace {

// Appends values to a growing byte buffer, least significant byte first: U32(0x01020304) appends
// 04 03 02 01.
class TByteWriter {
public:
    void U8(uint8_t v) { bytes_.push_back(v); }
    void U16(uint16_t v) {
        U8(static_cast<uint8_t>(v));
        U8(static_cast<uint8_t>(v >> 8));
    }
    void U32(uint32_t v) {
        U16(static_cast<uint16_t>(v));
        U16(static_cast<uint16_t>(v >> 16));
    }
    void Bytes(std::span<const uint8_t> b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); }
    void Text(std::string_view t) { bytes_.insert(bytes_.end(), t.begin(), t.end()); }
    // A length byte and the text.
    void ShortText(std::string_view t) {
        // The cast keeps only the low 8 bits of the length, so names are held to 255 bytes by
        // CheckShortText before they get here.
        U8(static_cast<uint8_t>(t.size()));
        Text(t);
    }
    // Overwrites four bytes already written, in the same byte order as U32; the offset must point
    // at a slot reserved earlier.
    void PatchU32(size_t offset, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes_[offset + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    size_t Size() const { return bytes_.size(); }
    // Moves the buffer out and leaves the writer without its bytes, so it is called once, at the
    // end.
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

[[noreturn]] void Refuse(const std::string& message) {
    throw EStrataformError(message);
}

// Only the first 32 bytes of the text go into the message, so a long name does not swell it.
void CheckShortText(const std::string& text, const std::string& what) {
    if (text.size() > 255) Refuse(what + " \"" + text.substr(0, 32) + "...\" is longer than 255 bytes");
}

// Checks the field list before any byte of the table is written. There may be at most 255 fields,
// since the count is stored in one byte, and no records without fields. Every type must be known
// and every name unique; std::set::insert reports a duplicate. The name as stored must also be
// short enough. A table with no fields and no records passes.
void CheckFields(const TDSTableContent& table) {
    if (table.Fields.size() > 255) Refuse("Table \"" + table.Name + "\" has more than 255 fields");
    if (table.Fields.empty() && !table.Records.empty())
        Refuse("Table \"" + table.Name + "\" has records but no fields");
    std::set<std::string> names;
    for (const TDSField& field : table.Fields) {
        if (!IsValidFieldType(static_cast<uint8_t>(field.Type)))
            Refuse("Field \"" + field.Name + "\" has an unknown type");
        if (!names.insert(field.Name).second) Refuse("Field name \"" + field.Name + "\" is used twice");
        if (field.Type == TDSFieldType::String && field.Name.find('(') != std::string::npos)
            Refuse("String field name \"" + field.Name + "\" holds \"(\"");
        // String fields are stored under the name built from the name and its width, so the length
        // limit applies to that built name, not to the bare name.
        CheckShortText(field.Type == TDSFieldType::String ? StringFieldStoredName(field.Name, field.Width)
                                                          : field.Name,
                       "Field name");
    }
}

// std::get_if yields null when the value holds another alternative, such as a text for a Byte
// field, which is then refused. The returned reference points into the caller's value.
template <class T> const T& ValueOfKind(const TDSFileValue& value, const TDSField& field) {
    const T* held = std::get_if<T>(&value);
    if (!held)
        Refuse(std::string("Value of field \"") + field.Name + "\" is not of a kind a " +
               FieldTypeName(field.Type) + " field holds");
    return *held;
}

// The range is checked on the full 64-bit value before any narrowing. For ShortInt, 200 is
// refused, while -1 passes and the cast below writes it as 0xFF.
int64_t IntegerIn(const TDSFileValue& value, const TDSField& field, int64_t low, int64_t high) {
    const int64_t number = ValueOfKind<int64_t>(value, field);
    if (number < low || number > high)
        Refuse("Value " + std::to_string(number) + " of field \"" + field.Name +
               "\" is out of the range of " + FieldTypeName(field.Type));
    return number;
}

// Writes one value as its field's type stores it: one byte for Boolean, Byte and ShortInt; two for
// Word and SmallInt; four for LongWord and Integer; a length-prefixed scrambled text for String.
// For RawData only the 4-byte length goes here, and the bytes follow after all records.
void WriteValue(TByteWriter& out, const TDSField& field, const TDSFileValue& value) {
    switch (field.Type) {
    case TDSFieldType::Boolean:
        out.U8(ValueOfKind<bool>(value, field) ? 1 : 0);
        break;
    case TDSFieldType::Byte:
        out.U8(static_cast<uint8_t>(IntegerIn(value, field, 0, UINT8_MAX)));
        break;
    case TDSFieldType::ShortInt:
        out.U8(static_cast<uint8_t>(IntegerIn(value, field, INT8_MIN, INT8_MAX)));
        break;
    case TDSFieldType::Word:
        out.U16(static_cast<uint16_t>(IntegerIn(value, field, 0, UINT16_MAX)));
        break;
    case TDSFieldType::SmallInt:
        out.U16(static_cast<uint16_t>(IntegerIn(value, field, INT16_MIN, INT16_MAX)));
        break;
    case TDSFieldType::LongWord:
        out.U32(static_cast<uint32_t>(IntegerIn(value, field, 0, UINT32_MAX)));
        break;
    case TDSFieldType::Integer:
        // Negative numbers are written in two's complement: -1 becomes FF FF FF FF.
        out.U32(static_cast<uint32_t>(IntegerIn(value, field, INT32_MIN, INT32_MAX)));
        break;
    case TDSFieldType::String: {
        const auto& text = ValueOfKind<std::string>(value, field);
        if (text.size() > field.Width)
            Refuse("Value \"" + text + "\" of field \"" + field.Name + "\" is wider than " +
                   std::to_string(field.Width));
        if (text.find(FieldSeparator) != std::string::npos)
            Refuse("Value of field \"" + field.Name + "\" holds the byte 0xFF");
        // String values are scrambled with the pass-code key, the same key the field names use.
        out.ShortText(Scramble(text, PassCodeKey()));
        break;
    }
    case TDSFieldType::RawData: {
        const auto& block = ValueOfKind<std::vector<uint8_t>>(value, field);
        if (block.size() > UINT32_MAX) Refuse("Block of field \"" + field.Name + "\" is over 4 GiB");
        out.U32(static_cast<uint32_t>(block.size()));
        break;
    }
    }
}

// Writes one table image and can be called repeatedly into one writer. start marks where this
// table begins, so the stored size covers this table only, its own 4-byte slot included: a
// 100-byte table image stores 100.
void WriteTable(TByteWriter& out, const TDSTableContent& table) {
    CheckFields(table);
    const size_t start = out.Size();
    out.U32(0); // the image size, filled in at the end
    out.Text(Scramble(TableMagic, HeaderKey()));
    out.Text(Scramble(VerificationText, PassCodeKey()));
    // The count fits in one byte because CheckFields refused more than 255 fields.
    out.U8(static_cast<uint8_t>(table.Fields.size()));
    for (const TDSField& field : table.Fields) {
        const std::string stored =
            field.Type == TDSFieldType::String ? StringFieldStoredName(field.Name, field.Width) : field.Name;
        out.ShortText(Scramble(stored, PassCodeKey()));
        out.U8(static_cast<uint8_t>(field.Type));
    }
    if (table.Records.size() > UINT32_MAX) Refuse("Table \"" + table.Name + "\" has too many records");
    out.U32(static_cast<uint32_t>(table.Records.size()));
    for (const auto& record : table.Records) {
        // Every record must hold exactly one value per field, matched by position.
        if (record.size() != table.Fields.size())
            Refuse("A record of table \"" + table.Name + "\" has " + std::to_string(record.size()) +
                   " values for " + std::to_string(table.Fields.size()) + " fields");
        for (size_t f = 0; f < record.size(); ++f)
            WriteValue(out, table.Fields[f], record[f]);
    }
    // The RawData blocks follow all fixed-size record data, in record order and then field order,
    // matching the lengths written above. The first pass already checked each value's kind, so
    // std::get finds the vector here.
    for (const auto& record : table.Records)
        for (size_t f = 0; f < record.size(); ++f)
            if (table.Fields[f].Type == TDSFieldType::RawData)
                out.Bytes(std::get<std::vector<uint8_t>>(record[f]));
    const size_t size = out.Size() - start;
    if (size > UINT32_MAX) Refuse("Table \"" + table.Name + "\" is over 4 GiB");
    // The size is known only now, so it goes into the slot reserved at start.
    out.PatchU32(start, static_cast<uint32_t>(size));
}

} // namespace

std::vector<uint8_t> WriteTableImage(const TDSTableContent& table) {
    TByteWriter out;
    WriteTable(out, table);
    return out.Take();
}

// Names are checked (not empty, at most 255 bytes, unique) and written in full before any table
// image, and they are written plainly, not scrambled.
std::vector<uint8_t> WriteDatabaseImage(std::span<const TDSTableContent> tables) {
    TByteWriter out;
    out.Text(Scramble(DatabaseMagic, HeaderKey()));
    out.U32(static_cast<uint32_t>(tables.size()));
    std::set<std::string> names;
    for (const TDSTableContent& table : tables) {
        if (table.Name.empty()) Refuse("A table of a database needs a name");
        CheckShortText(table.Name, "Table name");
        if (!names.insert(table.Name).second) Refuse("Table name \"" + table.Name + "\" is used twice");
        out.ShortText(table.Name);
    }
    for (const TDSTableContent& table : tables)
        WriteTable(out, table);
    return out.Take();
}

// std::ios::trunc replaces an existing file. Failing to open, to write or to close leaves the
// stream false, and the check after close() catches all three, including a flush failure at close.
void WriteBytesToFile(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) throw EStrataformError("Could not write \"" + path.string() + "\"");
}

void WriteTableFile(const std::filesystem::path& path, const TDSTableContent& table) {
    WriteBytesToFile(path, WriteTableImage(table));
}

void WriteDatabaseFile(const std::filesystem::path& path, std::span<const TDSTableContent> tables) {
    WriteBytesToFile(path, WriteDatabaseImage(tables));
}

} // namespace tw
