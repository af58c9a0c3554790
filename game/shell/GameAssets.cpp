/*
 * Finds the game's image lists in the data file and loads them into the form's components.
 * AssetStage picks the rows of a loading stage, LoadAssetStage walks them, and for each row
 * LoadImageList fetches the record's block through ReadAsset and fills the member the row points
 * to. OpenGameData must run first: it loads the file and installs the error callback whose reports
 * ReadAsset relies on when it returns nothing without saying why.
 */
#include "game/shell/GameAssets.h"

#include "datastore/StrataformError.h"
#include "datastore/StrataformFileData.h"
#include "platform/MessageBox.h"
#include "platform/ProgramPaths.h"

#include <filesystem>
#include <memory>
#include <set>

namespace tw {

namespace {

using C = TInterfaceComponents;

// Start-up rows carry -1, so LoadAssetStage reports no progress while the font and the intro load.
constexpr TAssetRecord kStartUp[] = {
    {"KxFont", &C::imgKxFont, -1},
    {"Intro", &C::imgIntro, -1},
};

// Each row names the record, the member of TInterfaceComponents it fills and the percent reported
// once it is loaded; rows load in this order, so the percents rise from 10 to 100.
constexpr TAssetRecord kFirstGame[] = {
    {"Scenary", &C::ScenaryImages, 10},      {"Ridu", &C::ImgSpriteRidu, 15},
    {"Display", &C::imgDisplay, 20},         {"EnemyShoot", &C::ImgSpriteEnemyShoot, 30},
    {"Fuel", &C::ImgSpriteFuel, 35},         {"Mine", &C::imgSpriteMine, 40},
    {"LandTrap", &C::ImgSpriteLandTrap, 45}, {"Shadow", &C::imgSpriteShadow, 50},
    {"Ovni", &C::imgSpriteOvni, 60},         {"Bomber", &C::imgSpriteBomber, 65},
    {"Scorpion", &C::imgSpriteScorpion, 70}, {"Boss1", &C::imgSpriteBoss1, 75},
    {"Moby", &C::imgSpriteMoby, 80},         {"FinalBoss", &C::imgSpriteFinalBoss, 90},
    {"Explosion", &C::ImgExplosion, 95},     {"Water", &C::ImgWater, 100},
};

void ReportDataError(const std::string& text) {
    ShowMessageBox({text, "Error", MessageButtons::Ok, MessageIcon::Error});
}

} // namespace

std::span<const TAssetRecord> AssetStage(int32_t stage) {
    if (stage == 0) return kStartUp;
    if (stage == 1) return kFirstGame;
    return {};
}

std::string GameDataPath() {
    return (std::filesystem::path(DataFolder()) / "GameData.qdb").string();
}

void OpenGameData(TStrataform& data, const std::string& path) {
    // The same fault tends to repeat for every record; the player hears of it once.
    auto reported = std::make_shared<std::set<std::string>>();
    const std::string file = std::filesystem::path(path).filename().string();
    // The set is held by a shared pointer so that every copy of this callback adds to the same
    // set.
    data.OnError = [reported, file](TStrataform*, TStrataformTable*, const std::string& section,
                                    const std::string& message) {
        const std::string text = file + ": " + section + ": " + message;
        // insert reports true only for text not seen before; the same message under another
        // section or file differs in its text and is shown again.
        if (reported->insert(text).second) ReportDataError(text);
    };
    data.Load(path);
    if (TStrataformTable* table = data.Tables(0)) table->MasterWarn(true);
}

std::optional<std::vector<uint8_t>> ReadAsset(TStrataform& data, const std::string& name) {
    TStrataformTable* table = data.Tables(0);
    // No table or an empty one: the file could not be read, and the data store has said why.
    if (!table || table->Records.empty()) return std::nullopt;
    const int32_t found = table->Find("FileName", name, 0);
    // Not there: a stream with nothing in it, never the block of whichever record is last.
    if (found < 0 || found >= static_cast<int32_t>(table->Records.size())) return std::vector<uint8_t>{};
    table->Point(found);
    const uint8_t* block = table->GetFieldRawData("FileData");
    // A record without a block gives a size of 0, so the inflater is handed an empty span.
    const uint32_t size = block ? table->GetRawDataSize("FileData") : 0;
    try {
        return InflateFileData(std::span<const uint8_t>(block, size));
    } catch (const EStrataformError& error) {
        ReportDataError(std::string("Image list \"") + name + "\": " + error.what());
        return std::nullopt;
    }
}

void LoadImageList(TVantaImageList& list, TStrataform& data, const std::string& name) {
    // On nothing the list keeps what it held; Init runs either way.
    if (std::optional<std::vector<uint8_t>> stream = ReadAsset(data, name))
        list.ImageList.LoadFromStream(*stream);
    list.Init();
}

void DrawWholeImage(TVantaImageList& list, int32_t index, float x, float y) {
    if (index >= 0 && index < list.ImageList.Count()) list.ImageList.Items(index)->Draw(0, x, y);
}

void LoadAssetStage(TInterfaceComponents& components, TStrataform& data, int32_t stage,
                    const std::function<void(int32_t percent)>& progress) {
    for (const TAssetRecord& record : AssetStage(stage)) {
        LoadImageList(components.*record.List, data, record.FileName);
        // A caller may pass no progress function, and rows with -1 skip the call.
        if (progress && record.Percent >= 0) progress(record.Percent);
    }
}

} // namespace tw
