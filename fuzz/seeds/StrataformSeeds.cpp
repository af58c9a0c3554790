// Data files: a database of several tables with every field type, a table file, an empty
// table and the game's kind of image table; and FileData blocks as the image table holds them.

#include "datastore/StrataformFileData.h"
#include "datastore/StrataformWriter.h"
#include "fuzz/seeds/Seeds.h"

#include <string>

namespace tw::seeds {

using B = std::vector<uint8_t>;

void WriteStrataformSeeds(const std::filesystem::path& folder) {
    // Unlike Save, the two writers below are handed a path directly, so the folder is made here
    // first.
    std::filesystem::create_directories(folder);
    // Each field type appears once except RawData, which appears twice; the first record holds an
    // empty string, an empty first data field and the smallest values of the signed byte and word
    // types, the second the largest value of each integer type and an empty second data field.
    const TDSTableContent every{
        "Every",
        {{"Name", TDSFieldType::String, 6},
         {"Flag", TDSFieldType::Boolean, 1},
         {"Small", TDSFieldType::Byte, 3},
         {"Signed", TDSFieldType::ShortInt, 3},
         {"Mid", TDSFieldType::Word, 5},
         {"MidSigned", TDSFieldType::SmallInt, 5},
         {"Big", TDSFieldType::LongWord, 10},
         {"BigSigned", TDSFieldType::Integer, 10},
         {"Data", TDSFieldType::RawData, 21},
         {"More", TDSFieldType::RawData, 21}},
        {{std::string(""), false, int64_t{0}, int64_t{-128}, int64_t{0}, int64_t{-32768}, int64_t{0},
          int64_t{-5}, B{}, B{7}},
         {std::string("alpha"), true, int64_t{255}, int64_t{127}, int64_t{65535}, int64_t{32767},
          int64_t{4294967295}, int64_t{2147483647}, B{1, 2, 3}, B{}}}};
    const TDSTableContent empty{"Empty", {}, {}};
    // FileData holds DeflateFileData output, the same kind of block the file_data_inflate seeds
    // carry on their own.
    const TDSTableContent images{
        "Images",
        {{"FileName", TDSFieldType::String, 32}, {"FileData", TDSFieldType::RawData, 21}},
        {{std::string("Intro"), DeflateFileData(B{1, 2, 3, 4})},
         {std::string("Font"), DeflateFileData(B(40, 0x55))}}};
    // A string field of size 0 comes before a Word field.
    const TDSTableContent gap{"Gap",
                              {{"Gap", TDSFieldType::String, 0}, {"After", TDSFieldType::Word, 5}},
                              {{std::string(""), int64_t{9}}}};

    // Gap is written only as a table file, not into either database.
    WriteDatabaseFile(folder / "database.qdb", std::vector{every, empty, images});
    WriteDatabaseFile(folder / "images.qdb", std::vector{images});
    WriteTableFile(folder / "table.qdb", every);
    WriteTableFile(folder / "empty-table.qdb", empty);
    WriteTableFile(folder / "gap-table.qdb", gap);
}

void WriteFileDataSeeds(const std::filesystem::path& folder) {
    B pattern(3000);
    for (size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<uint8_t>(i * i / 7);
    Save(folder / "empty.z", DeflateFileData(B{}));
    Save(folder / "short.z", DeflateFileData(B{'T', 'P', 'F', '0'}));
    Save(folder / "pattern.z", DeflateFileData(pattern));
    // A PNG file inside a FileData block.
    Save(folder / "picture.z", DeflateFileData(SmallPng()));
}

} // namespace tw::seeds
