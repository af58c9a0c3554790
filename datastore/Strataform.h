#pragma once
// The data store: TStrataform reads a Strataform database or table file into its tables, and
// each TStrataformTable serves its records one at a time through a current record, with typed
// field access, raw blocks and a case-insensitive search.
//
// Nothing here throws. Every operation reports its own failures with a section (the operation)
// and a message through the database's OnError and the LastError texts, and then ends with the
// result it had so far.
//
// A record is held as one text: for each field position the field's fixed-width value text
// followed by the separator 0xFF. Records stay sorted by their texts, ignoring letter case.

#include "datastore/StrataformBlockStore.h"
#include "datastore/StrataformFormat.h"
#include "datastore/StrataformValue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tw {

class TStrataform;
class TStrataformTable;
class TStrataformByteReader;

enum TDSEvent : uint8_t {
    dsBeforeNew,
    dsAfterNew,
    dsBeforePost,
    dsAfterPost,
    dsBeforeDel,
    dsAfterDel,
    dsBeforeScroll,
    dsAfterScroll,
    dsMasterChange,
    dsDetailChange,
};

// Table is nullptr for an error of the database itself.
using TDSOnError = std::function<void(TStrataform* Strataform, TStrataformTable* Table,
                                      const std::string& Section, const std::string& Msg)>;
using TDSOnTableEvent = std::function<void(TStrataform* Strataform, TStrataformTable* Table, TDSEvent Event)>;

class TStrataformTable {
public:
    // A table made on its own (no database) reads the file at the path Name when opened.
    explicit TStrataformTable(std::string Name = {});
    TStrataformTable(const TStrataformTable&) = delete;
    TStrataformTable& operator=(const TStrataformTable&) = delete;

    std::string Name;
    int32_t Index = 0;
    TStrataform* Database = nullptr;
    std::vector<TDSField> Fields;
    std::vector<int32_t> FieldOrder; // position p of a record text holds Fields[FieldOrder[p]]
    std::vector<std::string> Records;
    std::string Current; // a copy: changes to it are not written back to Records
    int32_t RecNo = 0;
    std::vector<uint8_t> Image; // the table image read from the file
    int32_t RangeFirst = 0;
    int32_t RangeLast = 0;
    bool AtEnd = false;
    bool Empty = true;
    std::string LastError; // "Section:Msg"

    // Parses Image (or, for a table of no database, the file at Name) into fields, records
    // and blocks, sorts the records and moves to the first one.
    void Open();
    // A String field's name carries its width: "FileName(032" adds FileName of width 32.
    void AddField(const std::string& Name, uint8_t TypeCode);
    void AddField(const std::string& Name, TDSFieldType Type) { AddField(Name, static_cast<uint8_t>(Type)); }
    // Makes Current a record of default values (not added to Records) and sets AtEnd.
    void New();
    void SetField(const std::string& Name, const TDSValue& Value);
    // Owned: the table keeps its own copy of the bytes and frees it. Not owned: the table
    // keeps only the address, and the caller keeps the bytes alive while the table uses them.
    void SetFieldRawData(const std::string& Name, const void* Data, uint32_t Size, bool Owned);
    TDSValue GetField(const std::string& Name);
    const uint8_t* GetFieldRawData(const std::string& Name);
    uint32_t GetRawDataSize(const std::string& Name);
    // Makes a record of the visible range RangeFirst..RangeLast current; an index past the
    // range gives its last record with AtEnd set.
    void Point(int32_t Index);
    void First();
    // The index of the first record from From to RangeLast whose field reads as Value, letter
    // case ignored; the number of records when there is none or From is outside the range.
    int32_t Find(const std::string& FieldName, const TDSValue& Value, int32_t From);
    // Makes every record visible: RangeFirst 0, RangeLast the last record.
    void MasterWarn(bool Refresh);

    // The blocks the RawData descriptors of this table refer to.
    const TStrataformBlockStore& Blocks() const { return blocks_; }

private:
    friend class TStrataform;
    // Marks a user's call: only the outermost operation clears LastError, so the steps of an
    // Open do not wipe what it has reported so far.
    class TOperation {
    public:
        explicit TOperation(TStrataformTable& table) : table_(table) {
            if (table_.operationDepth_++ == 0) table_.LastError.clear();
        }
        ~TOperation() { --table_.operationDepth_; }

    private:
        TStrataformTable& table_;
    };

    void Report(const std::string& Section, const std::string& Msg);
    void Raise(TDSEvent Event);
    int32_t FieldPosition(const std::string& name) const;
    const TDSField& FieldAt(int32_t position) const { return Fields[FieldOrder[position]]; }
    // The RawData field called name, or nullptr after reporting under section.
    const TDSField* RawDataField(const std::string& name, const char* unknownSection, const char* section,
                                 int32_t& position);
    bool AddFieldReported(const std::string& name, uint8_t typeCode);
    void SetFieldAt(int32_t position, const TDSValue& value);
    void NewRecord();
    void PointAt(int32_t index);
    bool ReadOwnFile();
    void ParseImage();
    void ClearContents();
    bool IsFiledBlock(int32_t position, uint32_t reference) const;

    TStrataformBlockStore blocks_;
    int operationDepth_ = 0;
};

class TStrataform {
public:
    TStrataform();
    TStrataform(const TStrataform&) = delete;
    TStrataform& operator=(const TStrataform&) = delete;

    std::vector<std::string> Script; // kept for the user; no operation reads it
    TDSOnError OnError;
    TDSOnTableEvent OnEvent;
    std::string LastError; // "TableName:Section:Msg", or "<DATABASE>:Section:Msg"

    void SetScript(const std::vector<std::string>& Lines);
    // The table called Name (exact case), added when there is none; nullptr for an empty name.
    TStrataformTable* CreateTable(const std::string& Name);
    // Reads a database or table file. The tables held so far are freed only once the file's
    // magic has matched.
    void Load(const std::string& Path);

    int32_t TableCount() const { return static_cast<int32_t>(tables_.size()); }
    // The table at an index, or nullptr outside 0 .. TableCount()-1.
    TStrataformTable* Tables(int32_t Index) const;

private:
    friend class TStrataformTable;

    void Report(TStrataformTable* Table, const std::string& Section, const std::string& Msg);
    TStrataformTable* AddTable(const std::string& Name);
    void LoadDatabase(TStrataformByteReader& reader);
    void LoadTableFile(const std::vector<uint8_t>& file, const std::string& path);

    std::vector<std::unique_ptr<TStrataformTable>> tables_;
};

} // namespace tw
