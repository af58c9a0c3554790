/*
 * Keeps a fixed table that pairs each data-store record name with the function that draws its
 * list. DrawList runs one maker and stamps the record name on the result. DrawAllLists does the
 * same for every entry, in table order.
 */
#include "tools/assetgen/art/Catalogue.h"

#include "tools/assetgen/art/Families.h"

namespace tw::art {

const std::vector<ListMaker>& Catalogue() {
    // Built once, on the first call, and kept for the rest of the program, so the returned
    // reference stays valid.
    static const std::vector<ListMaker> makers = {
        {"KxFont", MakeFontList},         {"Intro", MakeIntroList},
        {"Scenary", MakeScenaryList},     {"Ridu", MakeRiduList},
        {"Display", MakeDisplayList},     {"EnemyShoot", MakeEnemyShootList},
        {"Fuel", MakeFuelList},           {"Mine", MakeMineList},
        {"LandTrap", MakeLandTrapList},   {"Shadow", MakeShadowList},
        {"Ovni", MakeOvniList},           {"Bomber", MakeBomberList},
        {"Scorpion", MakeScorpionList},   {"Boss1", MakeBoss1List},
        {"Moby", MakeMobyList},           {"FinalBoss", MakeFinalBossList},
        {"Explosion", MakeExplosionList}, {"Water", MakeWaterList},
    };
    return makers;
}

ArtList DrawList(const ListMaker& maker) {
    ArtList list = maker.Make();
    list.Record = maker.Record;
    return list;
}

std::vector<ArtList> DrawAllLists() {
    std::vector<ArtList> lists;
    for (const ListMaker& m : Catalogue())
        lists.push_back(DrawList(m));
    return lists;
}

} // namespace tw::art
