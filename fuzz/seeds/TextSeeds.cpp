// The text files of an unpacked data file: a list.txt and a data.txt as qdbtool writes them,
// and as a person might edit them (comments, blank lines, other colour forms, escapes).

#include "fuzz/seeds/Seeds.h"
#include "tools/qdbtool/ImageListText.h"
#include "tools/qdbtool/UnpackIndexText.h"

#include <string>

namespace tw::seeds {

namespace {

void SaveText(const std::filesystem::path& file, const std::string& text) {
    Save(file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

} // namespace

void WriteUnpackedTextSeeds(const std::filesystem::path& folder) {
    SaveText(folder / "list.txt",
             WriteImageListText("Image list \"Ridu\"",
                                {{"Legs00", "00-Legs00.png", 64, 56, 0, false, ""},
                                 {"Odd \"one\"\n", "01-odd.bmp", 0, -1, 0xFF00FF, true, "Art\\a.bmp"},
                                 {"", "", 1, 1, 0x123456, false, ""}}));
    SaveText(folder / "data.txt",
             WriteUnpackIndex("GameData.qdb",
                              {true, "GameData", 32, {{"Ridu", "Ridu", ""}, {"Notes", "", "Notes.bin"}}}));
    SaveText(folder / "edited.txt", "# edited by hand\n"
                                    "[item]\r\n"
                                    "  Name = \"Ship\\x41\\t\"  \n"
                                    "Picture = \"ship.png\"\n"
                                    "\n"
                                    "TileWidth = +32\n"
                                    "TransparentColor = #ff8000\n"
                                    "[item]\n"
                                    "TransparentColor = clBtnFace\n"
                                    "Transparent = true\n"
                                    "[item]\n"
                                    "TransparentColor = -16777201\n");
}

} // namespace tw::seeds
