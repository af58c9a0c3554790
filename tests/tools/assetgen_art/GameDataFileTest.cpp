// The GameData.qdb the build wrote, read the way the game reads it at start-up: the data
// store's first table, the record found by its FileName, the FileData block inflated behind
// its length, and the image list loaded from that stream.

#include "datastore/Strataform.h"
#include "datastore/StrataformFileData.h"
#include "engine/graphics/VantaImageList.h"
#include "tests/tools/assetgen_art/DrawnLists.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tw::art {
namespace {

// The record's image list as the game would hold it; nullptr (with a failure) when it
// cannot be found or read.
std::unique_ptr<TImageListCollection> LoadRecord(TStrataformTable& table, const std::string& record) {
    const int32_t found = table.Find("FileName", record, 0);
    if (found >= static_cast<int32_t>(table.Records.size())) {
        ADD_FAILURE() << "no record " << record;
        return nullptr;
    }
    table.Point(found);
    const uint8_t* data = table.GetFieldRawData("FileData");
    const uint32_t size = table.GetRawDataSize("FileData");
    if (!data || size == 0) {
        ADD_FAILURE() << record << " has no FileData block";
        return nullptr;
    }
    auto list = std::make_unique<TImageListCollection>();
    if (!list->LoadFromStream(InflateFileData({data, size}))) {
        ADD_FAILURE() << record << " is not an image-list stream";
        return nullptr;
    }
    return list;
}

TEST(GameDataFile, TheGameLoadsEveryListAsDrawn) {
    TStrataform store;
    std::vector<std::string> errors;
    store.OnError = [&](TStrataform*, TStrataformTable*, const std::string& section, const std::string& msg) {
        errors.push_back(section + ": " + msg);
    };
    store.Load(TW_GAME_DATA_PATH);
    ASSERT_TRUE(errors.empty()) << errors.front();
    TStrataformTable* table = store.Tables(0);
    ASSERT_NE(table, nullptr);
    table->MasterWarn(true);
    EXPECT_EQ(table->Records.size(), test::ImageCounts().size());

    for (const auto& [record, count] : test::ImageCounts()) {
        const auto loaded = LoadRecord(*table, record);
        if (!loaded) continue;
        ASSERT_EQ(static_cast<size_t>(loaded->Count()), count) << record;
        // The file holds exactly the drawn pictures, with their names and cells, keyed by
        // their alpha channel rather than a colour.
        const ArtList& drawn = test::List(record);
        for (int32_t i = 0; i < loaded->Count(); ++i) {
            const TImageListItem& item = *loaded->Items(i);
            const ArtImage& image = drawn.Images.at(i);
            EXPECT_EQ(item.Name, image.Name) << record << " " << i;
            EXPECT_EQ(item.TileWidth, image.TileWidth) << record << " " << i;
            EXPECT_EQ(item.TileHeight, image.TileHeight) << record << " " << i;
            EXPECT_FALSE(item.Transparent) << record << " " << i;
            EXPECT_EQ(item.Picture.Format(), TPictureFormat::Png) << record << " " << i;
            EXPECT_EQ(item.Picture.Data(), image.Picture.EncodePng()) << record << " " << i;
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace tw::art
