// Reading the game's pictures from the data file, and what the game does with a data file
// that is missing or damaged: it says what is wrong, keeps what it could read and runs on.

#include "game/shell/GameAssets.h"

#include "datastore/StrataformFileData.h"
#include "datastore/StrataformWriter.h"
#include "platform/MessageBox.h"
#include "tests/game/support/FormTestSupport.h"
#include "tests/platform/null/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <zlib.h>

namespace tw {
namespace {

// Lets a brace list of bytes stand where a vector is wanted, as in the comparisons with
// ReadAsset's result.
std::vector<uint8_t> Bytes(std::initializer_list<uint8_t> bytes) {
    return bytes;
}

// A zlib stream of exactly these bytes, length prefix included.
std::vector<uint8_t> Deflated(const std::vector<uint8_t>& raw) {
    // compressBound gives the largest size the stream can need; compress2 at level 9 rewrites size
    // to the real length, which the resize then keeps.
    uLongf size = compressBound(raw.size());
    std::vector<uint8_t> out(size);
    EXPECT_EQ(compress2(out.data(), &size, raw.data(), raw.size(), 9), Z_OK);
    out.resize(size);
    return out;
}

// A data file of named blocks.
std::string WriteData(const test::TempFolder& folder,
                      std::vector<std::pair<std::string, std::vector<uint8_t>>> records) {
    // One table named GameData with a name column 32 wide and a raw-data column; the records go in
    // the order given, so Zzz comes last.
    TDSTableContent table{"GameData",
                          {{"FileName", TDSFieldType::String, 32},
                           {"FileData", TDSFieldType::RawData, FixedValueWidth(TDSFieldType::RawData)}},
                          {}};
    for (auto& [name, block] : records)
        table.Records.push_back({name, std::move(block)});
    const std::string path = folder.File("GameData.qdb");
    WriteDatabaseFile(path, std::vector{table});
    return path;
}

// Collects the text of each message box shown while it lives and answers each one with Ok; it has
// to exist before the code that may report.
struct Reports {
    std::vector<std::string> Texts;
    ScopedMessageBoxHandler handler{[this](const MessageBoxRequest& request) {
        Texts.push_back(request.Text);
        return MessageResult::Ok;
    }};
};

TEST(ReadAsset, TakesTheLengthsBytesOfTheNamedRecordAndNothingForAMissingOrDamagedOne) {
    test::TempFolder folder;
    std::vector<uint8_t> damaged = DeflateFileData(Bytes({1, 2, 3, 4, 5, 6, 7, 8}));
    // One byte in the middle is flipped and the last three are cut off, so the block no longer
    // inflates to its bytes; the test expects nullopt and exactly one report for it.
    damaged[damaged.size() / 2] ^= 0xFF;
    damaged.resize(damaged.size() - 3);
    // Short's raw block starts with the length 3 as four little-endian bytes and holds five bytes
    // after it, so only 'a', 'b' and 'c' should come back.
    const std::string path =
        WriteData(folder, {{"Short", Deflated(Bytes({3, 0, 0, 0, 'a', 'b', 'c', 'd', 'e'}))},
                           {"Damaged", damaged},
                           {"Zzz", DeflateFileData(Bytes({9, 9}))}});
    Reports reports;
    TStrataform data;
    OpenGameData(data, path);
    // Opening reports nothing; the damaged block is only found when it is read.
    ASSERT_TRUE(reports.Texts.empty());

    EXPECT_EQ(ReadAsset(data, "short"), Bytes({'a', 'b', 'c'}))
        << "names match in any case; extra bytes ignored";
    // A missing name gives an empty vector, which keeps it apart from the nullopt of a damaged
    // block.
    EXPECT_EQ(ReadAsset(data, "Missing"), std::vector<uint8_t>{}) << "never the last record's block";
    EXPECT_EQ(ReadAsset(data, "Damaged"), std::nullopt);
    ASSERT_EQ(reports.Texts.size(), 1u);
    EXPECT_NE(reports.Texts[0].find("Damaged"), std::string::npos) << reports.Texts[0];
}

// Bad data files, each started the way a player starts the game.
struct BadFile {
    // What labels the trace; Make builds the bad file at the path, or leaves it absent; Report is
    // the text the first message must begin with.
    const char* What;
    std::function<void(const std::string& path)> Make;
    const char* Report;
};

TEST(GameData, AMissingOrDamagedFileIsReportedOnceAndTheMenuRunsOnWithoutPictures) {
    const std::string good = test::GameDataFile;
    const BadFile cases[] = {
        {"missing", [](const std::string&) {}, "GameData.qdb: Load: Given file not found"},
        {"truncated",
         [&](const std::string& path) {
             std::filesystem::copy_file(good, path);
             // Keeps a third of the real data file, so its start is valid but the rest is gone.
             std::filesystem::resize_file(path, std::filesystem::file_size(good) / 3);
         },
         "GameData.qdb: "},
        {"random bytes",
         [](const std::string& path) {
             // A fixed seed gives the same 100000 bytes every run.
             std::mt19937 random(7);
             std::ofstream out(path, std::ios::binary);
             for (int i = 0; i < 100000; ++i)
                 out.put(static_cast<char>(random()));
         },
         "GameData.qdb: Open: Given file is not a strataform database or table file"},
    };
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(bad.What);
        test::TempFolder folder;
        const std::string path = folder.File("GameData.qdb");
        bad.Make(path);
        Reports reports;
        test::TShownForm f(path);
        ASSERT_FALSE(reports.Texts.empty());
        // rfind from position 0 can match only at the start, so this is a starts-with check.
        EXPECT_EQ(reports.Texts[0].rfind(bad.Report, 0), 0u) << reports.Texts[0];
        EXPECT_EQ(f.form.imgIntro.ImageList.Count(), 0);
        EXPECT_TRUE(f.form.DxFont.UsesSystemFont());
        EXPECT_EQ(f.form.DxFont.CharMap('S'), 'S') << "the menu stays readable in the system font";

        f.Ticks(17, 1.0f); // through the intro into the menu
        f.Key(vkReturn);   // start game
        f.Key(vkReturn);   // easy
        f.Ticks(5, 1.0f);  // the start fade and the attempts to start
        EXPECT_TRUE(f.form.InMenu) << "no game without the player's pictures";
        // Retrying the start over several ticks must not add a fresh report for each attempt.
        EXPECT_LE(reports.Texts.size(), 4u) << "each fault once, however often it happens";
        f.Key(vkEscape);
        const int before = f.machine.Graphics.Presented;
        f.Ticks(2);
        EXPECT_EQ(f.form.MenuPage, mpMain);
        // Two ticks after Escape must present exactly two frames.
        EXPECT_EQ(f.machine.Graphics.Presented, before + 2) << "the menu runs on";
    }
}

} // namespace
} // namespace tw
