#pragma once
// Review sheets: every picture of a list on one PNG, labelled with its index, name and size,
// over a checkerboard so that transparency shows.

#include "tools/assetgen/art/ArtList.h"

#include <string>

namespace tw::art {

// `zoom` enlarges small pictures for a close look (the build writes them at 1).
Canvas DrawContactSheet(const ArtList& list, double zoom = 1);
void WriteContactSheet(const ArtList& list, const std::string& path, double zoom = 1);

} // namespace tw::art
