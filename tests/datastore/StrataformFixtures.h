#pragma once
// Shared helpers of the data-store tests: a scratch folder, loading bytes as a file, and a
// small table with one field of every type.

#include "datastore/Strataform.h"
#include "datastore/StrataformContent.h"
#include "datastore/StrataformKeys.h"
#include "datastore/StrataformWriter.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tw::test {

class TScratchFolder {
public:
    // A folder of its own even where every process has the same id (WebAssembly under node,
    // whose test processes run side by side).
    TScratchFolder() {
        std::string pattern = (Base() / "tw-datastore-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder in " + Base().string());
        path_ = pattern;
    }
    ~TScratchFolder() { std::filesystem::remove_all(path_); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    // Memory-backed when the machine has it: the damaged-file tests write many small files.
    static std::filesystem::path Base() {
        return std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                         : std::filesystem::temp_directory_path();
    }
    std::filesystem::path path_;
};

inline std::string WriteScratchFile(const TScratchFolder& folder, const std::string& name,
                                    const std::vector<uint8_t>& bytes) {
    const std::string path = folder.File(name);
    WriteBytesToFile(path, bytes);
    return path;
}

inline std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// One field of every type; the records are in the order the reader sorts them into
// (by the Name text first, letter case ignored).
inline TDSTableContent EveryTypeTable(const std::string& name = "Every") {
    using B = std::vector<uint8_t>;
    return {name,
            {{"Name", TDSFieldType::String, 12},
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
              int64_t{INT32_MIN}, B{}, B{7}},
             {std::string("alpha"), true, int64_t{255}, int64_t{127}, int64_t{65535}, int64_t{32767},
              int64_t{UINT32_MAX}, int64_t{INT32_MAX}, B{1, 2, 3}, B{}},
             {std::string("Beta Gamma"), true, int64_t{7}, int64_t{-1}, int64_t{1234}, int64_t{-2},
              int64_t{3000000000}, int64_t{-5}, B{0xFF, 0x00, 0xFE}, B{9, 8}}}};
}

} // namespace tw::test
