// The scenery's image list: every picture under the file name the scenery looks it up by.

#include "tools/assetgen/art/Families.h"
#include "tools/assetgen/art/scenery/GroundTiles.h"
#include "tools/assetgen/art/scenery/SceneryKit.h"

namespace tw::art {

ArtList MakeScenaryList() {
    ArtList list;
    AddGroundTiles(list);
    AddEarthObjects(list);
    AddDesertObjects(list);
    AddMoonObjects(list);
    AddSkyObjects(list);
    return list;
}

} // namespace tw::art
