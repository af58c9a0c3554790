/*
 * Tests TStrataform::Load and TStrataformTable::Open on files in a scratch folder, most of them
 * good images damaged at chosen offsets. Errors reach LastError as "table:section:message", with
 * "<DATABASE>" when no table is involved, and ErrorsOf collects the same reports through OnError.
 * DatabaseBytes assembles a database by hand, so names and images can be paired in ways
 * WriteDatabaseImage would not produce. The cases check that failures keep what was already loaded
 * and never read past the end of a file or image.
 */
#include "StrataformFixtures.h"
#include "datastore/StrataformFormat.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tw {
namespace {

using test::TScratchFolder;
using test::WriteScratchFile;

// These are byte offsets into an image from WriteTableImage; the tests below flip or rewrite bytes
// at and after them.
constexpr size_t VerificationOffset = 53;
constexpr size_t FieldCountOffset = 97;

std::vector<std::string> ErrorsOf(TStrataform& store, const std::string& path) {
    std::vector<std::string> errors;
    store.OnError = [&](TStrataform*, TStrataformTable* table, const std::string& section,
                        const std::string& msg) {
        errors.push_back((table ? table->Name : std::string("-")) + "|" + section + "|" + msg);
    };
    store.Load(path);
    // OnError is cleared after the one Load, so later loads in a test cannot report into a vector
    // that no longer exists.
    store.OnError = nullptr;
    return errors;
}

// Writes v low byte first over four existing bytes; it never grows the vector, so the offset must
// leave room.
void PutU32(std::vector<uint8_t>& bytes, size_t offset, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Replaces the scrambled text at offset (its length byte in front) by another of equal length.
void ReplaceScrambled(std::vector<uint8_t>& image, size_t offset, const std::string& text) {
    // The length byte in front must already equal the new text's length, so the image keeps its
    // size and every later offset.
    ASSERT_EQ(image[offset], text.size());
    const std::string scrambled = Scramble(text, PassCodeKey());
    std::copy(scrambled.begin(), scrambled.end(), image.begin() + offset + 1);
}

std::vector<uint8_t> DatabaseBytes(const std::vector<std::string>& names,
                                   const std::vector<std::vector<uint8_t>>& images) {
    // Only the magic text is scrambled; the name count is written low byte first, and each name is
    // a length byte followed by its raw characters.
    std::vector<uint8_t> bytes = test::Bytes(Scramble(DatabaseMagic, HeaderKey()));
    bytes.resize(bytes.size() + 4);
    PutU32(bytes, bytes.size() - 4, static_cast<uint32_t>(names.size()));
    for (const auto& name : names) {
        bytes.push_back(static_cast<uint8_t>(name.size()));
        bytes.insert(bytes.end(), name.begin(), name.end());
    }
    for (const auto& image : images)
        bytes.insert(bytes.end(), image.begin(), image.end());
    return bytes;
}

TEST(StrataformLoad, FilesThatAreNotStrataformKeepTheTablesLoadedBefore) {
    TScratchFolder folder;
    TStrataform store;
    // Loading a good table first lets the failures below prove that they leave it in place.
    store.Load(WriteScratchFile(folder, "good.qdb", WriteDatabaseImage(std::vector{test::EveryTypeTable()})));
    ASSERT_EQ(store.TableCount(), 1);

    store.Load(folder.File("missing.qdb"));
    EXPECT_EQ(store.LastError, "<DATABASE>:Load:Given file not found");
    // A folder with the file's name is reported just like a missing file.
    std::filesystem::create_directory(folder.File("folder.qdb"));
    store.Load(folder.File("folder.qdb"));
    EXPECT_EQ(store.LastError, "<DATABASE>:Load:Given file not found");
    // Empty, too short and long-but-wrong content all fail under Open, not Load.
    for (const auto& bytes : {std::vector<uint8_t>{}, test::Bytes("abc"), std::vector<uint8_t>(400, 0x41)}) {
        store.Load(WriteScratchFile(folder, "other.bin", bytes));
        EXPECT_EQ(store.LastError, "<DATABASE>:Open:Given file is not a strataform database or table file");
    }
    ASSERT_EQ(store.TableCount(), 1);
    EXPECT_EQ(ContentOf(*store.Tables(0)), test::EveryTypeTable());
}

TEST(StrataformLoad, RefusedImagesReportUnderOpen) {
    TScratchFolder folder;
    auto image = WriteTableImage(test::EveryTypeTable());
    auto wrongKey = image;
    wrongKey[VerificationOffset + 3] ^= 0x20; // as if made with another pass-code key
    auto notATable = image;
    notATable[10] ^= 1;

    TStrataform store;
    EXPECT_EQ(
        ErrorsOf(store, WriteScratchFile(folder, "a.qdb", DatabaseBytes({"A", "B"}, {wrongKey, image}))),
        std::vector<std::string>{"A|Open|Wrong PassCode"});
    // The refused table keeps its place in the store with no fields, and its own LastError lacks
    // the table name the store puts in front.
    EXPECT_EQ(store.Tables(0)->LastError, "Open:Wrong PassCode");
    EXPECT_TRUE(store.Tables(0)->Fields.empty());
    EXPECT_EQ(store.Tables(1)->Records.size(), 3u) << "the next image is still read";

    store.Load(WriteScratchFile(folder, "b.qdb", DatabaseBytes({"A"}, {notATable})));
    // Without OnError, the report still lands in the store's LastError, prefixed with the name
    // from the directory.
    EXPECT_EQ(store.LastError, "A:Open:Given file is not a strataform table file");
}

TEST(StrataformLoad, FailedChecksOnReopenKeepTheTableAsItWas) {
    TScratchFolder folder;
    TStrataform store;
    store.Load(
        WriteScratchFile(folder, "a.qdb", DatabaseBytes({"A"}, {WriteTableImage(test::EveryTypeTable())})));
    TStrataformTable& table = *store.Tables(0);
    // Damaging the kept image and opening again must not clear the fields and records that the
    // first open read.
    table.Image[VerificationOffset] ^= 1;
    table.Open();
    EXPECT_EQ(table.LastError, "Open:Wrong PassCode");
    EXPECT_EQ(ContentOf(table), test::EveryTypeTable("A"));

    // A table made by CreateTable has no image yet, so Open fails, and the store's LastError
    // repeats the report with the table name in front.
    TStrataformTable* fresh = store.CreateTable("New");
    fresh->Open();
    EXPECT_EQ(fresh->LastError, "Open:memStream not ready");
    EXPECT_EQ(store.LastError, "New:Open:memStream not ready");
}

TEST(StrataformLoad, RepeatedTableNamesShareOneTableAndOneImage) {
    TScratchFolder folder;
    const auto first = WriteTableImage({"x", {{"Id", TDSFieldType::Byte, 3}}, {{int64_t{1}}}});
    const auto second = WriteTableImage({"x", {{"Id", TDSFieldType::Byte, 3}}, {{int64_t{2}}}});
    TStrataform store;
    // The repeated name makes no second table and takes no second image, so the second image goes
    // to "Other".
    store.Load(WriteScratchFile(folder, "d.qdb", DatabaseBytes({"Same", "Same", "Other"}, {first, second})));
    EXPECT_EQ(store.LastError, "");
    ASSERT_EQ(store.TableCount(), 2);
    EXPECT_EQ(store.Tables(0)->Name, "Same");
    EXPECT_EQ(store.Tables(1)->Name, "Other");
    EXPECT_EQ(ContentOf(*store.Tables(1)).Records, (std::vector<std::vector<TDSFileValue>>{{int64_t{2}}}));
}

TEST(StrataformLoad, EmptyTableOpensWithNoFields) {
    TScratchFolder folder;
    TStrataform store;
    // An image with no fields and no records loads without error, and its table starts at its end.
    store.Load(WriteScratchFile(folder, "e.qdb", WriteTableImage({"e", {}, {}})));
    EXPECT_EQ(store.LastError, "");
    ASSERT_EQ(store.TableCount(), 1);
    EXPECT_TRUE(store.Tables(0)->Fields.empty());
    EXPECT_TRUE(store.Tables(0)->Records.empty());
    EXPECT_TRUE(store.Tables(0)->AtEnd);
}

TEST(StrataformLoad, StoredStringLongerThanItsWidthIsCut) {
    TScratchFolder folder;
    auto image = WriteTableImage({"t", {{"Name", TDSFieldType::String, 8}}, {{std::string("ABCDEFGH")}}});
    // The stored name now claims a width of 5, though the value was written 8 wide; the read cuts
    // the value to 5 instead of failing.
    ReplaceScrambled(image, FieldCountOffset + 1, "Name(005");
    TStrataform store;
    store.Load(WriteScratchFile(folder, "t.qdb", image));
    EXPECT_EQ(store.LastError, "");
    EXPECT_EQ(store.Tables(0)->Fields[0].Width, 5);
    EXPECT_EQ(store.Tables(0)->GetField("Name"), TDSValue("ABCDE"));
}

TEST(StrataformLoad, RefusedFieldsAreSkippedAndTheRestStaysInStep) {
    using B = std::vector<uint8_t>;
    TScratchFolder folder;
    auto image = WriteTableImage({"t",
                                  {{"A", TDSFieldType::RawData, 21},
                                   {"B", TDSFieldType::RawData, 21},
                                   {"Tail", TDSFieldType::Word, 5}},
                                  {{B{1}, B{2, 2}, int64_t{7}}}});
    // "B" and "A" have the same length, so the image keeps its layout.
    ReplaceScrambled(image, FieldCountOffset + 1 + 2 + 1, "A"); // the second field now reuses "A"
    TStrataform store;
    // The report names the file, since a lone table image is named after its path.
    EXPECT_EQ(ErrorsOf(store, WriteScratchFile(folder, "t.qdb", image)),
              std::vector<std::string>{"t.qdb|AddField|Name \"A\" alredy used"});
    TStrataformTable& table = *store.Tables(0);
    // The refused field is dropped, but its data is still stepped over, so Tail still reads 7 and
    // A keeps its one byte.
    ASSERT_EQ(table.Fields.size(), 2u);
    EXPECT_EQ(table.GetField("Tail"), TDSValue(7));
    EXPECT_EQ(table.GetRawDataSize("A"), 1u);
}

TEST(StrataformLoad, OwnFileTableReadsThePathInItsName) {
    TScratchFolder folder;
    const std::string path = WriteScratchFile(folder, "own.qdb", WriteTableImage(test::EveryTypeTable()));
    // A table built from a path reads that file itself on Open, without a store.
    TStrataformTable table(path);
    table.Open();
    EXPECT_EQ(table.LastError, "");
    EXPECT_EQ(ContentOf(table).Records, test::EveryTypeTable().Records);

    TStrataformTable missing(folder.File("nothing.qdb"));
    missing.Open();
    EXPECT_EQ(missing.LastError, "Open:Given file not found");
    // An empty name gives the folder's own path, which is reported as not found.
    TStrataformTable folderTable(folder.File(""));
    folderTable.Open();
    EXPECT_EQ(folderTable.LastError, "Open:Given file not found");

    // An empty file that does exist is refused as no table file, unlike a missing one.
    TStrataformTable empty(WriteScratchFile(folder, "empty.qdb", {}));
    empty.Open();
    EXPECT_EQ(empty.LastError, "Open:Given file is not a strataform table file");
}

// Every prefix of a good file, and size fields that point past the end, are reported as
// errors under Open without reading beyond the file or image.
TEST(StrataformLoad, CutAndOversizedFilesReportUnderOpen) {
    TScratchFolder folder;
    const auto table = WriteTableImage(test::EveryTypeTable());
    const auto database = DatabaseBytes({"A", "B"}, {table, table});
    TStrataform store;
    for (size_t cut = 0; cut < database.size(); ++cut) {
        store.Load(WriteScratchFile(folder, "cut.qdb", {database.begin(), database.begin() + cut}));
        EXPECT_NE(store.LastError, "") << "cut at " << cut;
    }
    for (size_t cut = 0; cut < table.size(); ++cut) {
        store.Load(WriteScratchFile(folder, "cut.qdb", {table.begin(), table.begin() + cut}));
        EXPECT_NE(store.LastError, "") << "cut at " << cut;
    }

    // This covers the magic, the four-byte name count and two one-letter names, each behind its
    // length byte; the first table image starts here.
    const size_t directoryEnd = DatabaseMagic.size() + 4 + 2 + 2;
    auto hugeNameCount = database;
    PutU32(hugeNameCount, DatabaseMagic.size(), 0xFFFFFFFF);
    auto hugeImage = database;
    // The first four bytes of a table image hold its size, as the cut test below also shows when
    // it rewrites them.
    PutU32(hugeImage, directoryEnd, 0xFFFFFFF0);
    auto tinyImage = database;
    PutU32(tinyImage, directoryEnd, 3);
    auto hugeRecords = WriteTableImage({"r", {{"Id", TDSFieldType::Byte, 3}}, {{int64_t{1}}}});
    PutU32(hugeRecords, FieldCountOffset + 5, 0xFFFFFFFF); // after the one field "Id"
    auto hugeBlock = WriteTableImage({"b", {{"D", TDSFieldType::RawData, 21}}, {{std::vector<uint8_t>{1}}}});
    PutU32(hugeBlock, hugeBlock.size() - 5, 0x7FFFFFFF);
    auto hugeEmptyRecords = WriteTableImage({"e", {}, {}});
    PutU32(hugeEmptyRecords, hugeEmptyRecords.size() - 4, 0xFFFFFFFF);
    auto badType = WriteTableImage({"b", {{"D", TDSFieldType::Byte, 3}}, {}});
    // The reader knows no type for code 9.
    badType[FieldCountOffset + 3] = 9;

    struct Case {
        const char* What;
        std::vector<uint8_t> Bytes;
        std::string Error;
    };
    // Table-level errors name "h.qdb" because a lone table image takes its path's name, and each
    // expected error is matched only as a prefix of LastError.
    const std::vector<Case> cases = {
        {"name count", hugeNameCount, "<DATABASE>:Open:Unknow Error - \"Read past the end of the file"},
        {"image size", hugeImage, "A:Open:Unknow Error - \"Read past the end of the file"},
        {"image size below 4", tinyImage, "A:Open:Unknow Error - \"Table image size 3"},
        {"record count", hugeRecords, "h.qdb:Open:Unknow Error - \"Read past the end of the table image"},
        {"block size", hugeBlock, "h.qdb:Open:Unknow Error - \"Read past the end of the table image"},
        {"records without fields", hugeEmptyRecords, "h.qdb:Open:Unknow Error - \"Record count 4294967295"},
        {"type code", badType, "h.qdb:Open:Unknow Error - \"Field \"D\" has the unknown type code 9"},
    };
    for (const Case& c : cases) {
        store.Load(WriteScratchFile(folder, "h.qdb", c.Bytes));
        EXPECT_EQ(store.LastError.substr(0, c.Error.size()), c.Error) << c.What << ": " << store.LastError;
    }
}

TEST(StrataformLoad, CutImageKeepsWhatWasReadSoFar) {
    using B = std::vector<uint8_t>;
    TScratchFolder folder;
    auto image = WriteTableImage({"t",
                                  {{"Id", TDSFieldType::Byte, 3}, {"Blob", TDSFieldType::RawData, 21}},
                                  {{int64_t{1}, B{1, 1}}, {int64_t{2}, B{2, 2}}, {int64_t{3}, B{3, 3}}}});
    // Three bytes are cut from the last block, and the size at the front is rewritten to match, so
    // the read runs out inside a consistent image.
    image.resize(image.size() - 3); // the last block is cut
    PutU32(image, 0, static_cast<uint32_t>(image.size()));
    TStrataform store;
    store.Load(WriteScratchFile(folder, "t.qdb", image));
    TStrataformTable& table = *store.Tables(0);
    EXPECT_EQ(table.LastError.rfind("Open:Unknow Error - \"Read past the end of the table image", 0), 0u);
    // All three records stay and the third gets an empty block; the table is not dropped.
    ASSERT_EQ(table.Records.size(), 3u);
    EXPECT_EQ(ContentOf(table).Records[0], (std::vector<TDSFileValue>{int64_t{1}, B{1, 1}}));
    EXPECT_EQ(ContentOf(table).Records[2], (std::vector<TDSFileValue>{int64_t{3}, B{}}));
}

} // namespace
} // namespace tw
