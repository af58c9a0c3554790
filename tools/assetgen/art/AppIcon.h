#pragma once
// The program's icon for the desktop: Ridu's fighter climbing across a sky badge above the
// green hills, drawn afresh at every size so that small icons stay crisp.

#include "tools/assetgen/art/paint/Canvas.h"

#include <filesystem>
#include <string>

namespace tw::art {

// The sizes a desktop's hicolor theme gets.
inline constexpr int AppIconSizes[] = {32, 64, 128, 256};

Canvas DrawAppIcon(int size);

// Writes hicolor/<n>x<n>/apps/<name>.png under `folder` for every size; throws
// std::runtime_error when a file cannot be written.
void WriteAppIcons(const std::filesystem::path& folder, const std::string& name);

} // namespace tw::art
