#pragma once
// Every audio file the game loads from its FX folder, and how each is made.

#include "tools/assetgen/audio/synth/Signal.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace tw::audiogen {

struct AudioAsset {
    std::string_view FileName; // inside the FX folder
    std::string_view Title;
    bool IsSong; // songs are stereo and loop; effects are mono one-shots
};

std::span<const AudioAsset> AudioAssets();

// The finished channels of the asset (one for effects, two for songs).
std::vector<Mono> RenderAsset(std::size_t index);

} // namespace tw::audiogen
