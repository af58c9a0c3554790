/*
 * Checks that database images and single-table images read back to the same tables and records in
 * file order, and that they write back to exactly the same bytes. Input that cannot be read or
 * written back must throw EStrataformError. Unsorted reverses a fixture's records, so any reader
 * that sorted records would fail the equality checks. The refused inputs are text that is no data
 * file, a database that names one table twice, and every shorter prefix of a valid database.
 */
#include "datastore/StrataformFileContent.h"

#include "StrataformFixtures.h"
#include "datastore/StrataformError.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tw {
namespace {

// The records in an order the data store would sort differently.
TDSTableContent Unsorted(const std::string& name) {
    TDSTableContent table = test::EveryTypeTable(name);
    // EveryTypeTable's records are already in the reader's sort order, so reversing them gives an
    // order that only a file-order read keeps.
    std::reverse(table.Records.begin(), table.Records.end());
    return table;
}

TEST(StrataformFileContent, ReadsTablesAndRecordsInFileOrderAndWritesTheSameBytes) {
    const std::vector<TDSTableContent> tables = {Unsorted("Second"), Unsorted("First"),
                                                 test::EveryTypeTable("Third")};
    const std::vector<uint8_t> database = WriteDatabaseImage(tables);
    const TDSFileContent read = ReadFileContent(database, "ignored.qdb");
    EXPECT_TRUE(read.Database);
    EXPECT_EQ(read.Tables, tables);
    EXPECT_EQ(WriteFileContent(read), database);

    const std::vector<uint8_t> tableFile = WriteTableImage(tables[0]);
    // The table read from a lone table image is named after the path passed in, not after the name
    // it was written with.
    const TDSFileContent one = ReadFileContent(tableFile, "Table.qdb");
    EXPECT_FALSE(one.Database);
    ASSERT_EQ(one.Tables.size(), 1u);
    EXPECT_EQ(one.Tables[0].Name, "Table.qdb");
    EXPECT_EQ(one.Tables[0].Records, tables[0].Records);
    EXPECT_EQ(WriteFileContent(one), tableFile);
}

TEST(StrataformFileContent, RefusesWhatItCannotReadOrWriteBack) {
    const auto refused = [](const std::vector<uint8_t>& bytes, const std::string& message) {
        try {
            ReadFileContent(bytes, "x.qdb");
            ADD_FAILURE() << "read: " << message;
        } catch (const EStrataformError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    };
    refused(test::Bytes("not a data file at all, not even close to one, and long enough"),
            "not a strataform database or table file");
    // A database that names one table twice (the data store would read one table).
    std::vector<uint8_t> twice =
        WriteDatabaseImage(std::vector{test::EveryTypeTable("A"), test::EveryTypeTable("B")});
    const auto name = std::find(twice.begin() + 56, twice.end(), 'B');
    *name = 'A';
    refused(twice, "Table name \"A\" is used twice");
    // Every file cut short is refused, never read past its end.
    const std::vector<uint8_t> whole = WriteDatabaseImage(std::vector{Unsorted("T")});
    for (size_t size = 0; size < whole.size(); ++size) {
        // Each length from zero up to one byte short of the whole image must throw.
        EXPECT_THROW(ReadFileContent(std::span(whole.data(), size), "x.qdb"), EStrataformError) << size;
    }
}

} // namespace
} // namespace tw
