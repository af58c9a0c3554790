// The text files of an unpacked data file: what is written reads back exactly, and a mistake
// a person makes while editing is named with its line.

#include "tools/qdbtool/ImageListText.h"
#include "tools/qdbtool/SectionText.h"
#include "tools/qdbtool/UnpackIndexText.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(UnpackedText, ListsAndIndexesReadBackAsWritten) {
    const std::vector<TImageListEntry> entries = {
        {"Ridu", "00-Ridu.png", 64, 56, 0xFF00FF, true, ""},
        // Every byte a name may hold, quotes, backslashes and line ends among them.
        {std::string("a \"quoted\" \\ name\n\r\t\x01\x7F\xC3\xA9\xFF", 13), "01-odd.bmp", 0, -3, 0x123456,
         false, "Art\\ground.bmp"},
        {"no picture", "", 1, 1, 0xFF00000F, false, ""}, // a system colour, kept as its number
        {"", "", 0, 0, 0, false, ""},
    };
    const std::string text = WriteImageListText("about \"a\nlist\"", entries); // a name may hold a line break
    // 0xFF00FF is written by its colour name clFuchsia, and 0x123456, which has no name, is
    // written as #563412.
    EXPECT_NE(text.find("TransparentColor = clFuchsia"), std::string::npos) << text;
    EXPECT_NE(text.find("TransparentColor = #563412"), std::string::npos) << text;
    // Reading the written text back must give every field of every entry, including the empty
    // entry at the end.
    EXPECT_EQ(ReadImageListText(text), entries);

    const TUnpackIndex index{true, "GameData", 32, {{"Ridu", "Ridu", ""}, {"Notes", "", "Notes.bin"}}};
    // A database index and a table index must each read back equal to the index that was written.
    EXPECT_EQ(ReadUnpackIndex(WriteUnpackIndex("about", index)), index);
    const TUnpackIndex table{false, "GameData", 8, {{"A", "A", ""}}};
    EXPECT_EQ(ReadUnpackIndex(WriteUnpackIndex("about", table)), table);
}

TEST(UnpackedText, ValuesAPersonWritesAreReadAsMeant) {
    // This is the kind of hand-written text a person might save: a comment, a \r\n line end,
    // blanks around a key and value, a blank line, lowercase hex digits and a plus sign.
    const auto entries = ReadImageListText("# a comment\n"
                                           "[item]\r\n"
                                           "  Picture = \"a.png\"   \n"
                                           "TransparentColor = #ff8000\n"
                                           "TileWidth = +32\n"
                                           "\n"
                                           "[item]\n"
                                           "TransparentColor = clBtnFace\n"
                                           "[item]\n"
                                           "TransparentColor = -16777201\n");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Picture, "a.png");
    // #ff8000 gives 0x0080FF: the first pair of the text becomes the number's low byte.
    EXPECT_EQ(entries[0].TransparentColor, 0x0080FFu);
    EXPECT_EQ(entries[0].TileWidth, 32);
    EXPECT_EQ(entries[0].TileHeight, 0); // left out: the whole picture
    EXPECT_EQ(entries[1].TransparentColor, 0xF0F0F0u);
    // -16777201 is taken as a 32-bit two's-complement value: 4294967296 - 16777201 = 4278190095,
    // which is 0xFF00000F.
    EXPECT_EQ(entries[2].TransparentColor, 0xFF00000Fu);
}

TEST(UnpackedText, MistakesNameTheirLine) {
    struct Case {
        const char* Text;
        const char* Message;
    };
    // Each text holds exactly one mistake, and the message must name the line it is on. A value
    // that does not fit in a whole number, such as 99999999999, is reported the same way as one
    // that is not a number.
    const Case lists[] = {
        {"TileWidth = 3\n", "line 1: TileWidth comes before the first [section]"},
        {"[item]\nTileWidht = 3\n", "line 2: [item] has no value TileWidht"},
        {"[item]\nTileWidth = 3\nTileWidth = 4\n", "line 3: TileWidth is given twice"},
        {"[item]\n\nTileWidth = wide\n", "line 3: TileWidth takes a whole number"},
        {"[item]\nTileWidth = 99999999999\n", "line 2: TileWidth takes a whole number"},
        {"[item]\nTransparent = yes\n", "line 2: Transparent takes true or false"},
        {"[item]\nTransparentColor = pink\n", "line 2: TransparentColor takes a colour name"},
        {"[item]\nTransparentColor = #12345\n", "line 2: TransparentColor takes a colour name"},
        {"[item]\nName = Ridu\n", "line 2: Name takes a text in double quotes"},
        {"[item]\nName = \"Ridu\n", "line 2: the text has no closing quote"},
        {"[item]\nName = \"Ri\\du\"\n", "line 2: unknown escape \\d"},
        {"[item]\nName = \"Ri\\x4\"\n", "line 2: \\x needs two hexadecimal digits"},
        {"[item]\nName = \"Ridu\" 2\n", "line 2: text after the closing quote"},
        {"[item]\nPicture = \"../../secret.png\"\n", "line 2: Picture names a file in this folder"},
        {"[item]\njust words\n", "line 2: expected [section] or Key = value"},
        {"[image]\n", "line 1: unknown section [image]"},
        {"[item\n", "line 1: a section is written [name]"},
    };
    // A read that returns counts as a failure. Only an ETextMistake is caught, so any other
    // exception propagates and fails the test.
    const auto refused = [](const auto& read, const Case& c) {
        try {
            read(c.Text);
            ADD_FAILURE() << "read: " << c.Text;
        } catch (const ETextMistake& mistake) {
            EXPECT_NE(std::string(mistake.what()).find(c.Message), std::string::npos) << mistake.what();
        }
    };
    for (const Case& c : lists)
        refused(ReadImageListText, c);
    // An index must open with a [data] section, NameWidth must be between 1 and 255, and each
    // [record] needs a Name and exactly one of List or Content.
    const Case indexes[] = {
        {"[record]\nName = \"A\"\nList = \"A\"\n", "must start with a [data] section"},
        {"[data]\nKind = archive\n", "line 2: Kind is database or table"},
        {"[data]\nNameWidth = 300\n", "line 2: NameWidth takes a whole number from 1 to 255"},
        {"[data]\n[record]\nList = \"A\"\n", "line 2: a [record] needs a Name"},
        {"[data]\n[record]\nName = \"A\"\n", "line 2: a [record] has either a List folder or a Content file"},
        {"[data]\n[record]\nName = \"A\"\nList = \"..\"\n",
         "line 4: List names a file or folder in this folder"},
    };
    for (const Case& c : indexes)
        refused(ReadUnpackIndex, c);
}

} // namespace
} // namespace tw
