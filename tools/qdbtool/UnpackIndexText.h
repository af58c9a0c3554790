#pragma once
// The text file at the top of an unpacked data file's folder: what the data file holds
// besides its records' contents, and its records in file order.
//
//   [data]
//   Kind = database          (or table: a file of one table)
//   Table = "GameData"       (the table's name; a table file's is its file name and not stored)
//   NameWidth = 32           (the width of the FileName field)
//
//   [record]
//   Name = "Ridu"
//   List = "Ridu"            (the folder of the record's image list)
//
//   [record]
//   Name = "Notes"
//   Content = "Notes.bin"    (a record whose content is no image list, kept as it is)

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The file name of the index in an unpacked folder, and of the text file in each list's folder.
inline constexpr const char* UnpackIndexFile = "data.txt";
inline constexpr const char* ImageListTextFile = "list.txt";

struct TUnpackedRecord {
    std::string Name;
    std::string List;    // a folder with ImageListTextFile and the pictures; or
    std::string Content; // a file with the record's content as it stands

    bool operator==(const TUnpackedRecord&) const = default;
};

struct TUnpackIndex {
    bool Database = true;
    std::string Table = "GameData";
    int32_t NameWidth = 32;
    std::vector<TUnpackedRecord> Records;

    bool operator==(const TUnpackIndex&) const = default;
};

std::string WriteUnpackIndex(const std::string& about, const TUnpackIndex& index);

// Raises ETextMistake (SectionText.h) naming the line of the first mistake.
TUnpackIndex ReadUnpackIndex(std::string_view text);

} // namespace tw
