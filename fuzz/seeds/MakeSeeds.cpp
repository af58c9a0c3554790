// Writes small Strataform files into the seed corpus folder given on the command line: a
// database of several tables with every field type, a table file, an empty table, and the
// game's kind of image table.

#include "datastore/StrataformFileData.h"
#include "datastore/StrataformWriter.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_make_seeds CORPUS_FOLDER\n");
        return 2;
    }
    using namespace tw;
    using B = std::vector<uint8_t>;
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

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
    const TDSTableContent images{
        "Images",
        {{"FileName", TDSFieldType::String, 32}, {"FileData", TDSFieldType::RawData, 21}},
        {{std::string("Intro"), DeflateFileData(B{1, 2, 3, 4})},
         {std::string("Font"), DeflateFileData(B(40, 0x55))}}};
    const TDSTableContent gap{"Gap",
                              {{"Gap", TDSFieldType::String, 0}, {"After", TDSFieldType::Word, 5}},
                              {{std::string(""), int64_t{9}}}};

    WriteDatabaseFile(folder / "database.qdb", std::vector{every, empty, images});
    WriteDatabaseFile(folder / "images.qdb", std::vector{images});
    WriteTableFile(folder / "table.qdb", every);
    WriteTableFile(folder / "empty-table.qdb", empty);
    WriteTableFile(folder / "gap-table.qdb", gap);
    return 0;
}
