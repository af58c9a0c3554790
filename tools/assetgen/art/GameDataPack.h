#pragma once
// Packs the drawn image lists into the game's data file: one record per list in a table of
// "FileName" (the list's name) and "FileData" (its image-list stream, deflated behind a
// 4-byte length), written as a database holding that one table.

#include "datastore/StrataformContent.h"
#include "tools/assetgen/art/ArtList.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tw::art {

// The list as the game's image lists load it: every picture as PNG, with its name and cell
// size, opaque where it is drawn opaque (transparency comes from the alpha channel, so no
// colour key).
std::vector<uint8_t> ImageListStreamOf(const ArtList& list);

class GameDataPack {
public:
    GameDataPack();

    // Appends the list's record. The pictures are encoded and deflated at once, so the list
    // need not outlive the call.
    void Add(const ArtList& list);

    const TDSTableContent& Table() const { return table_; }

    // Replaces the file; raises EStrataformError when it cannot be written.
    void Write(const std::filesystem::path& path) const;

private:
    TDSTableContent table_;
};

} // namespace tw::art
