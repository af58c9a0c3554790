/*
 * Keeps tables of records and loads them from database or table files. Each table holds its
 * fields, its records and a Current record. Every record is one string in which each field's value
 * text is followed by FieldSeparator. Raw-data values are descriptors that refer to byte blocks
 * kept in blocks_. Public calls run their work inside RunGuarded, and a failure message reaches
 * Report, which passes it to the database and sets LastError. Load recognises a file by its
 * scrambled magic text. A database file lists table names and then their images in order, and each
 * image is parsed by Open.
 */
#include "datastore/Strataform.h"

#include "datastore/StrataformByteReader.h"
#include "datastore/StrataformError.h"
#include "datastore/StrataformGuard.h"
#include "datastore/StrataformImageParser.h"
#include "datastore/StrataformKeys.h"
#include "datastore/StrataformRecordText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unordered_map>

namespace tw {

namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// A value holding the separator would split into two values and shift every later field of the
// record, so such values are refused.
bool HoldsSeparator(const TDSValue& value) {
    return value.AsText().find(FieldSeparator) != std::string::npos;
}

// A folder (or anything else that holds no bytes to read) at the path counts as no file there.
bool IsFileToRead(const std::string& path) {
    return std::filesystem::is_regular_file(path);
}

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
    // The size is taken before reading. A read that delivers fewer bytes leaves the stream failed,
    // and the error names the path.
    const auto size = std::filesystem::file_size(path);
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes(size);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (!file) throw EStrataformError("Could not read " + Quoted(path));
    return bytes;
}

// Reads the table image that starts at the reader's position (its first 4 bytes are its size).
std::vector<uint8_t> ReadImage(TStrataformByteReader& reader) {
    // The size counts its own four bytes, so the reader steps back and the returned image begins
    // with them; a size of 4 gives an image holding only the size.
    const size_t start = reader.Position();
    const uint32_t size = reader.ReadU32();
    if (size < 4)
        throw EStrataformError("Table image size " + std::to_string(size) + " is below its own 4 bytes");
    reader.Seek(start);
    const auto image = reader.ReadBytes(size);
    return {image.begin(), image.end()};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TStrataformTable

TStrataformTable::TStrataformTable(std::string Name) : Name(std::move(Name)) {}

// The database, when there is one, hears first and records "table:section:message"; the table
// keeps "section:message", for example "Open:Wrong PassCode".
void TStrataformTable::Report(const std::string& Section, const std::string& Msg) {
    if (Database) Database->Report(this, Section, Msg);
    LastError = Section + ":" + Msg;
}

// A table outside a database, or one whose database has no handler, raises nothing.
void TStrataformTable::Raise(TDSEvent Event) {
    if (Database && Database->OnEvent) Database->OnEvent(Database, this, Event);
}

// The result is a position in FieldOrder, found by linear search; the first field with that name
// wins, and -1 means none.
int32_t TStrataformTable::FieldPosition(const std::string& name) const {
    for (size_t p = 0; p < FieldOrder.size(); ++p)
        if (FieldAt(static_cast<int32_t>(p)).Name == name) return static_cast<int32_t>(p);
    return -1;
}

// A table outside a database reads the file named by its Name. A table inside one must first get
// its Image from the loader.
void TStrataformTable::Open() {
    TOperation operation(*this);
    RunGuarded(
        [&] {
            if (!Database && !ReadOwnFile()) return;
            if (Database && Image.empty()) return Report("Open", "memStream not ready");
            ParseImage();
        },
        [&](const std::string& msg) { Report("Open", msg); });
}

bool TStrataformTable::ReadOwnFile() {
    if (!IsFileToRead(Name)) {
        Report("Open", "Given file not found");
        return false;
    }
    Image = ReadWholeFile(Name);
    return true;
}

void TStrataformTable::ClearContents() {
    blocks_.Clear();
    Records.clear();
    Fields.clear();
    FieldOrder.clear();
    Current.clear();
}

// A bad header returns before ClearContents, so the table keeps whatever it held before.
void TStrataformTable::ParseImage() {
    TStrataformImageParser parser(Image);
    switch (parser.ReadHeader()) {
    case TStrataformImageParser::THeader::NotATable:
        return Report("Open", "Given file is not a strataform table file");
    case TStrataformImageParser::THeader::WrongPassCode:
        return Report("Open", "Wrong PassCode");
    case TStrataformImageParser::THeader::Valid:
        break;
    }
    ClearContents();

    // Every stored field is read, but one that AddField refuses (a name used twice, a bad
    // width) has no position: its values and blocks are skipped so the rest stays in step.
    struct TStoredColumn {
        TDSFieldType Type;
        // Set to -1 when AddFieldReported refused the field.
        int32_t Position;
    };
    std::vector<TStoredColumn> columns;
    // The count is one byte, so an image holds at most 255 fields.
    const uint8_t fieldCount = parser.ReadFieldCount();
    for (int f = 0; f < fieldCount; ++f) {
        const TDSStoredField stored = parser.ReadField();
        // While Records is still empty, adding a field only extends Current; an accepted field's
        // position is the last one in FieldOrder.
        const bool added = AddFieldReported(stored.Name, static_cast<uint8_t>(stored.Type));
        columns.push_back({stored.Type, added ? static_cast<int32_t>(FieldOrder.size()) - 1 : -1});
    }

    const uint32_t recordCount = parser.ReadRecordCount();
    // Records of a table without fields take no bytes; their count is still bounded by the image.
    if (columns.empty() && recordCount > parser.Remaining())
        throw EStrataformError("Record count " + std::to_string(recordCount) +
                               " does not fit in the table image");
    std::vector<uint32_t> blockSizes; // per record, per RawData column, in file order
    // The image stores every record's values first and every block after them, so this pass only
    // notes each block size and writes a descriptor with reference 0.
    for (uint32_t r = 0; r < recordCount; ++r) {
        // NewRecord fills Current with every field's new-value text, so a refused column or a
        // refused value leaves that text in place.
        NewRecord();
        for (const TStoredColumn& column : columns) {
            const TDSValue value = parser.ReadValue(column.Type);
            if (column.Type == TDSFieldType::RawData) {
                const auto size = static_cast<uint32_t>(value.AsInteger());
                blockSizes.push_back(size);
                if (column.Position >= 0)
                    ReplaceValueAt(Current, column.Position, DescriptorText({size, 0, true}));
            } else if (column.Position >= 0) {
                if (HoldsSeparator(value))
                    Report("SetField", "Field separator founded on given value");
                else
                    SetFieldAt(column.Position, value);
            }
        }
        // Records gets a copy; Current stays as the last record read.
        Records.push_back(Current);
    }

    size_t nextBlock = 0;
    for (uint32_t r = 0; r < recordCount; ++r) {
        for (const TStoredColumn& column : columns) {
            if (column.Type != TDSFieldType::RawData) continue;
            // Sizes are consumed in the order they were stored. For two records with RawData
            // columns A and B, that order is A0, B0, A1, B1.
            const uint32_t size = blockSizes[nextBlock++];
            const auto bytes = parser.ReadBlock(size);
            // The block is read even for a refused column or a size of 0, so the parser stays
            // aligned; such a value keeps reference 0.
            if (column.Position < 0 || size == 0) continue;
            ReplaceValueAt(Records[r], column.Position,
                           DescriptorText({size, blocks_.AddOwned(bytes), true}));
        }
    }

    // Whole record strings are compared without regard to case, and records that compare equal
    // keep their file order.
    std::stable_sort(Records.begin(), Records.end(),
                     [](const std::string& a, const std::string& b) { return CompareTextNoCase(a, b) < 0; });
    // This makes the first record current, or a fresh record when the image held none.
    PointAt(0);
}

void TStrataformTable::AddField(const std::string& Name, uint8_t TypeCode) {
    TOperation operation(*this);
    AddFieldReported(Name, TypeCode);
}

// Returns whether the field was added. ParseImage needs this to know whether the column has a
// position.
bool TStrataformTable::AddFieldReported(const std::string& name, uint8_t typeCode) {
    bool added = false;
    RunGuarded(
        [&] {
            if (!IsValidFieldType(typeCode))
                throw EStrataformError("Unknown field type code " + std::to_string(typeCode));
            TDSField field{name, static_cast<TDSFieldType>(typeCode), 0};
            if (field.Type == TDSFieldType::String) {
                // A String field's name carries a width suffix, which is split off here; other
                // types take a width fixed by their type.
                const TStringFieldName split = SplitStringFieldName(name);
                field.Name = split.Name;
                field.Width = split.Width;
            } else {
                field.Width = FixedValueWidth(field.Type);
            }
            // Compared without the width suffix, so a String field cannot take a used name either.
            if (FieldPosition(field.Name) >= 0)
                return Report("AddField", "Name " + Quoted(field.Name) + " alredy used");
            // Every stored record and Current get the new field's default text, so each record
            // keeps one value per field.
            const std::string newText = NewValueText(field) + FieldSeparator;
            Fields.push_back(std::move(field));
            FieldOrder.push_back(static_cast<int32_t>(Fields.size()) - 1);
            for (std::string& record : Records)
                record += newText;
            Current += newText;
            std::stable_sort(Records.begin(), Records.end(), [](const std::string& a, const std::string& b) {
                return CompareTextNoCase(a, b) < 0;
            });
            added = true;
        },
        [&](const std::string& msg) { Report("AddField", msg); });
    return added;
}

void TStrataformTable::New() {
    TOperation operation(*this);
    RunGuarded([&] { NewRecord(); }, [&](const std::string& msg) { Report("New", msg); });
}

// With no fields, Current is left as it was and only dsBeforeNew is raised. Otherwise RecNo points
// one past the last record, because the new record is not in Records until a caller adds it.
void TStrataformTable::NewRecord() {
    Raise(dsBeforeNew);
    if (FieldOrder.empty()) return;
    std::string record;
    for (size_t p = 0; p < FieldOrder.size(); ++p)
        record += NewValueText(FieldAt(static_cast<int32_t>(p))) + FieldSeparator;
    Current = std::move(record);
    RecNo = static_cast<int32_t>(Records.size());
    AtEnd = true;
    Raise(dsAfterNew);
}

// Checks run in the first guard and the write happens afterwards in SetFieldAt; position stays -1
// when any check fails.
void TStrataformTable::SetField(const std::string& Name, const TDSValue& Value) {
    TOperation operation(*this);
    int32_t position = -1;
    RunGuarded(
        [&] {
            if (FieldOrder.empty()) return;
            if (HoldsSeparator(Value)) return Report("SetField", "Field separator founded on given value");
            position = FieldPosition(Name);
            if (position < 0) return Report("SetField", "Unknow field " + Quoted(Name));
        },
        [&](const std::string& msg) { Report("SetField", msg); });
    if (position >= 0) SetFieldAt(position, Value);
}

// RawData values are set only through SetFieldRawData, so they are skipped here. A value that
// ValueText cannot convert gets its own message.
void TStrataformTable::SetFieldAt(int32_t position, const TDSValue& value) {
    RunGuarded(
        [&] {
            const TDSField& field = FieldAt(position);
            if (field.Type == TDSFieldType::RawData) return;
            std::string text;
            try {
                text = ValueText(field, value);
            } catch (const EStrataformError&) {
                return Report("SetField",
                              "Incompatible association field/value for field " + Quoted(field.Name));
            }
            // Only Current changes; the records already stored keep their values.
            ReplaceValueAt(Current, position, text);
        },
        [&](const std::string& msg) { Report("SetField", msg); });
}

// Returns the field, or null after reporting. The two section names let callers report an unknown
// name and a wrong type under different sections.
const TDSField* TStrataformTable::RawDataField(const std::string& name, const char* unknownSection,
                                               const char* section, int32_t& position) {
    position = FieldPosition(name);
    if (position < 0) {
        Report(unknownSection, "Unknow field " + Quoted(name));
        return nullptr;
    }
    const TDSField& field = FieldAt(position);
    if (field.Type != TDSFieldType::RawData) {
        Report(section, "Must be RawData type for field " + Quoted(name));
        return nullptr;
    }
    return &field;
}

// Tells whether any stored record names this block reference at this field position.
bool TStrataformTable::IsFiledBlock(int32_t position, uint32_t reference) const {
    return std::any_of(Records.begin(), Records.end(), [&](const std::string& record) {
        return ParseDescriptor(ValueAt(record, position)).Reference == reference;
    });
}

void TStrataformTable::SetFieldRawData(const std::string& Name, const void* Data, uint32_t Size, bool Owned) {
    TOperation operation(*this);
    RunGuarded(
        [&] {
            int32_t position = -1;
            if (FieldOrder.empty() || !RawDataField(Name, "SetFieldRawDdata", "SetFieldRawData", position))
                return;
            // The old descriptor is read before it is replaced, so its block can still be released
            // afterwards.
            const TDSBlockDescriptor old = ParseDescriptor(ValueAt(Current, position));
            const auto* bytes = static_cast<const uint8_t*>(Data);
            // Null data stores reference 0 with the given size; otherwise the block goes into
            // blocks_ as owned or borrowed, as asked.
            const uint32_t reference = !bytes  ? 0
                                       : Owned ? blocks_.AddOwned({bytes, Size})
                                               : blocks_.AddBorrowed(bytes, Size);
            ReplaceValueAt(Current, position, DescriptorText({Size, reference, Owned}));
            // A block that a record of the table still names stays; only Current's own goes.
            if (!IsFiledBlock(position, old.Reference)) blocks_.Release(old.Reference);
        },
        [&](const std::string& msg) { Report("SetFieldRawData", msg); });
}

// Returns a default TDSValue when the table has no fields, when the name is unknown, or on
// failure.
TDSValue TStrataformTable::GetField(const std::string& Name) {
    TOperation operation(*this);
    TDSValue result;
    RunGuarded(
        [&] {
            if (FieldOrder.empty()) return;
            const int32_t position = FieldPosition(Name);
            if (position < 0) return Report("GetField", "Unknow field " + Quoted(Name));
            result = ValueOf(FieldAt(position), ValueAt(Current, position));
        },
        [&](const std::string& msg) { Report("GetField", msg); });
    return result;
}

const uint8_t* TStrataformTable::GetFieldRawData(const std::string& Name) {
    TOperation operation(*this);
    const uint8_t* result = nullptr;
    RunGuarded(
        [&] {
            int32_t position = -1;
            if (FieldOrder.empty() || !RawDataField(Name, "GetFieldRawData", "GetFieldRawData", position))
                return;
            // The block is looked up by the reference in Current's descriptor; result stays null
            // when the field is unknown or not RawData.
            result = blocks_.Data(ParseDescriptor(ValueAt(Current, position)).Reference);
        },
        [&](const std::string& msg) { Report("GetFieldRawData", msg); });
    return result;
}

uint32_t TStrataformTable::GetRawDataSize(const std::string& Name) {
    TOperation operation(*this);
    uint32_t result = 0;
    RunGuarded(
        [&] {
            int32_t position = -1;
            if (FieldOrder.empty() || !RawDataField(Name, "GetRawDataSize", "GetRawDataSize", position))
                return;
            result = ParseDescriptor(ValueAt(Current, position)).Size;
        },
        [&](const std::string& msg) { Report("GetRawDataSize", msg); });
    return result;
}

void TStrataformTable::Point(int32_t Index) {
    TOperation operation(*this);
    RunGuarded([&] { PointAt(Index); }, [&](const std::string& msg) { Report("Point", msg); });
}

void TStrataformTable::First() {
    Point(0);
}

// For example, with 5 records, RangeFirst 2 and RangeLast 10, last becomes 4 and first becomes 2.
// Index 1 then gives RecNo 2, and index 7 gives AtEnd with RecNo 4. Index -1 also gives AtEnd,
// because its unsigned form exceeds last.
void TStrataformTable::PointAt(int32_t index) {
    Empty = false;
    if (FieldOrder.empty()) {
        AtEnd = true;
        return;
    }
    // An empty table gets a fresh Current, and Empty marks that no stored record is behind it.
    if (Records.empty()) {
        Empty = true;
        NewRecord();
        return;
    }
    // The range is kept inside the records, whatever RangeFirst and RangeLast hold.
    const int32_t last = std::clamp(RangeLast, 0, static_cast<int32_t>(Records.size()) - 1);
    const int32_t first = std::clamp(RangeFirst, 0, last);
    Raise(dsBeforeScroll);
    if (static_cast<uint32_t>(index) > static_cast<uint32_t>(last)) {
        AtEnd = true;
        RecNo = last;
    } else {
        AtEnd = false;
        RecNo = std::max(index, first);
    }
    Current = Records[RecNo];
    Raise(dsAfterScroll);
}

// Returns the record count when nothing matches or the search cannot start.
int32_t TStrataformTable::Find(const std::string& FieldName, const TDSValue& Value, int32_t From) {
    TOperation operation(*this);
    auto result = static_cast<int32_t>(Records.size());
    RunGuarded(
        [&] {
            // From must lie between RangeFirst and the last record in range; otherwise nothing is
            // searched.
            const int32_t last = std::min(RangeLast, static_cast<int32_t>(Records.size()) - 1);
            if (Empty || FieldOrder.empty() || Records.empty() || From < RangeFirst || From > last) return;
            const int32_t position = FieldPosition(FieldName);
            if (position < 0) return Report("GetField", "Unknow field " + Quoted(FieldName));
            const std::string wanted = Value.AsText();
            for (int32_t i = std::max(From, 0); i <= last; ++i) {
                // The stored value's text form is compared with the wanted text, ignoring case.
                if (EqualTextNoCase(ValueOf(FieldAt(position), ValueAt(Records[i], position)).AsText(),
                                    wanted)) {
                    result = i;
                    return;
                }
            }
        },
        [&](const std::string& msg) { Report("Find", msg); });
    // Find leaves the current record where it was (a new record not yet in Records stays).
    if (RecNo >= 0 && static_cast<size_t>(RecNo) < Records.size()) Current = Records[RecNo];
    return result;
}

void TStrataformTable::MasterWarn(bool /*Refresh*/) {
    TOperation operation(*this);
    RunGuarded(
        [&] {
            RangeFirst = 0;
            Empty = Records.empty();
            // An empty table gets RangeLast 0; PointAt clamps it again in any case.
            RangeLast = Records.empty() ? 0 : static_cast<int32_t>(Records.size()) - 1;
            Raise(dsMasterChange);
        },
        [&](const std::string& msg) { Report("MasterWarn", msg); });
}

// ---------------------------------------------------------------------------------------------
// TStrataform

TStrataform::TStrataform() {
    RunGuarded([&] { Script.clear(); }, [&](const std::string& msg) { Report(nullptr, "Create", msg); });
}

// For example, an error in table Items gives "Items:Open:Wrong PassCode"; a database error names
// "<DATABASE>" instead.
void TStrataform::Report(TStrataformTable* Table, const std::string& Section, const std::string& Msg) {
    if (OnError) OnError(this, Table, Section, Msg);
    LastError = (Table ? Table->Name : std::string("<DATABASE>")) + ":" + Section + ":" + Msg;
}

// Returns null for any index outside the tables.
TStrataformTable* TStrataform::Tables(int32_t Index) const {
    return Index >= 0 && Index < TableCount() ? tables_[Index].get() : nullptr;
}

void TStrataform::SetScript(const std::vector<std::string>& Lines) {
    LastError.clear();
    RunGuarded([&] { Script = Lines; }, [&](const std::string& msg) { Report(nullptr, "SetScript", msg); });
}

// Index is the table's place in tables_, which owns it; the returned pointer stays valid while the
// table is in tables_.
TStrataformTable* TStrataform::AddTable(const std::string& Name) {
    auto table = std::make_unique<TStrataformTable>(Name);
    table->Index = TableCount();
    table->Database = this;
    tables_.push_back(std::move(table));
    return tables_.back().get();
}

// An existing name returns that table, so a name never appears twice.
TStrataformTable* TStrataform::CreateTable(const std::string& Name) {
    LastError.clear();
    TStrataformTable* result = nullptr;
    RunGuarded(
        [&] {
            if (Name.empty()) return Report(nullptr, "CreateTable", "No name given");
            for (const auto& table : tables_)
                if (table->Name == Name) {
                    result = table.get();
                    return;
                }
            result = AddTable(Name);
        },
        [&](const std::string& msg) { Report(nullptr, "CreateTable", msg); });
    return result;
}

void TStrataform::Load(const std::string& Path) {
    LastError.clear();
    RunGuarded(
        [&] {
            if (!IsFileToRead(Path)) return Report(nullptr, "Load", "Given file not found");
            const std::vector<uint8_t> file = ReadWholeFile(Path);
            TStrataformByteReader reader(file, "file");
            if (Unscramble(reader.ReadTextUpTo(DatabaseMagic.size()), HeaderKey()) == DatabaseMagic)
                return LoadDatabase(reader);
            // The seek is clamped to the file's size so a short file cannot move the reader past
            // its end; the size check then rejects such a file.
            reader.Seek(std::min<size_t>(TableMagicOffset, file.size()));
            if (file.size() >= TableMagicOffset &&
                Unscramble(reader.ReadTextUpTo(TableMagic.size()), HeaderKey()) == TableMagic)
                return LoadTableFile(file, Path);
            Report(nullptr, "Open", "Given file is not a strataform database or table file");
        },
        [&](const std::string& msg) { Report(nullptr, "Load", msg); });
}

// Existing tables are dropped first. A name listed twice creates only one table.
void TStrataform::LoadDatabase(TStrataformByteReader& reader) {
    tables_.clear();
    bool directoryRead = false;
    RunGuarded(
        [&] {
            const uint32_t nameCount = reader.ReadU32();
            std::unordered_map<std::string, TStrataformTable*> byName;
            for (uint32_t n = 0; n < nameCount; ++n) {
                // Each name is stored as a one-byte length followed by the text.
                std::string name = reader.ReadText(reader.ReadU8());
                if (!byName.contains(name)) byName.emplace(name, AddTable(name));
            }
            directoryRead = true;
        },
        [&](const std::string& msg) { Report(nullptr, "Open", msg); });
    // If the directory could not be read, the tables added before the failure stay, but none gets
    // an image.
    if (!directoryRead) return;
    // Images follow one another, so a table whose image cannot be read ends the reading.
    for (const auto& table : tables_) {
        bool read = false;
        RunGuarded(
            [&] {
                table->Image = ReadImage(reader);
                read = true;
            },
            [&](const std::string& msg) { table->Report("Open", msg); });
        if (!read) return;
        // A table whose parse fails reports it in Open, and the next image is still read.
        table->Open();
    }
}

// A table file replaces every table with one named after the file's name, without its folder.
void TStrataform::LoadTableFile(const std::vector<uint8_t>& file, const std::string& path) {
    tables_.clear();
    TStrataformTable* table = AddTable(std::filesystem::path(path).filename().string());
    RunGuarded(
        [&] {
            TStrataformByteReader reader(file, "file");
            table->Image = ReadImage(reader);
            table->Open();
        },
        [&](const std::string& msg) { table->Report("Open", msg); });
}

} // namespace tw
