// Writes the seed corpus of every fuzz target into CORPUS_ROOT/<target>/ (fuzz/corpus/ is
// where they are kept). The input-script target's seeds are scripts, written by hand.

#include "fuzz/seeds/Seeds.h"

#include <cstdio>
#include <fstream>

namespace tw::seeds {

void Save(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

} // namespace tw::seeds

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_make_seeds CORPUS_ROOT\n");
        return 2;
    }
    using namespace tw::seeds;
    const std::filesystem::path root = argv[1];
    WriteStrataformSeeds(root / "strataform_load");
    WriteFileDataSeeds(root / "file_data_inflate");
    WriteBmpSeeds(root / "bmp_decode");
    WritePngSeeds(root / "png_decode");
    WriteImageListSeeds(root / "image_list_stream");
    WriteUnpackedTextSeeds(root / "image_list_text");
    WriteReplaySeeds(root / "replay_file");
    return 0;
}
