/*
 * Runs qdbtool in-process through RunQdbTool, capturing its standard output and error in string
 * streams, against files in a private temporary folder. The tests pack files into a data file,
 * list it and extract records again, check that help and version go to standard output, and check
 * the exit code and error text of each kind of mistake. Usage mistakes return 2, and failures
 * while reading or writing return 1.
 */
#include "tools/qdbtool/QdbTool.h"

#include "datastore/StrataformWriter.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace tw {
namespace {

// Each process gets its own folder, named after its process id, so two test binaries running at
// once never share files. TearDown removes the folder with everything in it.
class QdbTool : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("tw-qdbtool-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string File(const std::string& name) { return (folder / name).string(); }
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        WriteBytesToFile(File(name), bytes);
        return File(name);
    }
    std::vector<uint8_t> Read(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // Both streams are cleared first, so after a run they hold only that run's text.
    int Run(const std::vector<std::string>& args) {
        out.str("");
        err.str("");
        return RunQdbTool(args, out, err);
    }

    std::filesystem::path folder;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(QdbTool, PackListAndExtractRoundTrip) {
    // The i % 251 pattern fills 100000 bytes with varied values, so a dropped, repeated or
    // truncated block would not compare equal.
    std::vector<uint8_t> big(100000);
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<uint8_t>(i % 251);
    const std::string intro = Write("intro.bin", big);
    // An empty input file checks that a record with no bytes packs and extracts.
    const std::string empty = Write("empty.bin", {});
    const std::string data = File("GameData.qdb");

    // Each packed file is given as NAME=FILE, and the name becomes the record's FileName.
    ASSERT_EQ(Run({"pack", data, "Intro=" + intro, "Font=" + empty}), 0) << err.str();

    ASSERT_EQ(Run({"list", data}), 0) << err.str();
    const std::string listing = out.str();
    EXPECT_NE(listing.find("table 0 \"GameData\": 2 fields, 2 records"), std::string::npos) << listing;
    EXPECT_NE(listing.find("field FileName String(32)"), std::string::npos) << listing;
    EXPECT_NE(listing.find("field FileData RawData"), std::string::npos) << listing;
    EXPECT_NE(listing.find("record 1: FileName=\"Intro\" FileData="), std::string::npos) << listing;

    // The record was packed as "Intro", so finding it as "intro" shows that record names are
    // matched without regard to case.
    ASSERT_EQ(Run({"extract", data, "intro", File("out.bin")}), 0) << err.str();
    EXPECT_EQ(Read(File("out.bin")), big);
    ASSERT_EQ(Run({"extract", data, "Font", File("font.bin")}), 0) << err.str();
    EXPECT_TRUE(Read(File("font.bin")).empty());
}

TEST_F(QdbTool, HelpAndVersionAnswerOnStandardOutput) {
    EXPECT_EQ(Run({"--help"}), 0);
    // rfind(prefix, 0) can only match at position 0, so a result of 0 means the text starts with
    // the prefix.
    EXPECT_EQ(out.str().rfind("usage: qdbtool list FILE", 0), 0u) << out.str();
    EXPECT_EQ(Run({"--version"}), 0);
    EXPECT_EQ(out.str().rfind("qdbtool ", 0), 0u) << out.str();
    EXPECT_TRUE(err.str().empty()) << err.str();
}

TEST_F(QdbTool, ErrorsAreClearAndNotZero) {
    const std::string input = Write("in.bin", {1, 2, 3});
    const std::string data = File("d.qdb");
    ASSERT_EQ(Run({"pack", data, "A=" + input}), 0);
    const std::string junk = Write("junk.qdb", std::vector<uint8_t>(100, 7));

    struct Case {
        std::vector<std::string> Args;
        int Result;
        std::string Error;
    };
    // The last case fails because "A" and "a" count as the same name, the same case-insensitive
    // rule that extract uses.
    const std::vector<Case> cases = {
        {{}, 2, "usage: qdbtool list FILE"},
        {{"remove", data}, 2, "usage:"},
        {{"extract", data, "A"}, 2, "usage:"},
        {{"list", junk}, 1, "<DATABASE>:Open:Given file is not a strataform database or table file"},
        {{"list", File("missing.qdb")}, 1, "<DATABASE>:Load:Given file not found"},
        {{"extract", data, "B", File("o.bin")}, 1, "has no record with FileName \"B\""},
        {{"extract", junk, "A", File("o.bin")}, 1, "Given file is not a strataform database or table file"},
        {{"pack", File("p.qdb"), "NoEquals"}, 1, "\"NoEquals\" is not NAME=FILE"},
        {{"pack", File("p.qdb"), "A=" + File("missing.bin")}, 1, "cannot read"},
        {{"pack", File("p.qdb"), "A=" + input, "a=" + input}, 1, "name \"a\" is given twice"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.Args), c.Result) << err.str();
        EXPECT_NE(err.str().find(c.Error), std::string::npos) << err.str();
    }
    // A record whose block is not a FileData stream.
    const TDSTableContent raw{
        "raw",
        {{"FileName", TDSFieldType::String, 8}, {"FileData", TDSFieldType::RawData, 21}},
        {{std::string("A"), std::vector<uint8_t>{1, 2, 3}}}};
    const std::string rawFile = File("raw.qdb");
    WriteTableFile(rawFile, raw);
    EXPECT_EQ(Run({"extract", rawFile, "A", File("o.bin")}), 1);
    EXPECT_NE(err.str().find("not a valid zlib stream"), std::string::npos) << err.str();
}

} // namespace
} // namespace tw
