#pragma once
// The game's pictures in GameData.qdb: one record per image list in the data file's first
// table, "FileName" naming the list and "FileData" holding it as a zlib stream of a 4-byte
// length and the image-list stream. The lists load in two stages: the font and the intro at
// start-up, everything else at the first game.
//
// Bad data never stops the game: whatever could not be read is reported once and the list it
// was meant for stays empty (an empty list draws nothing).

#include "datastore/Strataform.h"
#include "engine/graphics/VantaImageList.h"
#include "game/shell/InterfaceComponents.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tw {

struct TAssetRecord {
    const char* FileName;                        // the record's "FileName"
    TVantaImageList TInterfaceComponents::*List; // the list it fills
    int32_t Percent;                             // progress shown after it; -1 for none
};

// The rows of a loading stage (0 or 1); none for any other stage.
std::span<const TAssetRecord> AssetStage(int32_t stage);

// GameData.qdb in the game's data folder: the program's folder, or the installed data folder
// next to it (../share/tarnwing) when only that one holds it.
std::string GameDataPath();

// Loads the data file into `data` and shows all records of its first table. The data store's
// reports are shown to the player, each distinct one once.
void OpenGameData(TStrataform& data, const std::string& path);

// The image-list stream of a record. Nothing when the data file has no records (the data
// store has reported why) or when the record's block is damaged (that is reported here); an
// empty stream when the table has no such record.
std::optional<std::vector<uint8_t>> ReadAsset(TStrataform& data, const std::string& name);

// Reads the record into the list and makes its textures.
void LoadImageList(TVantaImageList& list, TStrataform& data, const std::string& name);

// Draws image `index` of the list whole (cell 0) with its top-left corner at (x, y); nothing
// when the list has no such image.
void DrawWholeImage(TVantaImageList& list, int32_t index, float x, float y);

// Loads every list of a stage into the components, calling progress with the row's percent
// after each row that has one.
void LoadAssetStage(TInterfaceComponents& components, TStrataform& data, int32_t stage,
                    const std::function<void(int32_t percent)>& progress = {});

} // namespace tw
