/*
 * Checks the writer's output byte for byte, that loading what it writes gives back the same
 * content, and which inputs make it throw EStrataformError. The helpers build the expected bytes
 * from plain text, 32-bit little-endian numbers and one-byte-length strings. Scrambled parts are
 * produced with the same Scramble and keys the writer uses, so only their placement is checked,
 * not their bytes.
 */
#include "StrataformFixtures.h"
#include "datastore/StrataformError.h"
#include "datastore/StrataformFormat.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using test::TScratchFolder;

// Appends the text's bytes as they are, with no length or terminator.
void Append(std::vector<uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}
// Writes the lowest byte first: 2 becomes 02 00 00 00.
void AppendU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// The length takes one byte, so the text must be at most 255 bytes.
void AppendShort(std::vector<uint8_t>& out, std::string_view text) {
    out.push_back(static_cast<uint8_t>(text.size()));
    Append(out, text);
}

TEST(StrataformWriter, TableImageLayoutByteForByte) {
    using B = std::vector<uint8_t>;
    const TDSTableContent table{
        "T",
        {{"S", TDSFieldType::String, 4}, {"A", TDSFieldType::RawData, 21}, {"B", TDSFieldType::RawData, 21}},
        {{std::string(""), B{1, 2}, B{}}, {std::string("xy"), B{}, B{3}}}};
    std::vector<uint8_t> expected;
    // A placeholder for the image's total size, filled in once all bytes are appended.
    AppendU32(expected, 0);
    Append(expected, Scramble(TableMagic, HeaderKey()));
    Append(expected, Scramble(VerificationText, PassCodeKey()));
    // The field count comes next. Each field name is then followed by its type code byte.
    expected.push_back(3);
    // A String field's name carries its width as "(" plus three digits.
    AppendShort(expected, Scramble("S(004", PassCodeKey()));
    expected.push_back(7);
    AppendShort(expected, Scramble("A", PassCodeKey()));
    expected.push_back(8);
    AppendShort(expected, Scramble("B", PassCodeKey()));
    expected.push_back(8);
    // The record count, then each record's cells in field order.
    AppendU32(expected, 2);
    expected.push_back(0); // an empty String takes only its length byte
    // Inside a record, a RawData cell holds only its block size.
    AppendU32(expected, 2);
    AppendU32(expected, 0);
    AppendShort(expected, Scramble("xy", PassCodeKey()));
    AppendU32(expected, 0);
    AppendU32(expected, 1);
    // Blocks record by record, fields in definition order; a size of 0 takes no bytes.
    expected.insert(expected.end(), {1, 2, 3});
    // The total counts the image's own four size bytes as well.
    const auto size = static_cast<uint32_t>(expected.size());
    for (int i = 0; i < 4; ++i)
        expected[i] = static_cast<uint8_t>(size >> (8 * i));

    EXPECT_EQ(WriteTableImage(table), expected);
}

// A database image is the scrambled magic, a table count, then each table name as a plain short
// string, followed by the table images in the same order.
TEST(StrataformWriter, DatabaseDirectoryHoldsPlainNamesThenTheImages) {
    const std::vector<TDSTableContent> tables = {{"First", {}, {}}, test::EveryTypeTable("Second")};
    const auto bytes = WriteDatabaseImage(tables);
    const auto first = WriteTableImage(tables[0]);
    const auto second = WriteTableImage(tables[1]);

    std::vector<uint8_t> expected;
    Append(expected, Scramble(DatabaseMagic, HeaderKey()));
    AppendU32(expected, 2);
    AppendShort(expected, "First");
    AppendShort(expected, "Second");
    expected.insert(expected.end(), first.begin(), first.end());
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(bytes, expected);
}

// Round-trips every type, a table with neither fields nor records, and a block of 70000 bytes, a
// size that needs more than 16 bits.
TEST(StrataformWriter, FilesReadBackAsWritten) {
    TScratchFolder folder;
    const std::vector<TDSTableContent> tables = {
        test::EveryTypeTable("Every"),
        {"Empty", {}, {}},
        {"Blocks",
         {{"Key", TDSFieldType::Word, 5}, {"Blob", TDSFieldType::RawData, 21}},
         {{int64_t{1}, std::vector<uint8_t>(70000, 0x5A)}, {int64_t{2}, std::vector<uint8_t>{}}}}};
    const std::string database = folder.File("all.qdb");
    WriteDatabaseFile(database, tables);
    TStrataform store;
    store.Load(database);
    EXPECT_EQ(store.LastError, "");
    EXPECT_EQ(ContentOf(store), tables);

    const std::string tableFile = folder.File("every.qdb");
    WriteTableFile(tableFile, tables[0]);
    store.Load(tableFile);
    EXPECT_EQ(store.LastError, "");
    // Loading a single table file gives one table.
    ASSERT_EQ(store.TableCount(), 1);
    auto expected = tables[0];
    expected.Name = "every.qdb"; // a table file's table is named after the file
    EXPECT_EQ(ContentOf(*store.Tables(0)), expected);
}

TEST(StrataformWriter, RefusesWhatTheFormatCannotHold) {
    using B = std::vector<uint8_t>;
    const TDSField text{"Text", TDSFieldType::String, 4};
    const TDSField byte{"Byte", TDSFieldType::Byte, 3};
    const std::vector<std::pair<const char*, TDSTableContent>> cases = {
        {"String over its width", {"T", {text}, {{std::string("12345")}}}},
        {"String with 0xFF", {"T", {text}, {{std::string("a\xFF")}}}},
        {"String field name with (", {"T", {{"A(b", TDSFieldType::String, 4}}, {}}},
        {"field name with its width over 255 bytes",
         {"T", {{std::string(252, 'n'), TDSFieldType::String, 4}}, {}}},
        {"field name used twice", {"T", {byte, byte}, {}}},
        {"Byte out of range", {"T", {byte}, {{int64_t{256}}}}},
        {"ShortInt out of range", {"T", {{"S", TDSFieldType::ShortInt, 3}}, {{int64_t{-129}}}}},
        {"Integer out of range", {"T", {{"I", TDSFieldType::Integer, 10}}, {{int64_t{1} << 31}}}},
        {"LongWord negative", {"T", {{"L", TDSFieldType::LongWord, 10}}, {{int64_t{-1}}}}},
        {"value of the wrong kind", {"T", {byte}, {{B{1}}}}},
        {"record short of values", {"T", {byte, text}, {{int64_t{1}}}}},
        {"records without fields", {"T", {}, {{}}}},
        {"unknown field type", {"T", {{"X", static_cast<TDSFieldType>(9), 0}}, {}}},
    };
    // Each case must throw rather than write an image the loader could misread.
    for (const auto& [what, table] : cases)
        EXPECT_THROW(WriteTableImage(table), EStrataformError) << what;

    const TDSTableContent named{"Same", {}, {}};
    const std::vector<TDSTableContent> twice = {named, named};
    // Table names must be unique, non-empty, and fit a one-byte length.
    EXPECT_THROW(WriteDatabaseImage(twice), EStrataformError) << "table name used twice";
    const std::vector<TDSTableContent> unnamed = {{"", {}, {}}};
    EXPECT_THROW(WriteDatabaseImage(unnamed), EStrataformError) << "table without a name";
    const std::vector<TDSTableContent> longName = {{std::string(256, 't'), {}, {}}};
    EXPECT_THROW(WriteDatabaseImage(longName), EStrataformError) << "table name over 255 bytes";
}

} // namespace
} // namespace tw
