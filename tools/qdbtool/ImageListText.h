#pragma once
// The text file of an unpacked image list: everything the list's stream holds besides the
// pictures themselves, one [item] section per image in the order the game numbers them:
//
//   [item]
//   Name = "Ridu"
//   Picture = "00 Ridu.png"
//   TileWidth = 64
//   TileHeight = 64
//   TransparentColor = clFuchsia
//   Transparent = false
//   Filepath = "Art\\ridu.bmp"
//
// Picture names a PNG or bitmap file in the list's folder; an item without one has no picture.
// TileWidth and TileHeight are the cell size in pixels, 0 for the whole picture. The
// transparent colour is a colour name (clFuchsia, clBtnFace, ...), #RRGGBB, or the number the
// stream stores. Left-out values are those of an item with nothing set: no name, no picture,
// cells of the whole picture, black, not transparent, no file path.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct TImageListEntry {
    std::string Name;
    std::string Picture; // a plain file name in the list's folder; empty for none
    int32_t TileWidth = 0;
    int32_t TileHeight = 0;
    uint32_t TransparentColor = 0; // 0x00BBGGRR
    bool Transparent = false;
    std::string Filepath;

    bool operator==(const TImageListEntry&) const = default;
};

// `about` is the comment the file starts with (one line, without the "# ").
std::string WriteImageListText(const std::string& about, const std::vector<TImageListEntry>& entries);

// Raises ETextMistake (SectionText.h) naming the line of the first mistake.
std::vector<TImageListEntry> ReadImageListText(std::string_view text);

// True for a name that stays inside its folder: not empty, no separator, not "." or "..".
bool IsPlainFileName(const std::string& name);

} // namespace tw
