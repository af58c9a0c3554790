/*
 * Exercises the record cursor, field codec and error reporting of TStrataform tables. The fixture
 * writes a one-table database image to a scratch file, loads it, and records every event the store
 * raises. Each test then drives MasterWarn, Point and Find against that table and reads or writes
 * fields and raw blocks on Current. Standalone tests build a TStrataformTable directly with
 * AddField to check default cells, SetField conversions and field naming. Each record is held as
 * text, one cell per field, each cell ending in a 0xFF separator that ValueAt splits on.
 */
#include "StrataformFixtures.h"
#include "datastore/StrataformRecordText.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using test::TScratchFolder;

// A database with one table "Images" of FileName/FileData records, loaded from a file.
class StrataformTable : public ::testing::Test {
protected:
    // The records go in out of order so the tests see the table's own ordering. The load is
    // asserted before the table is taken. OnEvent is attached only after Load, so events only
    // collects what each test itself triggers.
    void SetUp() override {
        using B = std::vector<uint8_t>;
        // A RawData width of 21 matches the length of a RawData cell such as
        // "0000000000$00000000$T".
        const TDSTableContent images{
            "Images",
            {{"FileName", TDSFieldType::String, 32}, {"FileData", TDSFieldType::RawData, 21}},
            {{std::string("Scenary"), B{1, 2, 3}},
             {std::string("Intro"), B{4, 5}},
             {std::string("Font"), B{}}}};
        // The image goes through a real file because Load reads from a path.
        store.Load(test::WriteScratchFile(folder, "GameData.qdb", WriteDatabaseImage(std::vector{images})));
        ASSERT_EQ(store.LastError, "");
        // The database holds one table, so index 0 is Images.
        table = store.Tables(0);
        // Appends each event in the order it fires, so tests can compare whole sequences.
        store.OnEvent = [this](TStrataform*, TStrataformTable*, TDSEvent event) { events.push_back(event); };
    }
    // Reads the current record's FileName, which is how most tests check where the cursor stands.
    std::string Name() { return table->GetField("FileName").AsText(); }

    TScratchFolder folder;
    TStrataform store;
    // Points into store and is set in SetUp.
    TStrataformTable* table = nullptr;
    std::vector<TDSEvent> events;
};

// Order is case-insensitive alphabetical: Font, Intro, Scenary.
TEST_F(StrataformTable, RecordsAreSortedIgnoringCaseAndFirstIsCurrent) {
    EXPECT_EQ(Name(), "Font");
    EXPECT_EQ(table->RecNo, 0);
    EXPECT_FALSE(table->Empty);
    // Until MasterWarn(true), the visible range covers record 0 only, so these Point calls would
    // not move.
    table->MasterWarn(true);
    table->Point(1);
    EXPECT_EQ(Name(), "Intro");
    table->Point(2);
    EXPECT_EQ(Name(), "Scenary");
    // AtEnd stays clear when the last record is reached by an index inside the range.
    EXPECT_FALSE(table->AtEnd);
}

TEST_F(StrataformTable, PointStaysInsideTheVisibleRange) {
    table->Point(2); // before MasterWarn the range is 0 to 0
    EXPECT_EQ(Name(), "Font");
    EXPECT_TRUE(table->AtEnd);

    table->MasterWarn(true);
    // The range now spans all three records, 0 to 2.
    EXPECT_EQ(table->RangeLast, 2);
    struct Case {
        int32_t Index;
        int32_t RecNo;
        bool AtEnd;
    };
    // Index 5 is past RangeLast, so it lands on record 2 with AtEnd set. Index -1 also lands on
    // record 2, not record 0. Indexes 1 and 0 land as given with AtEnd clear.
    for (const Case& c : {Case{5, 2, true}, Case{-1, 2, true}, Case{1, 1, false}, Case{0, 0, false}}) {
        table->Point(c.Index);
        EXPECT_EQ(table->RecNo, c.RecNo) << c.Index;
        EXPECT_EQ(table->AtEnd, c.AtEnd) << c.Index;
        // After each move, Current holds the text of the record it landed on.
        EXPECT_EQ(table->Current, table->Records[c.RecNo]) << c.Index;
    }
    // The range limits are plain fields that Point reads on each call.
    table->RangeFirst = 1;
    table->Point(0);
    EXPECT_EQ(table->RecNo, 1) << "below the range gives its first record";
    table->RangeLast = 50; // a range wider than the records never reaches past them
    // The clamp is against both the range and the record count: the smaller of 50 and 3 - 1 is 2.
    table->Point(40);
    EXPECT_EQ(table->RecNo, 2);
    EXPECT_TRUE(table->AtEnd);
    EXPECT_EQ(table->Current, table->Records[2]);
}

// Find returns the matching index, or one past the range's end (3 here) on a miss.
TEST_F(StrataformTable, FindIgnoresCaseSearchesOnlyTheRangeAndDoesNotMove) {
    table->MasterWarn(true);
    table->Point(2);
    EXPECT_EQ(table->Find("FileName", "intro", 0), 1);
    EXPECT_EQ(table->Find("FileName", "INTRO", 1), 1);
    // Starting at 2 skips Intro at 1, so the search runs off the end and returns 3.
    EXPECT_EQ(table->Find("FileName", "intro", 2), 3) << "search starts at From";
    EXPECT_EQ(table->Find("FileName", "Missing", 0), 3);
    EXPECT_EQ(table->Find("FileName", "Font", 3), 3) << "From above the range";
    EXPECT_EQ(table->Find("FileName", "Font", -1), 3) << "From below the range";
    // Find never moves the cursor: the record pointed to before the searches is still current.
    EXPECT_EQ(table->RecNo, 2);
    EXPECT_EQ(Name(), "Scenary");

    // An unknown field also yields the miss value 3, and the error carries the GetField section.
    EXPECT_EQ(table->Find("Nope", "x", 0), 3);
    EXPECT_EQ(table->LastError, "GetField:Unknow field \"Nope\"");

    // Pointing at a miss clamps to the last record and sets AtEnd, so Point(Find(...)) never fails
    // outright.
    table->Point(table->Find("FileName", "nothing", 0));
    EXPECT_EQ(Name(), "Scenary");
    EXPECT_TRUE(table->AtEnd);
}

// This is the lookup the game uses: a case-insensitive Find on FileName, then the block size and
// pointer.
TEST_F(StrataformTable, GameReadsABlockByName) {
    table->MasterWarn(true);
    table->Point(table->Find("FileName", "scenary", 0));
    ASSERT_EQ(table->GetRawDataSize("FileData"), 3u);
    const uint8_t* data = table->GetFieldRawData("FileData");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(data, data + 3), (std::vector<uint8_t>{1, 2, 3}));

    // An empty block reads as size 0 and a null pointer, and that is not an error.
    table->Point(table->Find("FileName", "Font", 0));
    EXPECT_EQ(table->GetRawDataSize("FileData"), 0u);
    EXPECT_EQ(table->GetFieldRawData("FileData"), nullptr);
    EXPECT_EQ(table->LastError, "");
}

TEST_F(StrataformTable, RawDataBlocksOwnedOrBorrowed) {
    table->MasterWarn(true);
    table->Point(2); // Scenary, whose block the table read from the file
    // Kept to show later that edits to Current leave the record's own block alone.
    const uint8_t* filed = table->GetFieldRawData("FileData");

    const std::vector<uint8_t> mine = {9, 9, 9, 9};
    // With false, the table keeps the caller's pointer instead of copying, so mine must outlive
    // its use.
    table->SetFieldRawData("FileData", mine.data(), 4, false);
    EXPECT_EQ(table->GetFieldRawData("FileData"), mine.data());
    EXPECT_EQ(table->GetRawDataSize("FileData"), 4u);
    // The cell begins with the block size as ten digits and a '$'. Its last character is 'F' for a
    // borrowed block and 'T' for an owned one.
    EXPECT_EQ(ValueAt(table->Current, 1).substr(0, 11), "0000000004$");
    EXPECT_EQ(ValueAt(table->Current, 1).back(), 'F');

    // With true, the bytes are copied into a block the table owns, and only the first 2 bytes are
    // taken.
    table->SetFieldRawData("FileData", mine.data(), 2, true);
    const uint8_t* copy = table->GetFieldRawData("FileData");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, mine.data());
    EXPECT_EQ(std::vector<uint8_t>(copy, copy + 2), (std::vector<uint8_t>{9, 9}));
    EXPECT_EQ(ValueAt(table->Current, 1).back(), 'T');

    // Current is a copy: the record itself still has its block from the file.
    table->Point(2);
    // Point reloads Current from Records, which drops both edits made above.
    EXPECT_EQ(table->GetFieldRawData("FileData"), filed);
    EXPECT_EQ(filed[2], 3);
    EXPECT_EQ(table->LastError, "");
}

// Each error reaches the table as "section:message" and the store as the same text prefixed with
// the table name.
TEST_F(StrataformTable, RawDataErrorsNameTheirSections) {
    struct Case {
        std::function<void()> Call;
        const char* Error;
    };
    const std::vector<Case> cases = {
        {[&] { table->SetFieldRawData("Nope", nullptr, 0, true); }, "SetFieldRawDdata:Unknow field \"Nope\""},
        {[&] { table->SetFieldRawData("FileName", nullptr, 0, true); },
         "SetFieldRawData:Must be RawData type for field \"FileName\""},
        {[&] { table->GetFieldRawData("Nope"); }, "GetFieldRawData:Unknow field \"Nope\""},
        {[&] { table->GetFieldRawData("FileName"); },
         "GetFieldRawData:Must be RawData type for field \"FileName\""},
        {[&] { table->GetRawDataSize("Nope"); }, "GetRawDataSize:Unknow field \"Nope\""},
        {[&] { table->GetRawDataSize("FileName"); },
         "GetRawDataSize:Must be RawData type for field \"FileName\""},
    };
    for (const Case& c : cases) {
        c.Call();
        EXPECT_EQ(table->LastError, c.Error);
        // The store's copy is prefixed with the table's name, "Images".
        EXPECT_EQ(store.LastError, std::string("Images:") + c.Error);
    }
    table->GetRawDataSize("FileData");
    EXPECT_EQ(table->LastError, "") << "each operation starts by clearing LastError";
}

// OnError gets the store, the table, the section and the message as separate arguments, once per
// error.
TEST_F(StrataformTable, UnknownFieldLeavesCurrentAndReportsInBothForms) {
    std::vector<std::string> reported;
    store.OnError = [&](TStrataform* s, TStrataformTable* t, const std::string& section,
                        const std::string& msg) {
        EXPECT_EQ(s, &store);
        EXPECT_EQ(t, table);
        reported.push_back(section + "|" + msg);
    };
    const std::string before = table->Current;
    // An unknown field reads as a null value rather than failing.
    EXPECT_TRUE(table->GetField("Nope").IsNull());
    EXPECT_EQ(table->Current, before);
    EXPECT_EQ(table->LastError, "GetField:Unknow field \"Nope\"");
    EXPECT_EQ(store.LastError, "Images:GetField:Unknow field \"Nope\"");
    // The handler is called exactly once, with the section and message unjoined.
    EXPECT_EQ(reported, std::vector<std::string>{"GetField|Unknow field \"Nope\""});
}

TEST_F(StrataformTable, EventsOfNewPointAndMasterWarn) {
    table->New();
    table->MasterWarn(false);
    table->Point(1);
    // New raises the BeforeNew/AfterNew pair, MasterWarn raises MasterChange, and Point raises the
    // BeforeScroll/AfterScroll pair.
    EXPECT_EQ(events, (std::vector<TDSEvent>{dsBeforeNew, dsAfterNew, dsMasterChange, dsBeforeScroll,
                                             dsAfterScroll}));

    // Opening builds each record with New, then moves to the first record.
    events.clear();
    table->Open();
    // There is one New pair for each of the three records, then a single scroll pair.
    EXPECT_EQ(events, (std::vector<TDSEvent>{dsBeforeNew, dsAfterNew, dsBeforeNew, dsAfterNew, dsBeforeNew,
                                             dsAfterNew, dsBeforeScroll, dsAfterScroll}));
}

// New builds a blank record in Current at RecNo 3, which equals Records.size(), but it does not
// append it to Records.
TEST_F(StrataformTable, NewRecordIsNotAddedAndFindKeepsIt) {
    table->New();
    EXPECT_EQ(table->RecNo, 3);
    EXPECT_TRUE(table->AtEnd);
    EXPECT_EQ(table->Records.size(), 3u);
    table->SetField("FileName", "Fresh");
    table->MasterWarn(true);
    // Find reads only Records, so the unsaved record stays in Current even after MasterWarn.
    EXPECT_EQ(table->Find("FileName", "intro", 0), 1);
    EXPECT_EQ(Name(), "Fresh");
}

// With no records, Point builds a blank record into Current, as New would, while Empty stays true.
// A Byte cell defaults to "000".
TEST(StrataformTableAlone, EmptyTableMakesANewRecordOnPoint) {
    TStrataformTable table("alone");
    table.AddField("Id", TDSFieldType::Byte);
    table.MasterWarn(true);
    EXPECT_TRUE(table.Empty);
    table.Point(3);
    EXPECT_TRUE(table.Empty);
    EXPECT_TRUE(table.AtEnd);
    EXPECT_EQ(table.Current, "000\xFF");
    // On an empty table the miss value of Find is 0.
    EXPECT_EQ(table.Find("Id", 0, 0), 0);
    EXPECT_EQ(table.LastError, "");
}

// Each type has a fixed-width cell. Signed short types store the value plus an offset: ShortInt
// adds 128 and SmallInt adds 32768, so 0 is held as "128" and "32768".
TEST(StrataformTableAlone, NewRecordReadsDefaults) {
    TStrataformTable table("alone");
    const std::vector<std::pair<std::string, TDSFieldType>> fields = {
        {"Bool", TDSFieldType::Boolean},   {"Byte", TDSFieldType::Byte},
        {"Short", TDSFieldType::ShortInt}, {"Word", TDSFieldType::Word},
        {"Small", TDSFieldType::SmallInt}, {"Long", TDSFieldType::LongWord},
        {"Int", TDSFieldType::Integer},    {"Text(006", TDSFieldType::String},
        {"Raw", TDSFieldType::RawData}};
    for (const auto& [name, type] : fields)
        table.AddField(name, type);
    table.New();
    EXPECT_EQ(table.Current, std::string("0\xFF"
                                         "000\xFF"
                                         "128\xFF"
                                         "00000\xFF"
                                         "32768\xFF"
                                         "0000000000\xFF"
                                         "0000000000\xFF"
                                         "      \xFF"
                                         "0000000000$00000000$T\xFF"));
    // Reading decodes each cell. Trailing spaces of a String are dropped, so six spaces read as
    // "". A RawData field reads back as its cell text.
    const std::vector<TDSValue> expected = {false, 0, 0, 0, 0, 0, 0, "", "0000000000$00000000$T"};
    for (size_t f = 0; f < fields.size(); ++f)
        EXPECT_EQ(table.GetField(table.Fields[f].Name), expected[f]) << table.Fields[f].Name;
    EXPECT_EQ(table.Fields[7].Name, "Text");
    EXPECT_EQ(table.Fields[7].Width, 6);
    EXPECT_EQ(table.LastError, "");
}

TEST(StrataformTableAlone, SetFieldTypeRules) {
    TStrataformTable table("alone");
    for (const auto& [name, type] :
         std::vector<std::pair<std::string, TDSFieldType>>{{"Bool", TDSFieldType::Boolean},
                                                           {"Byte", TDSFieldType::Byte},
                                                           {"Short", TDSFieldType::ShortInt},
                                                           {"Word", TDSFieldType::Word},
                                                           {"Small", TDSFieldType::SmallInt},
                                                           {"Long", TDSFieldType::LongWord},
                                                           {"Int", TDSFieldType::Integer},
                                                           {"Text(008", TDSFieldType::String}})
        table.AddField(name, type);
    table.New();
    struct Case {
        const char* Field;
        TDSValue Value;
        const char* Stored;
        TDSValue Read;
    };
    // The numbers wrap to the field's size: Byte 300 gives 300 - 256 = 44, Word 70000 gives 70000
    // - 65536 = 4464, and LongWord -1 gives 4294967295. ShortInt -1 is held as -1 + 128 = 127.
    // Integer keeps a sign and pads to ten characters. Text is cut or padded to width 8.
    const std::vector<Case> cases = {
        {"Bool", true, "T", true},
        {"Bool", "false", "F", false},
        {"Bool", 0, "F", false},
        {"Byte", 300, "044", 44},
        {"Byte", -1, "255", 255},
        {"Byte", "12", "012", 12},
        {"Short", -1, "127", -1},
        {"Short", 127, "255", 127},
        {"Word", 70000, "04464", 4464},
        {"Small", -2, "32766", -2},
        {"Long", int64_t{4294967295}, "4294967295", int64_t{4294967295}},
        {"Long", -1, "4294967295", int64_t{4294967295}},
        {"Int", -5, "-000000005", -5},
        {"Int", INT32_MIN, "-2147483648", INT32_MIN},
        {"Int", 123, "0000000123", 123},
        {"Text", "Twelve chars", "Twelve c", "Twelve c"},
        {"Text", "ab", "ab      ", "ab"},
    };
    for (const Case& c : cases) {
        table.SetField(c.Field, c.Value);
        EXPECT_EQ(table.LastError, "") << c.Field << " " << c.Value.AsText();
        // This is the field's position in the record, which is what ValueAt counts cells by.
        const auto position = std::find_if(table.Fields.begin(), table.Fields.end(),
                                           [&](const TDSField& f) { return f.Name == c.Field; }) -
                              table.Fields.begin();
        EXPECT_EQ(ValueAt(table.Current, position), c.Stored) << c.Field << " " << c.Value.AsText();
        EXPECT_EQ(table.GetField(c.Field), c.Read) << c.Field << " " << c.Value.AsText();
    }

    // Each refused value must leave Current exactly as it was.
    const std::string before = table.Current;
    struct Refused {
        const char* Field;
        TDSValue Value;
        const char* Error;
    };
    // Byte 300 wraps above, but 2^40 for ShortInt is refused. 0xFF is refused in text because it
    // would end the cell.
    for (const Refused& r :
         {Refused{"Byte", "abc", "SetField:Incompatible association field/value for field \"Byte\""},
          Refused{"Bool", "yes", "SetField:Incompatible association field/value for field \"Bool\""},
          Refused{"Short", int64_t{1} << 40,
                  "SetField:Incompatible association field/value for field \"Short\""},
          Refused{"Text", "a\xFF", "SetField:Field separator founded on given value"},
          Refused{"Nope", 1, "SetField:Unknow field \"Nope\""}}) {
        table.SetField(r.Field, r.Value);
        EXPECT_EQ(table.LastError, r.Error);
        EXPECT_EQ(table.Current, before);
    }
}

// A table with no fields takes SetField, GetField, GetFieldRawData and Point without any error.
TEST(StrataformTableAlone, FieldsWithoutAnyAreQuietAndNamesAreUnique) {
    TStrataformTable table("alone");
    table.SetField("X", 1);
    EXPECT_TRUE(table.GetField("X").IsNull());
    EXPECT_EQ(table.GetFieldRawData("X"), nullptr);
    table.Point(0);
    EXPECT_TRUE(table.AtEnd);
    EXPECT_EQ(table.LastError, "");

    table.AddField("Name(010", TDSFieldType::String);
    table.AddField("Name", TDSFieldType::Byte);
    // Names are compared after the width is stripped, so "Name" collides with "Name(010".
    EXPECT_EQ(table.LastError, "AddField:Name \"Name\" alredy used");
    table.AddField("Name(020", TDSFieldType::String);
    EXPECT_EQ(table.LastError, "AddField:Name \"Name\" alredy used");
    // AddField also accepts a raw type code, and 9 is not a known one.
    table.AddField("Other", 9);
    EXPECT_EQ(table.LastError, "AddField:Unknow Error - \"Unknown field type code 9\"");
    // A String without a "(width" suffix is refused.
    table.AddField("NoWidth", TDSFieldType::String);
    EXPECT_EQ(table.LastError.rfind("AddField:Unknow Error - ", 0), 0u);
    // Only the first AddField succeeded.
    EXPECT_EQ(table.Fields.size(), 1u);
}

TEST(StrataformTableAlone, AddFieldExtendsEveryRecord) {
    TScratchFolder folder;
    const std::string path = test::WriteScratchFile(
        folder, "t.qdb",
        WriteTableImage({"t", {{"Id", TDSFieldType::Byte, 3}}, {{int64_t{2}}, {int64_t{1}}}}));
    // Built from a path, the table opens a table file on its own, outside any database.
    TStrataformTable table(path);
    table.Open();
    table.AddField("Flag", TDSFieldType::Boolean);
    // Records come back sorted (1 before 2, though written as 2 then 1). The new field's default
    // cell "0" is appended to each record and to Current.
    EXPECT_EQ(table.Records, (std::vector<std::string>{"001\xFF"
                                                       "0\xFF",
                                                       "002\xFF"
                                                       "0\xFF"}));
    EXPECT_EQ(table.Current, "001\xFF"
                             "0\xFF");
    EXPECT_EQ(table.GetField("Flag"), TDSValue(false));
}

// A width of zero takes no characters, so cells after it stay where they are and SetField on it
// stores nothing.
TEST(StrataformTableAlone, StringOfWidthZeroKeepsItsPosition) {
    TStrataformTable table("alone");
    table.AddField("Gap(000", TDSFieldType::String);
    table.AddField("Gap2(000", TDSFieldType::String);
    table.AddField("After", TDSFieldType::Word);
    table.New();
    table.SetField("After", 42);
    table.SetField("Gap", "ignored");
    EXPECT_EQ(table.GetField("After"), TDSValue(42));
    EXPECT_EQ(table.GetField("Gap"), TDSValue(""));
    EXPECT_EQ(table.LastError, "");
}

// CreateTable refuses an empty name, reporting it under "<DATABASE>". It returns the existing
// table for a repeated name, and it gives each new table its index and a pointer back to the
// store.
TEST(StrataformDatabase, CreateTableAndScript) {
    TStrataform store;
    EXPECT_EQ(store.CreateTable(""), nullptr);
    EXPECT_EQ(store.LastError, "<DATABASE>:CreateTable:No name given");
    TStrataformTable* a = store.CreateTable("A");
    EXPECT_EQ(store.LastError, "");
    EXPECT_EQ(store.CreateTable("A"), a);
    TStrataformTable* b = store.CreateTable("a");
    EXPECT_NE(b, a) << "names compare with case";
    EXPECT_EQ(b->Index, 1);
    EXPECT_EQ(b->Database, &store);
    EXPECT_EQ(store.Tables(1), b);
    // An index past the last table gives nullptr.
    EXPECT_EQ(store.Tables(2), nullptr);
    store.SetScript({"one", "two"});
    EXPECT_EQ(store.Script, (std::vector<std::string>{"one", "two"}));
}

} // namespace
} // namespace tw
