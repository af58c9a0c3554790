/*
 * Turns ArtLists into records of a one-table database. ImageListStreamOf serialises each picture
 * as a PNG together with its name and cell size. Add deflates that stream into a record keyed by
 * the list's record name, and Write saves the table to disk.
 */
#include "tools/assetgen/art/GameDataPack.h"

#include "datastore/StrataformFileData.h"
#include "datastore/StrataformWriter.h"
#include "engine/graphics/ImageListStream.h"
#include "engine/graphics/VantaImageList.h"

namespace tw::art {

namespace {
// Room for every record name the game asks for; the writer refuses a longer one.
constexpr uint8_t FileNameWidth = 32;
} // namespace

std::vector<uint8_t> ImageListStreamOf(const ArtList& list) {
    TImageListCollection items;
    for (const ArtImage& image : list.Images) {
        TImageListItem* item = items.Add();
        item->Name = image.Name;
        item->SetPicture(TPicture::FromPng(image.Picture.EncodePng()));
        item->SetTileWidth(image.TileWidth);
        item->SetTileHeight(image.TileHeight);
    }
    return WriteImageListStream(items);
}

// The table has two columns: a string name of fixed width, and a raw-data field whose width comes
// from FixedValueWidth. It starts with no records.
GameDataPack::GameDataPack()
    : table_{"GameData",
             {{"FileName", TDSFieldType::String, FileNameWidth},
              {"FileData", TDSFieldType::RawData, FixedValueWidth(TDSFieldType::RawData)}},
             {}} {}

void GameDataPack::Add(const ArtList& list) {
    table_.Records.push_back({list.Record, DeflateFileData(ImageListStreamOf(list))});
}

void GameDataPack::Write(const std::filesystem::path& path) const {
    WriteDatabaseFile(path, std::vector{table_});
}

} // namespace tw::art
