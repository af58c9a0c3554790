#pragma once
// Every image list of the game, in the order the data file stores them.

#include "tools/assetgen/art/ArtList.h"

#include <vector>

namespace tw::art {

struct ListMaker {
    const char* Record;
    ArtList (*Make)();
};

const std::vector<ListMaker>& Catalogue();

// Draws one list (by record name) or all of them.
ArtList DrawList(const ListMaker& maker);
std::vector<ArtList> DrawAllLists();

} // namespace tw::art
