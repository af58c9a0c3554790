// qdbtool unpack and repack: a data file comes back byte for byte, what a modder edits in the
// folder is what the game then loads, and a mistake is refused before anything is overwritten.

#include "datastore/Strataform.h"
#include "datastore/StrataformContent.h"
#include "datastore/StrataformFileData.h"
#include "datastore/StrataformWriter.h"
#include "engine/graphics/ImageListStream.h"
#include "engine/graphics/PngCodec.h"
#include "engine/graphics/VantaImageList.h"
#include "tests/platform/null/TempFolder.h"
#include "tools/qdbtool/FileBytes.h"
#include "tools/qdbtool/QdbTool.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace tw {
namespace {

namespace fs = std::filesystem;

// A missing file reads as empty, so a test that expects certain bytes fails in its comparison and
// not while reading.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
    return fs::exists(path) ? ReadFileBytes(path) : std::vector<uint8_t>();
}

std::string ReadText(const fs::path& path) {
    const auto bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

// The file is opened in binary mode with truncation, so the text lands exactly as given, with no
// line-end changes and nothing left over from a longer old file.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

TPixelImage Solid(int32_t width, int32_t height, uint32_t argb) {
    return TPixelImage(width, height, argb);
}

// A 2 x 1 bitmap of 24 bits: blue, then red.
std::vector<uint8_t> SmallBitmap() {
    return {'B', 'M', 62, 0, 0, 0,   0, 0, 0, 0, 54, 0, 0, 0,                    // file header
            40,  0,   0,  0, 2, 0,   0, 0, 1, 0, 0,  0, 1, 0, 24, 0, 0, 0, 0, 0, // info header
            8,   0,   0,  0, 0, 0,   0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0, //
            255, 0,   0,  0, 0, 255, 0, 0};                                      // the row, padded
}

// Three items: a PNG cut into 4 by 4 tiles with a transparent colour, a bitmap with a path-like
// name and a Filepath holding a backslash, and an item with only a name. Together they give unpack
// a PNG, a bitmap and a missing picture to write.
std::vector<uint8_t> ListStream() {
    TImageListCollection items;
    TImageListItem& ship = *items.Add();
    ship.Name = "Ship";
    ship.Picture = TPicture::FromPng(EncodePng(Solid(8, 4, 0xFF20A040)));
    ship.TileWidth = 4;
    ship.TileHeight = 4;
    ship.TransparentColor = 0xFF00FF;
    ship.Transparent = true;
    TImageListItem& tiles = *items.Add();
    tiles.Name = "../../escape/me"; // a name that must not become a path
    tiles.Picture = TPicture::FromBitmap(SmallBitmap());
    tiles.TransparentColor = 0x123456;
    tiles.Filepath = "Art\\tiles.bmp";
    items.Add()->Name = "empty";
    return WriteImageListStream(items);
}

// The game's kind of data file, records in an order the data store would sort otherwise, one
// of which holds no image list.
TDSTableContent GameKindTable() {
    // The three records cover a real image list, plain bytes ("hi") that are not an image list,
    // and an image list with no items. Each one is deflated as the game stores it.
    return {"GameData",
            {{"FileName", TDSFieldType::String, 32}, {"FileData", TDSFieldType::RawData, 21}},
            {{std::string("Zeta"), DeflateFileData(ListStream())},
             {std::string("Notes"), DeflateFileData(std::vector<uint8_t>{'h', 'i'})},
             {std::string("alpha"), DeflateFileData(WriteImageListStream(TImageListCollection()))}}};
}

class UnpackRepack : public ::testing::Test {
protected:
    int Run(const std::vector<std::string>& args) {
        out.str("");
        err.str("");
        return RunQdbTool(args, out, err);
    }
    // Files live in the TempFolder, which is a member, so each test gets its own folder.
    fs::path File(const std::string& name) const { return fs::path(folder.File(name)); }

    // The image list of the record, as the game reads it from the data file.
    void LoadList(const fs::path& data, const std::string& record, TImageListCollection& items) {
        // The store is loaded as the game would load it. An empty LastError is the only sign that
        // the load worked.
        TStrataform store;
        store.Load(data.string());
        ASSERT_EQ(store.LastError, "");
        TStrataformTable& table = *store.Tables(0);
        table.MasterWarn(true);
        // The record is looked up by its FileName, and the blob found there is inflated before
        // being read as an image-list stream.
        table.Point(table.Find("FileName", record, 0));
        const auto content =
            InflateFileData({table.GetFieldRawData("FileData"), table.GetRawDataSize("FileData")});
        std::string whyNot;
        ASSERT_TRUE(ReadImageListStream(content, items, whyNot)) << whyNot;
    }

    test::TempFolder folder;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(UnpackRepack, TheSameBytesComeBack) {
    // The same round trip runs for a database file and for a single table file, both built from
    // the same table.
    for (const bool database : {true, false}) {
        const fs::path data = File(database ? "database.qdb" : "table.qdb");
        const fs::path unpacked = File(database ? "database" : "table");
        if (database)
            WriteDatabaseFile(data, std::vector{GameKindTable()});
        else
            WriteTableFile(data, GameKindTable());
        ASSERT_EQ(Run({"unpack", data, unpacked}), 0) << err.str();
        // Only "Notes" gets a note. "alpha" holds an empty image list, which still counts as one
        // and unpacks without complaint.
        EXPECT_EQ(err.str(),
                  "qdbtool: note: record \"Notes\" holds no image list (the stream has no resource "
                  "header); kept as Notes.bin\n");

        // Pictures keep their files' bytes; names become file names inside the folder.
        EXPECT_EQ(ReadBytes(unpacked / "Zeta" / "0-Ship.png"), EncodePng(Solid(8, 4, 0xFF20A040)));
        // The name "../../escape/me" has each '/' turned into '_' and gets the item's index "1-"
        // in front. The extension follows the picture's format, here a bitmap.
        EXPECT_EQ(ReadBytes(unpacked / "Zeta" / "1-.._.._escape_me.bmp"), SmallBitmap());
        EXPECT_EQ(ReadText(unpacked / "Notes.bin"), "hi");
        const std::string list = ReadText(unpacked / "Zeta" / "list.txt");
        // The colour 0x123456 is written as #563412: the number's low byte comes first in the
        // text. The backslash in Filepath is escaped as a double backslash inside the quotes.
        EXPECT_NE(list.find("Name = \"../../escape/me\"\nPicture = \"1-.._.._escape_me.bmp\"\nTileWidth = 1\n"
                            "TileHeight = 1\nTransparentColor = #563412\nTransparent = false\n"
                            "Filepath = \"Art\\\\tiles.bmp\"\n"),
                  std::string::npos)
            << list;
        // The path-like name must not have created any folder outside the unpack folder.
        EXPECT_FALSE(fs::exists(File("escape")));

        ASSERT_EQ(Run({"repack", unpacked, File("again.qdb")}), 0) << err.str();
        // A byte-for-byte match also shows that repack keeps the records in their written order,
        // Zeta, Notes, alpha, even though the data store would sort them otherwise.
        EXPECT_EQ(ReadBytes(File("again.qdb")), ReadBytes(data)) << (database ? "database" : "table file");
    }
}

TEST_F(UnpackRepack, WhatTheModderChangesIsWhatTheGameLoads) {
    const fs::path data = File("GameData.qdb");
    WriteDatabaseFile(data, std::vector{GameKindTable()});
    ASSERT_EQ(Run({"unpack", data, File("mod")}), 0) << err.str();
    // A picture saved by another program (an interlaced 16-bit PNG would do as well; a bitmap
    // here), a picture swapped for a new file, and the values of an item changed.
    WriteText(File("mod/Zeta/list.txt"), "[item]\n"
                                         "Name = \"Ship\"\n"
                                         "Picture = \"new ship.png\"\n"
                                         "TileWidth = 2\n"
                                         "TransparentColor = #FF00FF\n"
                                         "Transparent = true\n"
                                         "[item]\n"
                                         "Name = \"Tiles\"\n"
                                         "Picture = \"1-.._.._escape_me.bmp\"\n");
    const std::vector<uint8_t> newShip = EncodePng(Solid(6, 2, 0xFFFF0000));
    WriteBytesToFile(File("mod/Zeta/new ship.png"), newShip);
    // The edited list.txt keeps two of the three items. It gives Ship no TileHeight, so the loaded
    // list should have two items and a TileHeight of 0.
    ASSERT_EQ(Run({"repack", File("mod"), data}), 0) << err.str();

    TImageListCollection items;
    // The record was written as "Zeta", so finding it as "zeta" relies on the lookup ignoring
    // case.
    LoadList(data, "zeta", items);
    ASSERT_EQ(items.Count(), 2);
    const TImageListItem& ship = *items.Items(0);
    // The picture holds the new file's exact bytes, so repack stored the PNG as it was and did not
    // encode it again.
    EXPECT_EQ(ship.Picture.Data(), newShip);
    EXPECT_EQ(ship.TileWidth, 2);
    EXPECT_EQ(ship.TileHeight, 0);
    EXPECT_EQ(ship.TransparentColor, 0xFF00FFu);
    EXPECT_TRUE(ship.Transparent);
    EXPECT_EQ(items.Items(1)->Name, "Tiles");
    // The bitmap still named "1-.._.._escape_me.bmp" is loaded from that file even though the
    // item's name has changed to "Tiles".
    EXPECT_EQ(items.Items(1)->Picture.Data(), SmallBitmap());
}

TEST_F(UnpackRepack, MistakesAreRefusedAndNothingIsOverwritten) {
    const fs::path data = File("GameData.qdb");
    WriteDatabaseFile(data, std::vector{GameKindTable()});
    const std::vector<uint8_t> original = ReadBytes(data);
    ASSERT_EQ(Run({"unpack", data, File("mod")}), 0) << err.str();
    const std::string list = ReadText(File("mod/Zeta/list.txt"));

    // Unpacking over a folder with files in it.
    EXPECT_EQ(Run({"unpack", data, File("mod")}), 1);
    EXPECT_NE(err.str().find("is not an empty folder"), std::string::npos) << err.str();
    EXPECT_EQ(ReadText(File("mod/Zeta/list.txt")), list);

    // A data file of another kind.
    const TDSTableContent other{"Other", {{"Name", TDSFieldType::String, 8}}, {{std::string("x")}}};
    // This table has no FileName or FileData field, and unpack refuses it.
    WriteDatabaseFile(File("other.qdb"), std::vector{other});
    EXPECT_EQ(Run({"unpack", File("other.qdb"), File("other")}), 1);
    EXPECT_NE(err.str().find("not a data file of the game's kind"), std::string::npos) << err.str();

    struct Case {
        std::string File;
        std::string Text;
        std::string Error;
    };
    const Case cases[] = {
        {"mod/Zeta/list.txt", list + "Tilewidth = 3\n",
         "mod/Zeta/list.txt: line 30: [item] has no value Tilewidth"},
        {"mod/Zeta/0-Ship.png", "\x89PNG\r\n\x1a\n not really",
         "0-Ship.png: the game cannot draw this picture"},
        {"mod/Zeta/0-Ship.png", "a text file",
         "cannot read \"" + File("mod/Zeta/0-Ship.png").string() + "\" as a PNG"},
        {"mod/data.txt",
         ReadText(File("mod/data.txt")) + "[record]\nName = \"zeta\"\nContent = \"Notes.bin\"\n",
         "name \"zeta\" is given twice"},
    };
    // Each case damages one file, checks that repack fails and leaves the data file unchanged,
    // then puts back the saved text, so every case sees only its own mistake.
    for (const Case& c : cases) {
        const std::string kept = ReadText(File(c.File));
        WriteText(File(c.File), c.Text);
        EXPECT_EQ(Run({"repack", File("mod"), data}), 1) << c.Error;
        EXPECT_NE(err.str().find(c.Error), std::string::npos) << err.str();
        EXPECT_EQ(ReadBytes(data), original) << c.Error;
        WriteText(File(c.File), kept);
    }
    // A refused repack must leave no "GameData.qdb.part" next to the data file.
    EXPECT_FALSE(fs::exists(File("GameData.qdb.part")));
    // With every file restored, repack must succeed again and produce the original bytes.
    EXPECT_EQ(Run({"repack", File("mod"), data}), 0) << err.str();
    EXPECT_EQ(ReadBytes(data), original);
}

// The data file the game ships, as the build made it.
TEST_F(UnpackRepack, TheShippedGameDataComesBackByteForByte) {
    // TW_GAME_DATA_PATH must be defined by the build. The shipped file should give no notes at
    // all, and the summary should count 18 image lists.
    ASSERT_EQ(Run({"unpack", TW_GAME_DATA_PATH, File("shipped")}), 0) << err.str();
    EXPECT_EQ(err.str(), ""); // nothing in it needs a note
    EXPECT_NE(out.str().find("18 image lists"), std::string::npos) << out.str();
    ASSERT_EQ(Run({"repack", File("shipped"), File("again.qdb")}), 0) << err.str();
    // EXPECT_TRUE on == keeps googletest from printing two large byte vectors when they differ.
    EXPECT_TRUE(ReadBytes(File("again.qdb")) == ReadBytes(TW_GAME_DATA_PATH));
}

} // namespace
} // namespace tw
