/*
 * Names each texture of the game's image lists "record:index" when frames are recorded, and turns
 * such a name back into a texture on replay by loading the named list from the data file the first
 * time it is asked for.
 */
#include "game/shell/GameFrameTextures.h"

#include "game/shell/GameAssets.h"

#include <charconv>
#include <unordered_map>

namespace tw {

TTextureNamer GameTextureNamer(const TInterfaceComponents& components) {
    // Held by a shared pointer so every copy of the returned namer reads the same map.
    auto names = std::make_shared<std::unordered_map<const IRenderTexture*, std::string>>();
    for (int32_t stage : {0, 1}) {
        for (const TAssetRecord& record : AssetStage(stage)) {
            const TImageListCollection& items = (components.*record.List).ImageList;
            for (int32_t i = 0; i < items.Count(); ++i) {
                if (const IRenderTexture* texture = items.Items(i)->Texture())
                    names->emplace(texture, std::string(record.FileName) + ":" + std::to_string(i));
            }
        }
    }
    return [names](const IRenderTexture& texture) {
        const auto found = names->find(&texture);
        return found == names->end() ? std::string() : found->second;
    };
}

TGameTextureLibrary::TGameTextureLibrary(TVantaScreen& screen, const std::string& dataFile)
    : screen_(screen) {
    OpenGameData(data_, dataFile);
}

TGameTextureLibrary::~TGameTextureLibrary() = default;

IRenderTexture* TGameTextureLibrary::Find(const std::string& name) {
    const size_t colon = name.rfind(':');
    if (colon == std::string::npos) return nullptr;
    int32_t index = -1;
    const char* last = name.data() + name.size();
    // The index must be the whole text after the last colon: "Ridu:2x" fails the end check, and
    // "Ridu:" leaves index at -1.
    if (std::from_chars(name.data() + colon + 1, last, index).ptr != last || index < 0) return nullptr;
    const std::string listName = name.substr(0, colon);
    std::unique_ptr<TVantaImageList>& list = lists_[listName];
    // Each list is loaded once; a list the data file lacks stays cached empty, so every later name
    // for it gives nullptr.
    if (!list) {
        list = std::make_unique<TVantaImageList>(&screen_);
        LoadImageList(*list, data_, listName);
    }
    if (index >= list->ImageList.Count()) return nullptr;
    return list->ImageList.Items(index)->Texture();
}

} // namespace tw
