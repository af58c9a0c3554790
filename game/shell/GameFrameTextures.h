#pragma once
// The game's textures in frame recordings: a texture made from an image list of the data file
// is recorded by name ("Scenary:3": the list's record and the item's index), and found again by
// that name when the frame is replayed.

#include "datastore/Strataform.h"
#include "engine/graphics/VantaImageList.h"
#include "engine/graphics/VantaScreen.h"
#include "game/shell/InterfaceComponents.h"
#include "platform/FrameRecording.h"

#include <map>
#include <memory>
#include <string>

namespace tw {

// Names every texture of the components' image lists as they stand; other textures get no name.
TTextureNamer GameTextureNamer(const TInterfaceComponents& components);

// The image lists of the data file, loaded on the screen's device as a name first asks for them.
class TGameTextureLibrary {
public:
    // The screen must have its device and outlive the library.
    TGameTextureLibrary(TVantaScreen& screen, const std::string& dataFile);
    ~TGameTextureLibrary();

    // The texture of "List:index"; nullptr for a list or item the data file does not have.
    IRenderTexture* Find(const std::string& name);
    TTextureSource Source() {
        return [this](const std::string& name) { return Find(name); };
    }

private:
    TVantaScreen& screen_;
    TStrataform data_;
    std::map<std::string, std::unique_ptr<TVantaImageList>> lists_;
};

} // namespace tw
